/*
 * Turns one JSON object into an UpgradeObject, or stops at the first bad value and returns false
 * with the reason given to the context. Keys are matched one by one and may come in any order, so
 * the checks that need a final value (price, row number, list) run after the loop.
 */
#pragma once
// Scene data for a cash upgrade: { "price": "2.5K", "multi": 3, "story": "...", "bussinesType":
// "GOOD", "bussinesNumber": 2 }, with "isAll": true for a whole list, or "special": true and
// "type": "MANAGER" for a manager. The price must parse as a big number.
#include <string>

#include "economy/BussinesTypeCodec.h"
#include "economy/UpgradeObject.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

namespace eng {

template <>
struct FieldCodec<UpgradeObject, void> {
  static bool read(UpgradeObject& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_object()) return failKind(ctx, "an upgrade object", v);
    // Fields absent from the JSON get their defaults, even when the caller passes an object that
    // was filled before.
    out = UpgradeObject{};
    for (auto it = v.begin(); it != v.end(); ++it) {
      const std::string& k = it.key();
      bool ok = true;
      if (k == "price") ok = FieldCodec<std::string>::read(out.price, *it, ctx);
      else if (k == "special") ok = FieldCodec<bool>::read(out.special, *it, ctx);
      else if (k == "multi") ok = FieldCodec<float>::read(out.multi, *it, ctx);
      else if (k == "story") ok = FieldCodec<std::string>::read(out.story, *it, ctx);
      else if (k == "type") ok = readType(out.type, *it, ctx);
      else if (k == "bussinesType") ok = FieldCodec<BussinesType>::read(out.bussinesType, *it, ctx);
      else if (k == "bussinesNumber") ok = FieldCodec<int>::read(out.bussinesNumber, *it, ctx);
      else if (k == "isAll") ok = FieldCodec<bool>::read(out.isAll, *it, ctx);
      else return ctx.fail("upgrade has no field \"" + k + "\"");
      if (!ok) return false;
    }
    // Parsed here even when no price key was read: the default text "1" then gives the price.
    std::string error;
    if (auto p = IdleFloat::tryParse(out.price, &error)) out.floatPrice = *p;
    else return ctx.fail("upgrade price: " + error);
    // Rows are 0 to 9. The check also covers isAll upgrades, whose number is otherwise ignored;
    // leaving it out gives 0, which passes.
    if (out.bussinesNumber < 0 || out.bussinesNumber > 9)
      return ctx.fail("upgrade names business " + std::to_string(out.bussinesNumber));
    if (out.bussinesType == BussinesType::PRESTIGE) return ctx.fail("upgrades are for GOOD and BAD rows only");
    return true;
  }

 private:
  static bool readType(UpgradeType& out, const nlohmann::json& v, LoadContext& ctx) {
    // The index found here is cast to UpgradeType, so the order must match the enum's values:
    // "MANAGER" is at index 2, which is UpgradeType::MANAGER.
    static constexpr const char* kNames[] = {"REVENUE", "SPEED", "MANAGER", "REDUCTION"};
    if (v.is_string())
      for (int i = 0; i < 4; ++i)
        if (v.get<std::string>() == kNames[i]) {
          out = static_cast<UpgradeType>(i);
          return true;
        }
    if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < 4) {
      out = static_cast<UpgradeType>(v.get<int>());
      return true;
    }
    return ctx.fail("upgrade type is REVENUE, SPEED, MANAGER or REDUCTION");
  }
};

}  // namespace eng
