/*
 * Reads JSON values of scene data into C++ fields through two parallel sets of readers, one for
 * the library's values and one for JsonView. Both are meant to accept the same input and report
 * the same errors, so a change to one belongs in its twin too. A reader checks the kind of the
 * value, then its range where the type has one, and numbers, texts and vectors are written only
 * once the whole value has passed. Object references are just cleared at first and filled in
 * later, when the deferred path is resolved.
 */
#include "engine/data/FieldCodec.h"

#include <cmath>
#include <limits>

#include "engine/data/Resources.h"
#include "engine/data/Template.h"

namespace eng {

std::string jsonKindName(const nlohmann::json& v) { return jsonKindName(v.type()); }

std::string jsonKindName(nlohmann::json::value_t kind) {
  switch (kind) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a bool";
    case nlohmann::json::value_t::number_integer:
    // The library stores integers as signed or unsigned depending on their sign; the message
    // treats both alike.
    case nlohmann::json::value_t::number_unsigned: return "an integer";
    case nlohmann::json::value_t::number_float: return "a number";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::object: return "an object";
    default: return "a value of another kind";
  }
}

bool failKind(LoadContext& ctx, const char* expected, const nlohmann::json& value) {
  return failKind(ctx, expected, value.type());
}

// Builds texts such as "expected a bool, got a string". Only the kind is named, so an array of the
// wrong length is reported as "got an array".
bool failKind(LoadContext& ctx, const char* expected, nlohmann::json::value_t kind) {
  return ctx.fail(std::string("expected ") + expected + ", got " + jsonKindName(kind));
}

namespace {
bool doubleToFloat(double d, float& out) {
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // too. The float limit is about 3.4e38, so 1e39 fails here before the cast.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}
}  // namespace

bool jsonFloat(const nlohmann::json& v, float& out) {
  // is_number also covers integers, so 3 is accepted and becomes 3.0f.
  if (!v.is_number()) return false;
  return doubleToFloat(v.get<double>(), out);
}

bool jsonFloat(JsonView v, float& out) { return v.is_number() && doubleToFloat(v.number(), out); }

bool readFloat(float& out, JsonView v, LoadContext& ctx) {
  if (!v.is_number()) return failKind(ctx, "a number", v.type());
  // The kind was checked above, so a failure here can only mean the range.
  if (!doubleToFloat(v.number(), out)) return ctx.fail("number out of range");
  return true;
}

bool readView(bool& out, JsonView v, LoadContext& ctx) {
  if (!v.is_boolean()) return failKind(ctx, "a bool", v.type());
  out = v.boolean();
  return true;
}

bool readView(std::string& out, JsonView v, LoadContext& ctx) {
  if (!v.is_string()) return failKind(ctx, "a string", v.type());
  out = v.string();
  return true;
}

bool readFloat(float& out, const nlohmann::json& v, LoadContext& ctx) {
  if (!v.is_number()) return failKind(ctx, "a number", v);
  if (!jsonFloat(v, out)) return ctx.fail("number out of range");
  return true;
}

bool FieldCodec<bool>::read(bool& out, const nlohmann::json& v, LoadContext& ctx) {
  if (!v.is_boolean()) return failKind(ctx, "a bool", v);
  out = v.get<bool>();
  return true;
}

namespace {
template <class I>
bool readInteger(I& out, const nlohmann::json& v, LoadContext& ctx) {
  // Non-negative integers come as unsigned and need only the upper check. They are compared as
  // 64-bit unsigned, so a value past the int64 range cannot wrap to a negative one and slip
  // through. For int, 2147483647 passes and 2147483648 fails.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return ctx.fail("integer out of range");
    out = static_cast<I>(u);
    return true;
  }
  // Unsigned values have returned by now, so this leaves the negative ones and signed values set
  // by code. A number written as 3.0 is a float to the library and is refused as "a number".
  if (!v.is_number_integer()) return failKind(ctx, "an integer", v);
  const auto i = v.get<std::int64_t>();
  if (i < std::numeric_limits<I>::min() || i > std::numeric_limits<I>::max()) return ctx.fail("integer out of range");
  out = static_cast<I>(i);
  return true;
}

// Fills out from an array of minCount to maxCount numbers; out must have room for maxCount.
// Entries beyond the array's length keep what the caller put there, which is how callers supply
// defaults for optional components.
bool readFloats(float* out, std::size_t minCount, std::size_t maxCount, const nlohmann::json& v, LoadContext& ctx,
                const char* what) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return failKind(ctx, what, v);
  for (std::size_t i = 0; i < v.size(); ++i) {
    // Kept in a named variable so that it lasts until the element has been read; a bare call would
    // drop it at once.
    auto step = ctx.at(i);
    if (!readFloat(out[i], v[i], ctx)) return false;
  }
  return true;
}

bool readFloats(float* out, std::size_t minCount, std::size_t maxCount, JsonView v, LoadContext& ctx,
                const char* what) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return failKind(ctx, what, v.type());
  for (std::size_t i = 0; i < v.size(); ++i) {
    auto step = ctx.at(i);
    if (!readFloat(out[i], v[i], ctx)) return false;
  }
  return true;
}

// Gives 0 to 15 for a hex digit in either case, and -1 for any other character.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The twin of readInteger for a parsed file's value, with the same two branches, limits and
// messages.
template <class I>
bool readIntegerView(I& out, JsonView v, LoadContext& ctx) {
  if (v.is_number_unsigned()) {
    const auto u = v.unsignedInteger();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return ctx.fail("integer out of range");
    out = static_cast<I>(u);
    return true;
  }
  if (!v.is_number_integer()) return failKind(ctx, "an integer", v.type());
  const auto i = v.integer();
  if (i < std::numeric_limits<I>::min() || i > std::numeric_limits<I>::max()) return ctx.fail("integer out of range");
  out = static_cast<I>(i);
  return true;
}
}  // namespace

bool readView(int& out, JsonView v, LoadContext& ctx) { return readIntegerView(out, v, ctx); }
bool readView(std::int64_t& out, JsonView v, LoadContext& ctx) { return readIntegerView(out, v, ctx); }

// Takes integers as well as floats, and needs no range check because the field is as wide as the
// number read.
bool readView(double& out, JsonView v, LoadContext& ctx) {
  if (!v.is_number()) return failKind(ctx, "a number", v.type());
  out = v.number();
  return true;
}

namespace {
// A colour from its text form; the same for both readers.
bool colourFromText(Color& out, const std::string& s, LoadContext& ctx) {
  // Seven or nine characters mean "#" and three or four whole pairs, which keeps the loop below
  // inside both the text and ch.
  if (s.size() != 7 && s.size() != 9) return ctx.fail("bad colour \"" + s + "\" (use \"#rrggbb\" or \"#rrggbbaa\")");
  if (s[0] != '#') return ctx.fail("bad colour \"" + s + "\" (use \"#rrggbb\" or \"#rrggbbaa\")");
  // Alpha starts at 1, so "#rrggbb" gives an opaque colour.
  float ch[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
    const int hi = hexDigit(s[1 + i * 2]), lo = hexDigit(s[2 + i * 2]);
    if (hi < 0 || lo < 0) return ctx.fail("bad colour \"" + s + "\" (use \"#rrggbb\" or \"#rrggbbaa\")");
    // Maps a pair from 0..255 to 0..1. In "#ff8000", ff is 255 and gives 1, 80 is 8 * 16 + 0 = 128
    // and gives about 0.502, and 00 gives 0.
    ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}
}  // namespace

bool readView(Color& out, JsonView v, LoadContext& ctx) {
  if (v.is_array()) {
    // The last 1 is the alpha of a colour written with three numbers.
    float f[4] = {1, 1, 1, 1};
    if (!readFloats(f, 3, 4, v, ctx, "[r, g, b] or [r, g, b, a]")) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
  }
  if (!v.is_string()) return failKind(ctx, "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])", v.type());
  return colourFromText(out, std::string(v.string()), ctx);
}

bool readView(Ref<GameObject>& out, JsonView v, LoadContext& ctx) {
  // Cleared before any check, so null and a value of the wrong kind both leave the reference empty
  // rather than pointing at an old object.
  out.reset();
  if (v.is_null()) return true;
  if (!v.is_string()) return failKind(ctx, "an object path", v.type());
  // The callback holds the field by reference and may run after this method has returned, so the
  // field must stay at the same address until the path is resolved. True here means only that the
  // path was accepted for later.
  ctx.deferPath(std::string(v.string()), [&out](GameObject& g, LoadContext&) {
    out = Ref<GameObject>(&g);
    return true;
  });
  return true;
}

bool FieldCodec<int>::read(int& out, const nlohmann::json& v, LoadContext& ctx) { return readInteger(out, v, ctx); }

bool FieldCodec<std::int64_t>::read(std::int64_t& out, const nlohmann::json& v, LoadContext& ctx) {
  return readInteger(out, v, ctx);
}

bool FieldCodec<float>::read(float& out, const nlohmann::json& v, LoadContext& ctx) { return readFloat(out, v, ctx); }

bool FieldCodec<double>::read(double& out, const nlohmann::json& v, LoadContext& ctx) {
  if (!v.is_number()) return failKind(ctx, "a number", v);
  out = v.get<double>();
  return true;
}

bool FieldCodec<std::string>::read(std::string& out, const nlohmann::json& v, LoadContext& ctx) {
  if (!v.is_string()) return failKind(ctx, "a string", v);
  out = v.get<std::string>();
  return true;
}

bool FieldCodec<Vec2>::read(Vec2& out, const nlohmann::json& v, LoadContext& ctx) {
  float f[2] = {0, 0};
  if (!readFloats(f, 2, 2, v, ctx, "[x, y]")) return false;
  out = {f[0], f[1]};
  return true;
}

bool readView(Vec2& out, JsonView v, LoadContext& ctx) {
  float f[2] = {0, 0};
  if (!readFloats(f, 2, 2, v, ctx, "[x, y]")) return false;
  out = {f[0], f[1]};
  return true;
}

bool readView(Vec3& out, JsonView v, LoadContext& ctx) {
  // z stays 0 when only two numbers are given: [3, 4] reads as (3, 4, 0).
  float f[3] = {0, 0, 0};
  if (!readFloats(f, 2, 3, v, ctx, "[x, y] or [x, y, z]")) return false;
  out = {f[0], f[1], f[2]};
  return true;
}

bool FieldCodec<Vec3>::read(Vec3& out, const nlohmann::json& v, LoadContext& ctx) {
  float f[3] = {0, 0, 0};
  if (!readFloats(f, 2, 3, v, ctx, "[x, y] or [x, y, z]")) return false;
  out = {f[0], f[1], f[2]};
  return true;
}

bool FieldCodec<Color>::read(Color& out, const nlohmann::json& v, LoadContext& ctx) {
  // An array gives the channels as numbers, a string gives them as hex pairs; both end as four
  // floats.
  if (v.is_array()) {
    float f[4] = {1, 1, 1, 1};
    if (!readFloats(f, 3, 4, v, ctx, "[r, g, b] or [r, g, b, a]")) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
  }
  if (!v.is_string()) return failKind(ctx, "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])", v);
  return colourFromText(out, v.get<std::string>(), ctx);
}

bool FieldCodec<Ref<GameObject>>::read(Ref<GameObject>& out, const nlohmann::json& v, LoadContext& ctx) {
  out.reset();
  if (v.is_null()) return true;
  if (!v.is_string()) return failKind(ctx, "an object path", v);
  // As in readView, the field is captured by reference and must not move before the deferred path
  // is resolved.
  ctx.deferPath(v.get<std::string>(), [&out](GameObject& g, LoadContext&) {
    out = Ref<GameObject>(&g);
    return true;
  });
  return true;
}

bool FieldCodec<std::shared_ptr<const Template>>::read(std::shared_ptr<const Template>& out, const nlohmann::json& v,
                                                      LoadContext& ctx) {
  // Cleared first, so a null value or a failed load leaves no template behind.
  out.reset();
  if (v.is_null()) return true;
  if (!v.is_string()) return failKind(ctx, "a template path", v);
  std::string error;
  // Unlike object references, templates are fetched at once, so a bad path fails at this field
  // with the text the loader put in error.
  out = Resources::shareTemplate(v.get<std::string>(), error);
  if (!out) return ctx.fail(error);
  return true;
}

// Works like the shared form above, but the field owns nothing: the pointer must not be used once
// the template cache has been cleared.
bool FieldCodec<const Template*>::read(const Template*& out, const nlohmann::json& v, LoadContext& ctx) {
  out = nullptr;
  if (v.is_null()) return true;
  if (!v.is_string()) return failKind(ctx, "a template path", v);
  std::string error;
  out = Resources::loadTemplate(v.get<std::string>(), error);
  if (!out) return ctx.fail(error);
  return true;
}

}  // namespace eng
