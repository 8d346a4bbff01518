#pragma once
// The state machine an Animator runs, as data: states that each play a clip at a speed, a default
// state entered whenever the animator is enabled, and transitions on triggers and/or exit times,
// from one state or from any state. Loaded from assets (anim/NAME.json), shared and read-only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"

namespace eng {

class AnimatorController {
 public:
  struct State {
    std::string name;
    int hash = 0;
    int clip = -1;  // index in `clips`; -1: an empty state
    float speed = 1;
  };
  struct Transition {
    int from = -1;  // state index; -1: any state
    int to = 0;
    std::optional<int> trigger;     // hash of the trigger that fires it
    std::optional<float> exitTime;  // normalized time of `from` after which it may fire
  };

  std::string name;
  std::vector<AnimationClip> clips;  // in file order
  std::vector<State> states;
  std::vector<Transition> transitions;  // in file order
  std::vector<std::string> triggers;    // names, as declared or used by transitions
  int defaultState = 0;

  // The controller at `path` under the assets folder ("anim/Tips.json"; ".json" may be left out),
  // parsed once and cached. On a missing or malformed file: one error line naming the file and
  // the JSON path, and null.
  static std::shared_ptr<const AnimatorController> load(std::string_view path);
  // Parses a controller; `file` only names it in errors. Clip entries given as a path load that
  // clip file. Null after logging on error.
  static std::shared_ptr<const AnimatorController> parse(const nlohmann::json& j, const std::string& file);
  static void clearCache();

  int findState(std::string_view stateName) const;
  // First clip whose name equals `clipName` exactly; null when none.
  const AnimationClip* findClip(std::string_view clipName) const;
  bool hasTrigger(int hash) const;
  const AnimationClip* clipOf(int state) const {
    return state >= 0 && states[state].clip >= 0 ? &clips[states[state].clip] : nullptr;
  }

 private:
  static bool read(AnimatorController& ctrl, const nlohmann::json& j, LoadContext& ctx);
  static bool readClip(AnimatorController& ctrl, const nlohmann::json& entry, LoadContext& ctx);
};

// The id of a trigger or state name, as `Animator::StringToHash` gives it.
int animatorHash(std::string_view name);

}  // namespace eng
