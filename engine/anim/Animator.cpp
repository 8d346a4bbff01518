/*
 * Plays a controller's states on an object: each step may take one transition, moves the state's
 * time, writes the pose to the bound objects and then fires the events the step passed. Triggers
 * wait in a set until a transition consumes them. Entering a state raises a serial number, which
 * lets event dispatch notice that a handler switched state. Poses and events can run game code
 * that disables or destroys the animator, so the code checks for that before it goes on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace eng {
namespace {
// Raw pointers: onEnable adds this animator and onDisable takes it out, so an entry must not
// outlive its enabled period.
std::vector<Animator*>& enabledList() {
  static std::vector<Animator*> list;
  return list;
}

// Events nobody receives are told once per controller, clip and name, not once per animator:
// pages made from one template each carry their own animator.
std::set<std::string>& unreceived() {
  static std::set<std::string> seen;
  return seen;
}

// The warning keys contain controller addresses, so they are cleared together with the controller
// cache; a later controller could get the same address.
const bool g_resetHook = [] {
  Engine::addResetHook([] {
    enabledList().clear();
    unreceived().clear();
    AnimatorController::clearCache();
  });
  return true;
}();

std::string where(const Component* c) { return c->gameObject() ? c->gameObject()->path() : std::string("?"); }

}  // namespace

const std::vector<Animator*>& Animator::enabledAnimators() { return enabledList(); }

// insert reports true only for a new key, so a problem that recurs every frame is logged once per
// animator.
void Animator::warnOnce(const std::string& key, const std::string& message) {
  if (warned_.insert(key).second) Log::warning(message);
}

void Animator::setController(std::shared_ptr<const AnimatorController> ctrl) {
  ctrl_ = std::move(ctrl);
  // Bindings are keyed by track addresses inside the old controller and mean nothing for the new
  // one.
  bindings_.clear();
  triggers_.clear();
  state_ = -1;
  const auto& live = enabledList();
  // A disabled animator only drops its state here; onEnable enters the default state later.
  if (ctrl_ && std::find(live.begin(), live.end(), this) != live.end()) {
    enter(ctrl_->defaultState, 0);
    applyPose();
  }
}

void Animator::awake() {
  // A controller handed over through setController before awake is kept; the path is used only
  // when there is none.
  if (!ctrl_ && !controller.empty()) ctrl_ = AnimatorController::load(controller);  // logs a bad file once
}

void Animator::onEnable() {
  enabledList().push_back(this);
  // Like a freshly created animator: the default state from its start, no pending triggers.
  triggers_.clear();
  if (ctrl_) {
    // Posing right away shows the clip's first frame without waiting for the next animation step.
    enter(ctrl_->defaultState, 0);
    applyPose();
  }
}

void Animator::onDisable() { std::erase(enabledList(), this); }

const AnimationClip* Animator::getClip(std::string_view name) const { return ctrl_ ? ctrl_->findClip(name) : nullptr; }

std::string_view Animator::currentState() const {
  return ctrl_ && state_ >= 0 ? std::string_view(ctrl_->states[state_].name) : std::string_view();
}

float Animator::normalizedTime() const {
  if (!ctrl_ || state_ < 0) return 0;
  const AnimationClip* clip = ctrl_->clipOf(state_);
  if (!clip || clip->length <= 0) return 1;  // nothing to play: done at once
  // Not wrapped for loops: 3 s into a 2 s looping clip gives 1.5.
  return static_cast<float>(time_ / clip->length);
}

bool Animator::isPlaying() const {
  if (!ctrl_ || state_ < 0) return false;
  const AnimationClip* clip = ctrl_->clipOf(state_);
  return clip && (clip->loop ? clip->length > 0 : time_ < clip->length);
}

void Animator::Play(std::string_view state, float normalizedTime) {
  if (!ctrl_) {
    warnOnce("no-controller", "Animator on \"" + where(this) + "\" has no controller; Play(\"" + std::string(state) +
                                  "\") does nothing");
    return;
  }
  const int s = ctrl_->findState(state);
  if (s < 0) {
    warnOnce("state:" + std::string(state),
             "Animator on \"" + where(this) + "\" has no state \"" + std::string(state) + "\"");
    return;
  }
  const AnimationClip* clip = ctrl_->clipOf(s);
  // Play("x", 0.5) on a 2 s clip enters at 1 s. The pose is written by the next advance, and
  // playing the current state again restarts it.
  enter(s, clip ? normalizedTime * clip->length : 0);
}

void Animator::SetTrigger(std::string_view name) {
  const int id = animatorHash(name);
  // Checked here so the warning can show the name rather than its hash. Without a controller the
  // call goes on to the overload below, which warns about that.
  if (ctrl_ && !ctrl_->hasTrigger(id)) {
    warnOnce("trigger:" + std::string(name),
             "Animator on \"" + where(this) + "\" has no trigger \"" + std::string(name) + "\"");
    return;
  }
  SetTrigger(id);
}

void Animator::SetTrigger(int id) {
  if (!ctrl_) {
    warnOnce("no-controller", "Animator on \"" + where(this) + "\" has no controller; its triggers do nothing");
    return;
  }
  if (!ctrl_->hasTrigger(id)) {
    warnOnce("trigger#" + std::to_string(id),
             "Animator on \"" + where(this) + "\" has no trigger with id " + std::to_string(id));
    return;
  }
  // A set, so raising the same trigger twice before it is used counts once. It stays pending until
  // a transition takes it, ResetTrigger removes it, or the animator is enabled again or given a
  // new controller.
  triggers_.insert(id);
}

void Animator::ResetTrigger(std::string_view name) { ResetTrigger(animatorHash(name)); }
void Animator::ResetTrigger(int id) { triggers_.erase(id); }

void Animator::enter(int state, float time) {
  state_ = state;
  time_ = std::max(0.0f, time);
  // fresh_ makes the next step include events placed exactly at the entry time.
  fresh_ = true;
  ++serial_;
}

bool Animator::takeTransition() {
  // Any-state transitions first, then those of the current state, each in file order; one a step.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& tr : ctrl_->transitions) {
      // A from of -1 marks a transition that applies in any state.
      if (pass == 0 ? tr.from != -1 : tr.from != state_) continue;
      if (tr.trigger && !triggers_.count(*tr.trigger)) continue;
      // Tested before the trigger is erased: a trigger raised too early stays pending and is used
      // once the exit time is reached. An exit time of 1 means one full pass of the clip.
      if (tr.exitTime && normalizedTime() < *tr.exitTime) continue;
      if (tr.trigger) triggers_.erase(*tr.trigger);
      enter(tr.to, 0);
      return true;
    }
  }
  return false;
}

void Animator::advance(float dt) {
  if (!ctrl_ || state_ < 0) return;
  // Done before time moves, so the state entered here receives this step's whole delta.
  takeTransition();
  const AnimationClip* clip = ctrl_->clipOf(state_);
  // The factors multiply: a delta of 0.1 with animator speed 2 and state speed 0.5 moves the clip
  // by 0.1 s.
  const double d = static_cast<double>(dt) * speed * ctrl_->states[state_].speed;
  const double from = time_;
  time_ = std::max(0.0, time_ + d);
  const bool inclusive = fresh_;
  fresh_ = false;
  applyPose();
  // Writing the pose can switch this very object off; its events are then skipped.
  if (!clip || clip->events.empty() || !isActiveAndEnabled()) return;
  // Time that stands still or runs backwards fires nothing, except on the first step after
  // entering, when events at the entry time are due.
  if (time_ > from || inclusive) fireEvents(*clip, from, time_, inclusive);
}

void Animator::fireEvents(const AnimationClip& clip, double from, double to, bool inclusiveStart) {
  // The window leaves out its start and includes its end, so an event at 1.0 fires in the step 0.9
  // to 1.0 and not again in the step 1.0 to 1.1.
  auto inWindow = [&](double t) { return (t > from || (inclusiveStart && t >= from)) && t <= to; };
  std::vector<const AnimationEvent*> due;
  const double len = clip.length;
  if (!clip.loop || len <= 0) {
    for (const auto& e : clip.events)
      if (inWindow(e.time)) due.push_back(&e);
  } else {
    // Each pass of the loop that this step touches fires its events once, in order.
    auto c0 = static_cast<long long>(std::floor(from / len));
    // time_ keeps growing over the passes, so event times are shifted by whole lengths. With
    // length 2, an event at 0.5 and a step from 3.9 to 4.6, passes 1 and 2 give 2.5 and 4.5, and
    // only 4.5 lies in the window.
    const auto c1 = static_cast<long long>(std::floor(to / len));
    c0 = std::max(c0, c1 - 1000);  // a stalled frame on a tiny loop never floods the game
    for (long long c = c0; c <= c1; ++c)
      for (const auto& e : clip.events)
        if (inWindow(static_cast<double>(c) * len + e.time)) due.push_back(&e);
  }
  // The reference turns null if a handler destroys this animator, so it must be tested before any
  // member is read.
  const Ref<Animator> self(this);
  const unsigned serial = serial_;
  for (const AnimationEvent* e : due) {
    // A handler may switch state, disable or destroy this animator: the rest of this pass is off.
    if (!self || serial_ != serial || destroyRequested() || !isActiveAndEnabled()) break;
    callEvent(*e, clip);
  }
}

void Animator::callEvent(const AnimationEvent& ev, const AnimationClip& clip) {
  std::vector<Ref<Component>> targets;
  // Copied first because a handler may add or remove components while the loop runs.
  for (const auto& c : gameObject()->components()) targets.emplace_back(c.get());
  bool received = false;
  for (const auto& ref : targets) {
    Component* c = ref.get();
    if (!c || c->destroyRequested()) continue;
    // Components made in code carry no type name; their C++ type finds their registration.
    const TypeInfo* info = c->typeName().empty() ? Registry::instance().find(std::type_index(typeid(*c)))
                                                 : Registry::instance().infoOf(*c);
    // Goes on after a success: every component that has a matching method gets the event.
    if (info && info->callMethod(*c, ev.function, ev.arg)) received = true;
  }
  const std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(ctrl_.get())) + "/" + clip.name + "/" + ev.function;
  if (!received && unreceived().insert(key).second)
    Log::warning(
             "Animation event \"" + ev.function + "\" of clip \"" + clip.name + "\" on \"" + where(this) +
                 "\" has no receiver: no component there registers a method of that name for its argument");
}

GameObject* Animator::bind(const AnimationTrack& track, const AnimationClip& clip) {
  // A cached target is used only while it is alive; after that the path is looked up again. Failed
  // lookups are not cached, so a child added later is found at the next pose.
  if (auto it = bindings_.find(&track); it != bindings_.end() && it->second) return it->second.get();
  GameObject* obj = track.path.empty() ? gameObject() : gameObject()->find(track.path);
  if (!obj) {
    warnOnce("path:" + clip.name + "/" + track.path, "Animator on \"" + where(this) + "\": clip \"" + clip.name +
                                                         "\" animates \"" + track.path +
                                                         "\", which is not a child of it");
    return nullptr;
  }
  bindings_[&track] = obj;
  return obj;
}

void Animator::applyPose() {
  if (!ctrl_ || state_ < 0) return;
  const AnimationClip* clip = ctrl_->clipOf(state_);
  if (!clip) return;
  double t = time_;
  // Only the sampled time wraps: 5 s on a 2 s loop samples at 1 s, while time_ stays at 5 for exit
  // times and event windows.
  if (clip->loop && clip->length > 0)
    t = std::fmod(t, static_cast<double>(clip->length));
  else
    t = std::min(t, static_cast<double>(clip->length));  // a finished clip holds its last pose
  const Ref<Animator> self(this);
  for (const auto& track : clip->tracks) {
    // setActive on an earlier track can run code that destroys this animator.
    if (!self) return;
    GameObject* obj = bind(track, *clip);
    if (!obj) continue;
    const Keyframe k = track.sample(static_cast<float>(t));
    Transform& tf = obj->transform;
    switch (track.property) {
      case AnimProperty::Active: {
        const bool on = k.value.x > 0.5f;
        // Called only on a change, so a held Active key does not set the flag again every frame.
        if (obj->activeSelf() != on) obj->setActive(on);
        break;
      }
      case AnimProperty::Position:
        tf.localPosition.x = k.value.x;
        tf.localPosition.y = k.value.y;
        // Keys with two components leave z as the scene or game code set it.
        if (track.components >= 3) tf.localPosition.z = k.value.z;
        break;
      case AnimProperty::AnchoredPosition:
        tf.rect.anchoredPosition = {k.value.x, k.value.y};
        break;
      case AnimProperty::Scale:
        tf.localScale.x = k.value.x;
        tf.localScale.y = k.value.y;
        if (track.components >= 3) tf.localScale.z = k.value.z;
        break;
      case AnimProperty::Rotation:
        tf.localEulerAngles.z = k.value.x;
        break;
      case AnimProperty::Alpha:
        // Only alpha is written, so the colour set elsewhere is kept; a Color track replaces all
        // four channels.
        for (Graphic* g : obj->getComponents<Graphic>()) g->color.a = k.value.x;
        for (SpriteRenderer* s : obj->getComponents<SpriteRenderer>()) s->color.a = k.value.x;
        break;
      case AnimProperty::Color: {
        const Color c{k.value.x, k.value.y, k.value.z, k.w};
        for (Graphic* g : obj->getComponents<Graphic>()) g->color = c;
        for (SpriteRenderer* s : obj->getComponents<SpriteRenderer>()) s->color = c;
        break;
      }
    }
  }
}

}  // namespace eng
