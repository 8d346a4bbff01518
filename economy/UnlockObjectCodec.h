/*
 * Reads one milestone from a JSON object key by key, stopping at the first unknown key or failed
 * value, and checks the factor and business number once all keys are read.
 */
#pragma once
// Scene data for a milestone: { "level": 25, "speed": true, "multi": 2 }, and for one that boosts
// another business also "special": true, "type": "GOOD", "business": 3.
#include "economy/BussinesTypeCodec.h"
#include "economy/UnlockObject.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

namespace eng {

template <>
struct FieldCodec<UnlockObject, void> {
  static bool read(UnlockObject& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_object()) return failKind(ctx, "a milestone object", v);
    // Starts from the defaults, so absent keys keep nothing of an earlier value: { "level": 25 }
    // gives a revenue factor of 1.
    out = UnlockObject{};
    for (auto it = v.begin(); it != v.end(); ++it) {
      const std::string& k = it.key();
      bool ok = true;
      if (k == "level") ok = FieldCodec<int>::read(out.level, *it, ctx);
      else if (k == "speed") ok = FieldCodec<bool>::read(out.speed, *it, ctx);
      else if (k == "multi") ok = FieldCodec<float>::read(out.multi, *it, ctx);
      else if (k == "special") ok = FieldCodec<bool>::read(out.special, *it, ctx);
      else if (k == "type") ok = FieldCodec<BussinesType>::read(out.type, *it, ctx);
      else if (k == "business") ok = FieldCodec<int>::read(out.business, *it, ctx);
      else return ctx.fail("milestone has no field \"" + k + "\"");
      if (!ok) return false;
    }
    // The negated test also rejects NaN. Zero must not pass because a speed factor divides the
    // cycle.
    if (!(out.multi > 0)) return ctx.fail("milestone factor must be above 0");
    // Matches the ten rows of a list, numbered 0 to 9.
    if (out.business < 0 || out.business > 9) return ctx.fail("milestone names business " + std::to_string(out.business));
    return true;
  }
};

}  // namespace eng
