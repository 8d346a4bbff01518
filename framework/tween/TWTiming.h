#pragma once
// The composite and timing actions: a sequence of actions, a delay, callbacks and self-removal.
#include <vector>

#include "framework/tween/tw.h"

// The actions one after the other; each keeps its own duration, ease, loops and delay. The
// sequence's own delay and loops apply to the whole; its duration and ease are not used.
class TWSequence : public tw::TWAction {
 public:
  explicit TWSequence(std::vector<tw::Action> actions) : _actionList(std::move(actions)) {}
  eng::TweenPtr ApplyTween(tw::UIObject* target) override;
  eng::TweenPtr ApplyTween(eng::Rigidbody2D* target) override { return TWAction::ApplyTween(target); }
  eng::TweenPtr ApplyTween(eng::GameObject* target) override;
  std::vector<tw::Action> _actionList;

 private:
  template <class T> eng::TweenPtr build(T* target);
};

// A wait; inside a sequence an interval.
class TWDelay : public tw::TWAction {
 public:
  eng::TweenPtr ApplyTween(tw::UIObject*) override { return tw::Wait(_duration); }
  eng::TweenPtr ApplyTween(eng::Rigidbody2D*) override { return tw::Wait(_duration); }
  eng::TweenPtr ApplyTween(eng::GameObject*) override { return tw::Wait(_duration); }
  void ApplySequence(eng::Sequence& seq, const eng::TweenPtr& tween) override;
};

// A wait whose completion calls the callback.
class TWCallback : public tw::TWAction {
 public:
  explicit TWCallback(tw::Proc callback) : _callback(std::move(callback)) {}
  eng::TweenPtr ApplyTween(tw::UIObject* target) override { return wait(target); }
  eng::TweenPtr ApplyTween(eng::Rigidbody2D* target) override { return wait(target); }
  eng::TweenPtr ApplyTween(eng::GameObject* target) override { return wait(target); }
  tw::Proc _callback;

 private:
  eng::TweenPtr wait(const void* target);
};

// Only inside a sequence: an interval of its duration (when above 0), then a callback point.
class TWSeqCallback : public tw::TWAction {
 public:
  explicit TWSeqCallback(tw::Proc callback) : _callback(std::move(callback)) {}
  eng::TweenPtr ApplyTween(tw::UIObject*) override { return nullptr; }
  eng::TweenPtr ApplyTween(eng::Rigidbody2D*) override { return nullptr; }
  eng::TweenPtr ApplyTween(eng::GameObject*) override { return nullptr; }
  void ApplySequence(eng::Sequence& seq, const eng::TweenPtr& tween) override;
  tw::Proc _callback;
};

// A wait whose completion disposes the UI object, or destroys the scene object that owns the
// transform or rigid body; nothing when that is already gone.
class TWRemoveSelf : public tw::TWAction {
 public:
  eng::TweenPtr ApplyTween(tw::UIObject* target) override;
  eng::TweenPtr ApplyTween(eng::Rigidbody2D* target) override;
  eng::TweenPtr ApplyTween(eng::GameObject* target) override;
};
