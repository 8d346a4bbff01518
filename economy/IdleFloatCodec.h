#pragma once
// Scene data for big-number fields: a price text such as "50b" or "1.5K", or a plain number.
// A text that does not parse fails the load, and the error names the field (and the index, in a
// list) through the load context's JSON path.
#include "economy/IdleFloat.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

namespace eng {

template <>
struct FieldCodec<IdleFloat> {
  static bool read(IdleFloat& out, const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_number()) {
      out = IdleFloat::fromDouble(v.get<double>());
      return true;
    }
    if (!v.is_string()) return failKind(ctx, "a big-number text such as \"50b\"", v);
    std::string error;
    auto parsed = IdleFloat::tryParse(v.get<std::string>(), &error);
    if (!parsed) return ctx.fail(error);
    out = *parsed;
    return true;
  }
};

}  // namespace eng
