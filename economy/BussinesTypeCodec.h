/*
 * Reads a business type from JSON, trying a name first and then an integer. The target is written
 * only on success, so a failed read leaves its earlier value.
 */
#pragma once
// Scene data for a business type: its name ("GOOD", "BAD", "PRESTIGE") or its number.
#include "economy/BussinesType.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

namespace eng {

template <>
struct FieldCodec<BussinesType, void> {
  static bool read(BussinesType& out, const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_string()) {
      const std::string s = v.get<std::string>();
      // Names must match toString exactly, case included.
      for (BussinesType t : {BussinesType::GOOD, BussinesType::BAD, BussinesType::PRESTIGE})
        if (toString(t) == s) {
          out = t;
          return true;
        }
      return ctx.fail("\"" + s + "\" is not a business type (GOOD, BAD or PRESTIGE)");
    }
    if (v.is_number_integer()) {
      // Read as 64 bits so that a huge number fails the range test instead of wrapping into 0 to
      // 2.
      const auto n = v.get<std::int64_t>();
      if (n < 0 || n > 2) return ctx.fail("business type " + std::to_string(n) + " is not 0, 1 or 2");
      out = static_cast<BussinesType>(n);
      return true;
    }
    return failKind(ctx, "a business type name or number", v);
  }
};

}  // namespace eng
