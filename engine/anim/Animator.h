#pragma once
// Plays an AnimatorController on its object: enters the default state whenever it is enabled,
// moves between states on triggers and exit times, writes the current clip's tracks each frame
// and fires the clip's events. AnimationSystem advances every enabled animator once a frame,
// after routines.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class Animator : public Component {
 public:
  // Path of the controller under assets ("anim/Tips.json"), loaded when the animator wakes.
  std::string controller;
  float speed = 1;  // multiplies every state's speed
  // Advance on unscaled frame time (UI that must move while the game is paused).
  bool unscaledTime = false;

  static int StringToHash(std::string_view name) { return animatorHash(name); }

  // Switches to the state at once, from `normalizedTime` of its clip (events at that very time
  // fire on the next advance). An unknown state logs a warning and changes nothing.
  void Play(std::string_view state, float normalizedTime = 0);
  // Sets a trigger until a transition consumes it; setting it again before that changes nothing.
  // An unknown trigger logs one warning per animator and name.
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);
  bool isTriggerSet(std::string_view name) const { return triggers_.count(animatorHash(name)) > 0; }

  void setController(std::shared_ptr<const AnimatorController> ctrl);
  const AnimatorController* runtimeController() const { return ctrl_.get(); }
  // The first clip of the controller whose name equals `name` exactly; null when none.
  const AnimationClip* getClip(std::string_view name) const;

  // The current state: its name ("" without a controller), its normalized time (0 at its start,
  // 1 at the end of one pass of its clip; keeps growing) and whether its clip still runs (a
  // looping clip always does; an empty state never does).
  std::string_view currentState() const;
  bool isInState(std::string_view name) const { return currentState() == name; }
  float normalizedTime() const;
  bool isPlaying() const;
  bool hasState(std::string_view name) const { return ctrl_ && ctrl_->findState(name) >= 0; }

  // One animation step of `dt` seconds (before `speed`): transitions, then time, pose, events.
  void advance(float dt);

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  // Every enabled animator, in the order they were enabled (AnimationSystem walks it).
  static const std::vector<Animator*>& enabledAnimators();

 private:
  void enter(int state, float time);
  bool takeTransition();
  void applyPose();
  void fireEvents(const AnimationClip& clip, double from, double to, bool inclusiveStart);
  void callEvent(const AnimationEvent& ev, const AnimationClip& clip);
  GameObject* bind(const AnimationTrack& track, const AnimationClip& clip);
  void warnOnce(const std::string& key, const std::string& message);

  std::shared_ptr<const AnimatorController> ctrl_;
  int state_ = -1;
  double time_ = 0;        // seconds into the current state's clip (before wrapping)
  bool fresh_ = false;     // events at exactly time_ have not fired yet
  unsigned serial_ = 0;    // bumped on every state entry, so events stop when a handler switches
  std::unordered_set<int> triggers_;
  std::unordered_map<const AnimationTrack*, Ref<GameObject>> bindings_;
  std::unordered_set<std::string> warned_;
};

}  // namespace eng
