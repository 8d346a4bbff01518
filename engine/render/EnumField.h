/*
 * Converts a JSON value to an enum through a table of names whose positions are the enumerator
 * values, so the table must follow the enum from 0 without gaps. The output is written only on
 * success.
 */
#pragma once
// Reads an enum field of scene data from its name ("Filled", "MiddleCenter") or its number.
#include <array>
#include <string>
#include <string_view>

#include "engine/data/FieldCodec.h"

namespace eng {

template <class E, std::size_t N>
bool readEnumField(E& out, const nlohmann::json& v, LoadContext& ctx, const std::array<std::string_view, N>& names) {
  if (v.is_number_integer()) {
    auto i = v.get<long long>();
    if (i < 0 || i >= static_cast<long long>(N)) return ctx.fail("value " + std::to_string(i) + " is out of range");
    out = static_cast<E>(i);
    return true;
  }
  if (!v.is_string()) return failKind(ctx, "a name or a number", v);
  const std::string s = v.get<std::string>();
  // The match is exact, including case.
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == s) {
      out = static_cast<E>(i);
      return true;
    }
  // Built only on failure, giving a list such as "Left, Center, Right".
  std::string all;
  for (auto n : names) all += (all.empty() ? "" : ", ") + std::string(n);
  return ctx.fail("unknown value \"" + s + "\" (use " + all + ")");
}

}  // namespace eng
