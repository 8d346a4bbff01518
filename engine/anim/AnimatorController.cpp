#include "engine/anim/AnimatorController.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace eng {
namespace {
using json = nlohmann::json;

std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> c;
  return c;
}

std::string withJson(std::string_view path) {
  std::string p(path);
  if (p.size() < 5 || p.compare(p.size() - 5, 5, ".json") != 0) p += ".json";
  return p;
}

struct Parser {
  const std::string& file;
  std::string error;

  bool fail(const std::string& where, const std::string& what) {
    if (error.empty()) error = file + ": " + where + ": " + what;
    return false;
  }
};
}  // namespace

int animatorHash(std::string_view name) {
  // FNV-1a: stable across runs, so ids may be kept in fields.
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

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

bool AnimatorController::hasTrigger(int hash) const {
  for (const auto& t : triggers)
    if (animatorHash(t) == hash) return true;
  return false;
}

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
    Log::error("Animator controller " + error);
  // A bad file is reported once; later animators using it get null without another line.
  c.emplace(rel, ctrl);
  return ctrl;
}

std::shared_ptr<const AnimatorController> AnimatorController::parse(const json& j, const std::string& file) {
  Parser p{file, {}};
  auto ctrl = std::make_shared<AnimatorController>();
  auto bad = [&]() -> std::shared_ptr<const AnimatorController> {
    Log::error("Animator controller " + p.error);
    return nullptr;
  };
  if (!j.is_object()) return p.fail("(top)", "a controller must be an object"), bad();
  for (auto it = j.begin(); it != j.end(); ++it) {
    static const char* keys[] = {"name", "clips", "states", "defaultState", "triggers", "transitions"};
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    if (!known) return p.fail(it.key(), "unknown key"), bad();
  }
  if (j.contains("name") && j["name"].is_string()) ctrl->name = j["name"].get<std::string>();

  if (j.contains("clips")) {
    if (!j["clips"].is_array()) return p.fail("clips", "needs an array"), bad();
    for (std::size_t i = 0; i < j["clips"].size(); ++i) {
      const std::string where = "clips[" + std::to_string(i) + "]";
      const json* cj = &j["clips"][i];
      json loaded;
      std::string clipFile;
      if (cj->is_string()) {
        // A clip kept in a file of its own (assets/anim/clips/Pop.json).
        clipFile = withJson(cj->get<std::string>());
        std::string err;
        auto read = Resources::readJson(clipFile, err);
        if (!read) return p.fail(where, "clip file " + err), bad();
        loaded = std::move(*read);
        cj = &loaded;
      }
      std::string err;
      auto clip = AnimationClip::parse(*cj, err);
      if (!clip) {
        // err is "json.path: what"; it sits below this entry (or in the clip's own file).
        const std::size_t colon = err.find(": ");
        const std::string inner = err.substr(0, colon);
        const std::string what = colon == std::string::npos ? err : err.substr(colon + 2);
        const std::string at = clipFile.empty() ? where : where + " (" + Resources::displayName(clipFile) + ")";
        return p.fail(at + "." + inner, what), bad();
      }
      if (ctrl->findClip(clip->name)) return p.fail(where, "a second clip named \"" + clip->name + "\""), bad();
      ctrl->clips.push_back(std::move(*clip));
    }
  }

  if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
    return p.fail("states", "needs an array of at least one state"), bad();
  for (std::size_t i = 0; i < j["states"].size(); ++i) {
    const std::string where = "states[" + std::to_string(i) + "]";
    const json& sj = j["states"][i];
    if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string())
      return p.fail(where, "a state needs a name"), bad();
    for (auto it = sj.begin(); it != sj.end(); ++it)
      if (it.key() != "name" && it.key() != "clip" && it.key() != "speed")
        return p.fail(where, "unknown key \"" + it.key() + "\""), bad();
    State st;
    st.name = sj["name"].get<std::string>();
    st.hash = animatorHash(st.name);
    if (ctrl->findState(st.name) >= 0) return p.fail(where, "a second state named \"" + st.name + "\""), bad();
    if (sj.contains("clip") && !sj["clip"].is_null()) {
      if (!sj["clip"].is_string()) return p.fail(where + ".clip", "needs a clip name"), bad();
      const std::string clipName = sj["clip"].get<std::string>();
      for (std::size_t c = 0; c < ctrl->clips.size(); ++c)
        if (ctrl->clips[c].name == clipName) st.clip = static_cast<int>(c);
      if (st.clip < 0) return p.fail(where + ".clip", "no clip named \"" + clipName + "\""), bad();
    }
    if (sj.contains("speed")) {
      if (!sj["speed"].is_number()) return p.fail(where + ".speed", "needs a number"), bad();
      st.speed = sj["speed"].get<float>();
    }
    ctrl->states.push_back(std::move(st));
  }

  if (j.contains("defaultState")) {
    if (!j["defaultState"].is_string()) return p.fail("defaultState", "needs a state name"), bad();
    ctrl->defaultState = ctrl->findState(j["defaultState"].get<std::string>());
    if (ctrl->defaultState < 0)
      return p.fail("defaultState", "no state named \"" + j["defaultState"].get<std::string>() + "\""), bad();
  }

  auto addTrigger = [&](const std::string& t) {
    for (const auto& have : ctrl->triggers)
      if (have == t) return;
    ctrl->triggers.push_back(t);
  };
  if (j.contains("triggers")) {
    if (!j["triggers"].is_array()) return p.fail("triggers", "needs an array of names"), bad();
    for (const auto& t : j["triggers"]) {
      if (!t.is_string()) return p.fail("triggers", "needs an array of names"), bad();
      addTrigger(t.get<std::string>());
    }
  }

  if (j.contains("transitions")) {
    if (!j["transitions"].is_array()) return p.fail("transitions", "needs an array"), bad();
    for (std::size_t i = 0; i < j["transitions"].size(); ++i) {
      const std::string where = "transitions[" + std::to_string(i) + "]";
      const json& tj = j["transitions"][i];
      if (!tj.is_object()) return p.fail(where, "a transition must be an object"), bad();
      for (auto it = tj.begin(); it != tj.end(); ++it)
        if (it.key() != "from" && it.key() != "to" && it.key() != "trigger" && it.key() != "exitTime")
          return p.fail(where, "unknown key \"" + it.key() + "\""), bad();
      Transition tr;
      if (tj.contains("from") && !tj["from"].is_string())
        return p.fail(where + ".from", "needs a state name or \"any\""), bad();
      const std::string from = tj.value("from", std::string("any"));
      if (from != "any") {
        tr.from = ctrl->findState(from);
        if (tr.from < 0) return p.fail(where + ".from", "no state named \"" + from + "\""), bad();
      }
      if (!tj.contains("to") || !tj["to"].is_string()) return p.fail(where + ".to", "needs a state name"), bad();
      tr.to = ctrl->findState(tj["to"].get<std::string>());
      if (tr.to < 0) return p.fail(where + ".to", "no state named \"" + tj["to"].get<std::string>() + "\""), bad();
      if (tj.contains("trigger")) {
        if (!tj["trigger"].is_string()) return p.fail(where + ".trigger", "needs a trigger name"), bad();
        addTrigger(tj["trigger"].get<std::string>());
        tr.trigger = animatorHash(tj["trigger"].get<std::string>());
      }
      if (tj.contains("exitTime")) {
        if (!tj["exitTime"].is_number()) return p.fail(where + ".exitTime", "needs a normalized time"), bad();
        tr.exitTime = tj["exitTime"].get<float>();
      }
      if (!tr.trigger && !tr.exitTime)
        return p.fail(where, "needs a trigger, an exitTime or both (it would fire every frame)"), bad();
      ctrl->transitions.push_back(tr);
    }
  }
  return ctrl;
}

}  // namespace eng
