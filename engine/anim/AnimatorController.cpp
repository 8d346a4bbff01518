/*
 * Turns controller JSON into shared, read-only state machines and caches the result per path. A
 * load normalises the path, looks in the cache, and otherwise reads the file and hands it to the
 * parser, which fills a fresh controller through one recursive-looking but flat pass: clips,
 * states, default state, triggers, transitions. That order matters, because states refer to clips
 * and transitions refer to states by index, resolved from names as they are read. The first error
 * stops the pass, and the LoadContext carries the file and JSON path that the logged line names.
 */
#include "engine/anim/AnimatorController.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/JsonText.h"
#include "engine/data/Resources.h"

namespace eng {
namespace {
using json = nlohmann::json;

// Built on first use, so a load during static initialisation finds a constructed map. Entries may
// hold null for files that failed.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> c;
  return c;
}

// Gives each file one cache key: "anim/Tips" and "anim/Tips.json" both become "anim/Tips.json".
// The size test comes first because size() - 5 would wrap around on a shorter path.
std::string withJson(std::string_view path) {
  std::string p(path);
  if (p.size() < 5 || p.compare(p.size() - 5, 5, ".json") != 0) p += ".json";
  return p;
}
}  // namespace

int animatorHash(std::string_view name) {
  // FNV-1a: stable across runs, so ids may be kept in fields.
  std::uint32_t h = 2166136261u;
  // Reading bytes as unsigned keeps names with non-ASCII characters from hashing differently where
  // plain char is signed.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  // Ids above the int range come out negative, so a negative id is valid and can't serve as a
  // "none" marker.
  return static_cast<int>(h);
}

// The index returned is what transitions and defaultState store, so the order of `states` must not
// change after parsing. Matching is exact and case-sensitive.
int AnimatorController::findState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

const AnimationClip* AnimatorController::findClip(std::string_view clipName) const {
  for (const auto& c : clips)
    if (c.name == clipName) return &c;
  return nullptr;
}

// Takes the hash, not the name, so it hashes the declared names again on each call; cost grows
// with the number of triggers.
bool AnimatorController::hasTrigger(int hash) const {
  for (const auto& t : triggers)
    if (animatorHash(t) == hash) return true;
  return false;
}

// Drops the cache's references only: an animator that already holds a controller keeps it alive,
// while the next load reads the file again.
void AnimatorController::clearCache() { cache().clear(); }

std::shared_ptr<const AnimatorController> AnimatorController::load(std::string_view path) {
  const std::string rel = withJson(path);
  auto& c = cache();
  if (auto it = c.find(rel); it != c.end()) return it->second;
  std::string error;
  std::shared_ptr<const AnimatorController> ctrl;
  if (auto j = Resources::readJson(rel, error))
    ctrl = parse(*j, Resources::displayName(rel));
  else
    Log::error(error);
  // A bad file is reported once; later animators using it get null without another line.
  c.emplace(rel, ctrl);
  return ctrl;
}

// A failed read leaves a half-filled controller, which is dropped here; callers get a complete
// controller or null.
std::shared_ptr<const AnimatorController> AnimatorController::parse(const json& j, const std::string& file) {
  LoadContext ctx(file);
  auto ctrl = std::make_shared<AnimatorController>();
  if (!readGuarded(ctx, [&] { return read(*ctrl, j, ctx); })) {
    Log::error(ctx.error());
    return nullptr;
  }
  return ctrl;
}

// Appends one clip, given inline as an object or as the path of a clip file. Returns false with
// the reason already recorded in `ctx`.
bool AnimatorController::readClip(AnimatorController& ctrl, const json& entry, LoadContext& ctx) {
  std::optional<AnimationClip> clip;
  if (entry.is_string()) {
    // A clip kept in a file of its own (assets/anim/clips/Pop.json): its errors name that file.
    const std::string clipFile = withJson(entry.get<std::string>());
    std::string err;
    auto read = Resources::readJson(clipFile, err);
    if (!read) return ctx.fail("clip file " + err);
    // Taken before enter() switches the context to the clip file, since afterwards file() and
    // jsonPath() no longer describe the place in the controller that refers to it.
    const std::string usedAt = ctx.file() + (ctx.jsonPath().empty() ? "" : ": " + ctx.jsonPath());
    LoadContext::Frame saved = ctx.enter(Resources::displayName(clipFile), ctx.scope());
    clip = AnimationClip::parse(*read, ctx);
    // Restored before the duplicate check below, so that error points at the controller's entry
    // and not inside the clip file.
    ctx.restore(std::move(saved));
    ctx.noteOnError(" (clip of " + usedAt + ")");
  } else {
    clip = AnimationClip::parse(entry, ctx);
  }
  if (!clip) return false;
  // Unique names let a state's clip name resolve to exactly one index.
  if (ctrl.findClip(clip->name)) return ctx.fail("a second clip named \"" + clip->name + "\"");
  ctrl.clips.push_back(std::move(*clip));
  return true;
}

bool AnimatorController::read(AnimatorController& ctrl, const json& j, LoadContext& ctx) {
  if (!j.is_object()) return ctx.fail("a controller must be an object");
  // Unknown keys are errors, so a misspelt "transitons" fails the load instead of silently giving
  // a controller without transitions.
  for (auto it = j.begin(); it != j.end(); ++it) {
    static const char* keys[] = {"name", "clips", "states", "defaultState", "triggers", "transitions"};
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    if (!known) {
      // Held in a variable because the path element lasts as long as this object; the same pattern
      // below scopes each error to its field.
      auto at = ctx.at(it.key());
      return ctx.fail("unknown key");
    }
  }
  if (j.contains("name") && j["name"].is_string()) ctrl.name = j["name"].get<std::string>();

  if (j.contains("clips")) {
    auto at = ctx.at("clips");
    if (!j["clips"].is_array()) return ctx.fail("needs an array");
    for (std::size_t i = 0; i < j["clips"].size(); ++i) {
      auto atClip = ctx.at(i);
      if (!readClip(ctrl, j["clips"][i], ctx)) return false;
    }
  }

  {
    auto at = ctx.at("states");
    if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
      return ctx.fail("needs an array of at least one state");
    for (std::size_t i = 0; i < j["states"].size(); ++i) {
      auto atState = ctx.at(i);
      const json& sj = j["states"][i];
      if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string()) return ctx.fail("a state needs a name");
      for (auto it = sj.begin(); it != sj.end(); ++it)
        if (it.key() != "name" && it.key() != "clip" && it.key() != "speed")
          return ctx.fail("unknown key \"" + it.key() + "\"");
      State st;
      st.name = sj["name"].get<std::string>();
      st.hash = animatorHash(st.name);
      // Checked before the state is appended, so it can't match itself. With states "Idle" and
      // "Pop" read, a second "Idle" finds index 0 and fails.
      if (ctrl.findState(st.name) >= 0) return ctx.fail("a second state named \"" + st.name + "\"");
      // A missing or null clip leaves st.clip at -1, an empty state. A name that matches nothing
      // also leaves -1, hence the separate error for it.
      if (sj.contains("clip") && !sj["clip"].is_null()) {
        auto atField = ctx.at("clip");
        if (!sj["clip"].is_string()) return ctx.fail("needs a clip name");
        const std::string clipName = sj["clip"].get<std::string>();
        for (std::size_t c = 0; c < ctrl.clips.size(); ++c)
          if (ctrl.clips[c].name == clipName) st.clip = static_cast<int>(c);
        if (st.clip < 0) return ctx.fail("no clip named \"" + clipName + "\"");
      }
      if (sj.contains("speed")) {
        auto atField = ctx.at("speed");
        if (!jsonFloat(sj["speed"], st.speed)) return ctx.fail("needs a number");
      }
      ctrl.states.push_back(std::move(st));
    }
  }

  // Without this key defaultState stays 0, the first state, which exists because an empty array
  // was refused above.
  if (j.contains("defaultState")) {
    auto at = ctx.at("defaultState");
    if (!j["defaultState"].is_string()) return ctx.fail("needs a state name");
    ctrl.defaultState = ctrl.findState(j["defaultState"].get<std::string>());
    if (ctrl.defaultState < 0)
      return ctx.fail("no state named \"" + j["defaultState"].get<std::string>() + "\"");
  }

  // Keeps the list free of duplicates, so a trigger may be both declared and used by several
  // transitions.
  auto addTrigger = [&](const std::string& t) {
    for (const auto& have : ctrl.triggers)
      if (have == t) return;
    ctrl.triggers.push_back(t);
  };
  if (j.contains("triggers")) {
    auto at = ctx.at("triggers");
    if (!j["triggers"].is_array()) return ctx.fail("needs an array of names");
    for (const auto& t : j["triggers"]) {
      if (!t.is_string()) return ctx.fail("needs an array of names");
      addTrigger(t.get<std::string>());
    }
  }

  if (j.contains("transitions")) {
    auto at = ctx.at("transitions");
    if (!j["transitions"].is_array()) return ctx.fail("needs an array");
    for (std::size_t i = 0; i < j["transitions"].size(); ++i) {
      auto atTransition = ctx.at(i);
      const json& tj = j["transitions"][i];
      if (!tj.is_object()) return ctx.fail("a transition must be an object");
      for (auto it = tj.begin(); it != tj.end(); ++it)
        if (it.key() != "from" && it.key() != "to" && it.key() != "trigger" && it.key() != "exitTime")
          return ctx.fail("unknown key \"" + it.key() + "\"");
      // With states "Idle" and "Pop", {"from": "Idle", "to": "Pop", "trigger": "Open"} gives from
      // 0, to 1 and the hash of "Open"; leaving out "from", or writing "any", keeps from at -1.
      Transition tr;
      if (tj.contains("from")) {
        auto atField = ctx.at("from");
        if (!tj["from"].is_string()) return ctx.fail("needs a state name or \"any\"");
        const std::string from = tj["from"].get<std::string>();
        if (from != "any") {
          tr.from = ctrl.findState(from);
          if (tr.from < 0) return ctx.fail("no state named \"" + from + "\"");
        }
      }
      {
        auto atField = ctx.at("to");
        if (!tj.contains("to") || !tj["to"].is_string()) return ctx.fail("needs a state name");
        tr.to = ctrl.findState(tj["to"].get<std::string>());
        if (tr.to < 0) return ctx.fail("no state named \"" + tj["to"].get<std::string>() + "\"");
      }
      if (tj.contains("trigger")) {
        auto atField = ctx.at("trigger");
        if (!tj["trigger"].is_string()) return ctx.fail("needs a trigger name");
        // Using a trigger declares it, so hasTrigger() knows it even when the "triggers" list
        // leaves it out.
        addTrigger(tj["trigger"].get<std::string>());
        tr.trigger = animatorHash(tj["trigger"].get<std::string>());
      }
      if (tj.contains("exitTime")) {
        auto atField = ctx.at("exitTime");
        float exit = 0;
        if (!jsonFloat(tj["exitTime"], exit)) return ctx.fail("needs a normalized time");
        tr.exitTime = exit;
      }
      if (!tr.trigger && !tr.exitTime)
        return ctx.fail("needs a trigger, an exitTime or both (it would fire every frame)");
      ctrl.transitions.push_back(tr);
    }
  }
  return true;
}

}  // namespace eng
