#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <initializer_list>

namespace eng {
namespace {
using json = nlohmann::json;

bool fail(std::string& error, const std::string& where, const std::string& what) {
  error = where + ": " + what;
  return false;
}

// Unknown keys are typos; naming them beats silently ignoring a track setting.
bool onlyKeys(const json& j, std::initializer_list<const char*> allowed, const std::string& where,
              std::string& error) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool ok = false;
    for (const char* a : allowed) ok = ok || it.key() == a;
    if (!ok) return fail(error, where, "unknown key \"" + it.key() + "\"");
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
bool readValue(const json& v, AnimProperty prop, Keyframe& key, int& arity, const std::string& where,
               std::string& error) {
  switch (prop) {
    case AnimProperty::Active:
      if (v.is_boolean()) key.value.x = v.get<bool>() ? 1.f : 0.f;
      else if (v.is_number()) key.value.x = v.get<float>() != 0 ? 1.f : 0.f;
      else return fail(error, where, "an active key needs true or false");
      arity = 1;
      return true;
    case AnimProperty::Rotation:
    case AnimProperty::Alpha:
      if (!v.is_number()) return fail(error, where, "this key needs a number");
      key.value.x = v.get<float>();
      arity = 1;
      return true;
    case AnimProperty::Scale:
      if (v.is_number()) {
        key.value = {v.get<float>(), v.get<float>(), 0};
        arity = 2;
        return true;
      }
      [[fallthrough]];
    case AnimProperty::Position:
    case AnimProperty::AnchoredPosition:
    case AnimProperty::Color: {
      const std::size_t lo = prop == AnimProperty::Color ? 3 : 2;
      const std::size_t hi = prop == AnimProperty::Color ? 4 : (prop == AnimProperty::AnchoredPosition ? 2 : 3);
      if (!v.is_array() || v.size() < lo || v.size() > hi)
        return fail(error, where, "this key needs an array of " + std::to_string(lo) +
                                      (lo == hi ? "" : " to " + std::to_string(hi)) + " numbers");
      float c[4] = {0, 0, 0, 1};
      for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return fail(error, where, "this key needs numbers only");
        c[i] = v[i].get<float>();
      }
      key.value = {c[0], c[1], c[2]};
      key.w = c[3];
      arity = prop == AnimProperty::Color ? 4 : static_cast<int>(v.size());
      return true;
    }
  }
  return false;
}

bool readArg(const json& v, MethodArg& out) {
  if (v.is_boolean()) out = v.get<bool>();
  else if (v.is_number_integer()) out = v.get<int>();
  else if (v.is_number()) out = v.get<float>();
  else if (v.is_string()) out = v.get<std::string>();
  else return false;
  return true;
}
}  // namespace

Keyframe AnimationTrack::sample(float t) const {
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front();
  if (t >= keys.back().time) return keys.back();
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  if (property == AnimProperty::Active) return a;
  const float span = b.time - a.time;
  const float u = span > 0 ? (t - a.time) / span : 1;
  Keyframe out;
  out.time = t;
  out.value = {lerp(a.value.x, b.value.x, u), lerp(a.value.y, b.value.y, u), lerp(a.value.z, b.value.z, u)};
  out.w = lerp(a.w, b.w, u);
  return out;
}

std::optional<AnimationClip> AnimationClip::parse(const json& j, std::string& error) {
  AnimationClip clip;
  if (!j.is_object()) return fail(error, "clip", "a clip must be an object"), std::nullopt;
  if (!onlyKeys(j, {"name", "length", "loop", "tracks", "events"}, "clip", error)) return std::nullopt;
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    return fail(error, "name", "a clip needs a name"), std::nullopt;
  clip.name = j["name"].get<std::string>();
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) return fail(error, "loop", "needs true or false"), std::nullopt;
    clip.loop = j["loop"].get<bool>();
  }
  float last = 0;
  if (j.contains("tracks")) {
    const json& tracks = j["tracks"];
    if (!tracks.is_array()) return fail(error, "tracks", "needs an array"), std::nullopt;
    for (std::size_t ti = 0; ti < tracks.size(); ++ti) {
      const std::string where = "tracks[" + std::to_string(ti) + "]";
      const json& tj = tracks[ti];
      if (!tj.is_object()) return fail(error, where, "a track must be an object"), std::nullopt;
      if (!onlyKeys(tj, {"path", "property", "keys"}, where, error)) return std::nullopt;
      AnimationTrack track;
      if (tj.contains("path")) {
        if (!tj["path"].is_string()) return fail(error, where + ".path", "needs a child path"), std::nullopt;
        track.path = tj["path"].get<std::string>();
        if (track.path == ".") track.path.clear();
      }
      if (!tj.contains("property") || !tj["property"].is_string() ||
          !propertyOf(tj["property"].get<std::string>(), track.property))
        return fail(error, where + ".property",
                    "needs one of \"active\", \"position\", \"anchoredPosition\", \"scale\", \"rotation\", "
                    "\"alpha\", \"color\""),
               std::nullopt;
      if (!tj.contains("keys") || !tj["keys"].is_array() || tj["keys"].empty())
        return fail(error, where + ".keys", "needs an array of [time, value] keys"), std::nullopt;
      int arity = -1;
      for (std::size_t ki = 0; ki < tj["keys"].size(); ++ki) {
        const std::string kw = where + ".keys[" + std::to_string(ki) + "]";
        const json& kj = tj["keys"][ki];
        if (!kj.is_array() || kj.size() != 2 || !kj[0].is_number())
          return fail(error, kw, "a key is [time, value]"), std::nullopt;
        Keyframe key;
        key.time = kj[0].get<float>();
        if (key.time < 0) return fail(error, kw, "a key's time cannot be negative"), std::nullopt;
        int a = 0;
        if (!readValue(kj[1], track.property, key, a, kw, error)) return std::nullopt;
        if (arity >= 0 && a != arity)
          return fail(error, kw, "every key of a track needs the same number of components"), std::nullopt;
        arity = a;
        track.keys.push_back(key);
      }
      std::stable_sort(track.keys.begin(), track.keys.end(),
                       [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
      track.components = arity;
      last = std::max(last, track.keys.back().time);
      clip.tracks.push_back(std::move(track));
    }
  }
  if (j.contains("events")) {
    const json& events = j["events"];
    if (!events.is_array()) return fail(error, "events", "needs an array"), std::nullopt;
    for (std::size_t ei = 0; ei < events.size(); ++ei) {
      const std::string where = "events[" + std::to_string(ei) + "]";
      const json& ej = events[ei];
      if (!ej.is_object()) return fail(error, where, "an event must be an object"), std::nullopt;
      if (!onlyKeys(ej, {"time", "function", "arg"}, where, error)) return std::nullopt;
      AnimationEvent ev;
      if (!ej.contains("time") || !ej["time"].is_number() || ej["time"].get<float>() < 0)
        return fail(error, where + ".time", "needs a time of 0 or more seconds"), std::nullopt;
      ev.time = ej["time"].get<float>();
      if (!ej.contains("function") || !ej["function"].is_string() || ej["function"].get<std::string>().empty())
        return fail(error, where + ".function", "needs the name of the method to call"), std::nullopt;
      ev.function = ej["function"].get<std::string>();
      if (ej.contains("arg") && !readArg(ej["arg"], ev.arg))
        return fail(error, where + ".arg", "needs a number, a boolean or a text"), std::nullopt;
      last = std::max(last, ev.time);
      clip.events.push_back(std::move(ev));
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  clip.length = last;
  if (j.contains("length")) {
    if (!j["length"].is_number() || j["length"].get<float>() < 0)
      return fail(error, "length", "needs a length of 0 or more seconds"), std::nullopt;
    const float given = j["length"].get<float>();
    if (given + 1e-6f < last)
      return fail(error, "length", "is shorter than the clip's last key or event (" + std::to_string(last) + " s)"),
             std::nullopt;
    clip.length = given;
  }
  return clip;
}

}  // namespace eng
