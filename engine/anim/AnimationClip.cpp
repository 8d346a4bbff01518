/*
 * Reads animation clips from JSON with strict checks and samples their tracks at a given time.
 * Parsing fills a local clip and hands it out only when the whole object was valid. It also sorts
 * keys and events by time, an order that sampling depends on. The latest key or event time found
 * on the way becomes the clip's length unless a longer one is given.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "engine/data/FieldCodec.h"
#include "engine/data/JsonText.h"

namespace eng {
namespace {
using json = nlohmann::json;

// Unknown keys are typos; naming them beats silently ignoring a track setting.
bool onlyKeys(const json& j, std::initializer_list<const char*> allowed, LoadContext& ctx) {
  // Fails at the first key that is not in the list, so callers can simply return false afterwards.
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool ok = false;
    for (const char* a : allowed) ok = ok || it.key() == a;
    if (!ok) return ctx.fail("unknown key \"" + it.key() + "\"");
  }
  return true;
}

bool propertyOf(const std::string& s, AnimProperty& out) {
  static const std::pair<const char*, AnimProperty> names[] = {
      {"active", AnimProperty::Active},     {"position", AnimProperty::Position},
      {"anchoredPosition", AnimProperty::AnchoredPosition}, {"scale", AnimProperty::Scale},
      {"rotation", AnimProperty::Rotation}, {"alpha", AnimProperty::Alpha},
      {"color", AnimProperty::Color},
  };
  for (auto& [n, p] : names)
    if (s == n) {
      out = p;
      return true;
    }
  return false;
}

// Reads one key value; `arity` is the number of components it carries (scalars: 1).
bool readValue(const json& v, AnimProperty prop, Keyframe& key, int& arity, LoadContext& ctx) {
  switch (prop) {
    case AnimProperty::Active:
      // The flag is stored as 1 or 0 in x, so Active keys share the Keyframe type with the numeric
      // properties.
      if (v.is_boolean()) key.value.x = v.get<bool>() ? 1.f : 0.f;
      else if (v.is_number()) key.value.x = v.get<double>() != 0 ? 1.f : 0.f;
      else return ctx.fail("an active key needs true or false");
      arity = 1;
      return true;
    case AnimProperty::Rotation:
    case AnimProperty::Alpha:
      if (!jsonFloat(v, key.value.x)) return ctx.fail("this key needs a number");
      arity = 1;
      return true;
    case AnimProperty::Scale:
      // A single number such as 1.5 becomes x 1.5 and y 1.5 and counts as two components, so z is
      // left alone. It can share a track with [x, y] keys but not with [x, y, z] keys.
      if (v.is_number()) {
        if (!jsonFloat(v, key.value.x)) return ctx.fail("this key needs a number");
        key.value = {key.value.x, key.value.x, 0};
        arity = 2;
        return true;
      }
      [[fallthrough]];
    case AnimProperty::Position:
    case AnimProperty::AnchoredPosition:
    case AnimProperty::Color: {
      // Allowed sizes: 3 or 4 for a colour, exactly 2 for an anchored position, 2 or 3 for a
      // position or scale.
      const std::size_t lo = prop == AnimProperty::Color ? 3 : 2;
      const std::size_t hi = prop == AnimProperty::Color ? 4 : (prop == AnimProperty::AnchoredPosition ? 2 : 3);
      if (!v.is_array() || v.size() < lo || v.size() > hi)
        return ctx.fail("this key needs an array of " + std::to_string(lo) +
                        (lo == hi ? "" : " to " + std::to_string(hi)) + " numbers");
      // The last default makes a colour given as r, g, b fully opaque.
      float c[4] = {0, 0, 0, 1};
      for (std::size_t i = 0; i < v.size(); ++i)
        if (!jsonFloat(v[i], c[i])) return ctx.fail("this key needs numbers only");
      key.value = {c[0], c[1], c[2]};
      key.w = c[3];
      // A colour counts as 4 even when alpha was left out, so keys with and without alpha can be
      // mixed in one track.
      arity = prop == AnimProperty::Color ? 4 : static_cast<int>(v.size());
      return true;
    }
  }
  return false;
}

// A time in seconds: a number of 0 or more within the float range.
bool readTime(const json& v, float& out) { return jsonFloat(v, out) && out >= 0; }

bool readArg(const json& v, MethodArg& out) {
  float f = 0;
  if (v.is_boolean()) out = v.get<bool>();
  else if (v.is_number_integer()) {
    const auto i = v.get<std::int64_t>();
    // Checked in 64 bits before narrowing: 2147483648 is one past the int range and is refused
    // instead of wrapping to a negative number.
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
  } else if (v.is_number_unsigned()) return false;  // past the int range
  else if (jsonFloat(v, f)) out = f;
  else if (v.is_string()) out = v.get<std::string>();
  else return false;
  return true;
}
}  // namespace

Keyframe AnimationTrack::sample(float t) const {
  // A track without keys yields a default Keyframe; a track that came through parse has at least
  // one.
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front();
  if (t >= keys.back().time) return keys.back();
  // The two checks above leave t strictly between the first and last key times, so the search
  // finds a key that is neither the first nor the end, and next - 1 is valid. With two keys at
  // time 1, sampling at 1 picks the second as the left one, which makes an instant jump.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  // No blending: the earlier key holds until the next one's time is reached.
  if (property == AnimProperty::Active) return a;
  const float span = b.time - a.time;
  // With keys at 1 s (value 10) and 3 s (value 20), t = 1.5 gives u = 0.25 and the value 12.5.
  const float u = span > 0 ? (t - a.time) / span : 1;
  Keyframe out;
  out.time = t;
  out.value = {lerp(a.value.x, b.value.x, u), lerp(a.value.y, b.value.y, u), lerp(a.value.z, b.value.z, u)};
  out.w = lerp(a.w, b.w, u);
  return out;
}

// The optional is filled only after read succeeds, so a half-read clip never reaches the caller.
std::optional<AnimationClip> AnimationClip::parse(const json& j, LoadContext& ctx) {
  std::optional<AnimationClip> out;
  readGuarded(ctx, [&] {
    AnimationClip clip;
    if (!read(clip, j, ctx)) return false;
    out = std::move(clip);
    return true;
  });
  return out;
}

bool AnimationClip::read(AnimationClip& clip, const json& j, LoadContext& ctx) {
  if (!j.is_object()) return ctx.fail("a clip must be an object");
  if (!onlyKeys(j, {"name", "length", "loop", "tracks", "events"}, ctx)) return false;
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
    auto at = ctx.at("name");
    return ctx.fail("a clip needs a name");
  }
  clip.name = j["name"].get<std::string>();
  if (j.contains("loop")) {
    auto at = ctx.at("loop");
    if (!j["loop"].is_boolean()) return ctx.fail("needs true or false");
    clip.loop = j["loop"].get<bool>();
  }
  // Collects the latest time of any key or event; it is both the default length and the lower
  // limit for a given one.
  float last = 0;
  if (j.contains("tracks")) {
    auto at = ctx.at("tracks");
    const json& tracks = j["tracks"];
    if (!tracks.is_array()) return ctx.fail("needs an array");
    for (std::size_t ti = 0; ti < tracks.size(); ++ti) {
      auto atTrack = ctx.at(ti);
      const json& tj = tracks[ti];
      if (!tj.is_object()) return ctx.fail("a track must be an object");
      if (!onlyKeys(tj, {"path", "property", "keys"}, ctx)) return false;
      AnimationTrack track;
      if (tj.contains("path")) {
        auto atPath = ctx.at("path");
        if (!tj["path"].is_string()) return ctx.fail("needs a child path");
        track.path = tj["path"].get<std::string>();
        // "." and an empty path both mean the animator's own object; storing one form lets the
        // animator test for empty only.
        if (track.path == ".") track.path.clear();
      }
      if (!tj.contains("property") || !tj["property"].is_string() ||
          !propertyOf(tj["property"].get<std::string>(), track.property)) {
        auto atProperty = ctx.at("property");
        return ctx.fail(
            "needs one of \"active\", \"position\", \"anchoredPosition\", \"scale\", \"rotation\", \"alpha\", \"color\"");
      }
      auto atKeys = ctx.at("keys");
      if (!tj.contains("keys") || !tj["keys"].is_array() || tj["keys"].empty())
        return ctx.fail("needs an array of [time, value] keys");
      // -1 means no key has been read yet, so the first key sets the count that the others must
      // match.
      int arity = -1;
      for (std::size_t ki = 0; ki < tj["keys"].size(); ++ki) {
        auto atKey = ctx.at(ki);
        const json& kj = tj["keys"][ki];
        if (!kj.is_array() || kj.size() != 2 || !kj[0].is_number()) return ctx.fail("a key is [time, value]");
        Keyframe key;
        if (!readTime(kj[0], key.time)) return ctx.fail("a key's time needs 0 or more seconds");
        int a = 0;
        if (!readValue(kj[1], track.property, key, a, ctx)) return false;
        // components is stored once per track, so a position track mixing [1, 2] and [1, 2, 3] is
        // refused: z would be set by some keys and not by others.
        if (arity >= 0 && a != arity) return ctx.fail("every key of a track needs the same number of components");
        arity = a;
        track.keys.push_back(key);
      }
      // Keys may be written in any order. The sort is stable, so two keys at the same time keep
      // their file order, and that order decides which value a jump starts from and which it ends
      // on.
      std::stable_sort(track.keys.begin(), track.keys.end(),
                       [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
      track.components = arity;
      // back() is valid because an empty key array was refused above.
      last = std::max(last, track.keys.back().time);
      clip.tracks.push_back(std::move(track));
    }
  }
  if (j.contains("events")) {
    auto at = ctx.at("events");
    const json& events = j["events"];
    if (!events.is_array()) return ctx.fail("needs an array");
    for (std::size_t ei = 0; ei < events.size(); ++ei) {
      auto atEvent = ctx.at(ei);
      const json& ej = events[ei];
      if (!ej.is_object()) return ctx.fail("an event must be an object");
      if (!onlyKeys(ej, {"time", "function", "arg"}, ctx)) return false;
      AnimationEvent ev;
      if (!ej.contains("time") || !readTime(ej["time"], ev.time)) {
        auto atTime = ctx.at("time");
        return ctx.fail("needs a time of 0 or more seconds");
      }
      if (!ej.contains("function") || !ej["function"].is_string() || ej["function"].get<std::string>().empty()) {
        auto atFunction = ctx.at("function");
        return ctx.fail("needs the name of the method to call");
      }
      ev.function = ej["function"].get<std::string>();
      // Without "arg" the event keeps its default argument; a value of an unsupported kind, such
      // as an array or null, is an error.
      if (ej.contains("arg") && !readArg(ej["arg"], ev.arg)) {
        auto atArg = ctx.at("arg");
        return ctx.fail("needs a number, a boolean or a text");
      }
      last = std::max(last, ev.time);
      clip.events.push_back(std::move(ev));
    }
    // Stable, so events set at the same time fire in the order they were written.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  clip.length = last;
  if (j.contains("length")) {
    auto at = ctx.at("length");
    float given = 0;
    if (!readTime(j["length"], given)) return ctx.fail("needs a length of 0 or more seconds");
    // The small tolerance absorbs float rounding. With the last key at 1.5 s, a length of 2 is
    // accepted and holds the final pose for half a second; a length of 1 is refused.
    if (given + 1e-6f < last)
      return ctx.fail("is shorter than the clip's last key or event (" + std::to_string(last) + " s)");
    clip.length = given;
  }
  return true;
}

}  // namespace eng
