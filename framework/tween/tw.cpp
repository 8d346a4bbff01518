/*
 * Starts tweens from actions and lists each one under its target, so that a target's tweens can be
 * killed together. A runner gets a tween from the action, files it and gives it a kill handler
 * that takes the entry out again. Mass kills go the other way: they lift the lists out, strip the
 * handlers, then kill. Manually stepped tweens also sit in one start-order list, which
 * UpdateTweenX walks. The timing actions further down become waits, intervals and callbacks.
 */
#include "framework/tween/tw.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pkgui/UIObject.h"
#include "framework/tween/TWTiming.h"

namespace {

// Keys of the two disposal handlers: a listener keeps one registration per key.
const char kRemovedKey = 0;
// The address is the key, so this needs to be an object of its own: one UI object can carry both
// handlers.
const char kRemovedKeyX = 0;

[[maybe_unused]] const bool g_resetRegistered = [] {
  eng::Engine::addResetHook([] { tw::Reset(); });
  return true;
}();

void eraseTween(tw::TweenList& list, const eng::Tween* t) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const eng::TweenPtr& p) { return p.get() == t; });
  if (it != list.end()) list.erase(it);
}

// The handler goes first: the callers have already taken the entry out, and the runner's clean-up
// for a manual tween would erase its list node a second time.
void killSilently(const eng::TweenPtr& t) {
  t->onKill(nullptr);
  t->kill(false);
}

}  // namespace

// --- runners -----------------------------------------------------------------------------------

eng::TweenPtr tw::RunTween(UIObject* target, const Action& action) {
  if (!target || !action) return nullptr;
  eng::TweenPtr tween = action->ApplyTween(target);
  if (!tween) return nullptr;
  s_allTweenA[target].push_back(tween);
  target->onRemovedFromStage.Add(&kRemovedKey, &tw::OnTargetRemovedFromStage);
  // The handler captures a bare pointer, used only to find the entry; a TweenPtr would make the
  // tween own itself through its own handler.
  eng::Tween* raw = tween.get();
  tween->onKill([target, raw] {
    // The entry stays, even with an empty list, until StopAllTween or disposal.
    if (auto it = s_allTweenA.find(target); it != s_allTweenA.end()) eraseTween(it->second, raw);
  });
  return tween;
}

eng::TweenPtr tw::RunTween(eng::GameObject* target, const Action& action) {
  if (!target || !action) return nullptr;
  eng::TweenPtr tween = action->ApplyTween(target);
  if (!tween) return nullptr;
  const void* key = target;
  s_allTweenB[key].push_back(tween);
  eng::Tween* raw = tween.get();
  tween->onKill([key, raw] {
    if (auto it = s_allTweenB.find(key); it != s_allTweenB.end()) {
      eraseTween(it->second, raw);
      // The emptied entry is dropped at once, as these targets have no removal handler that could
      // clear it later.
      if (it->second.empty()) s_allTweenB.erase(it);
    }
  });
  return tween;
}

// Files a manual tween twice: the tween in the start-order list, and an iterator to that node
// under its owner, in s_allTweenX for a UI object or else in s_allTweenY. List iterators stay
// valid while other nodes come and go, so they can be stored.
eng::TweenPtr tw::runX(const void* key, UIObject* ui, eng::TweenPtr tween) {
  if (!tween) return nullptr;
  tween->setManualUpdate(true);
  s_allTweenListX.push_back(tween);
  const auto node = std::prev(s_allTweenListX.end());
  NodeList& nodes = ui ? s_allTweenX[ui] : s_allTweenY[key];
  nodes.push_back(node);
  if (ui) ui->onRemovedFromStage.Add(&kRemovedKeyX, &tw::OnTargetRemovedFromStageX);
  tween->onKill([ui, key, node] {
    NodeList* list = nullptr;
    if (ui) {
      if (auto it = s_allTweenX.find(ui); it != s_allTweenX.end()) list = &it->second;
    } else if (auto it = s_allTweenY.find(key); it != s_allTweenY.end()) {
      list = &it->second;
    }
    if (list) {
      const auto at = std::find(list->begin(), list->end(), node);
      if (at != list->end()) list->erase(at);
    }
    // This comes last because the search above compares against node, and an erased iterator may
    // no longer be used.
    s_allTweenListX.erase(node);
  });
  return tween;
}

eng::TweenPtr tw::RunTweenX(UIObject* target, const Action& action) {
  if (!target || !action) return nullptr;
  return runX(target, target, action->ApplyTween(target));
}

eng::TweenPtr tw::RunTweenX(eng::GameObject* target, const Action& action) {
  if (!target || !action) return nullptr;
  return runX(target, nullptr, action->ApplyTween(target));
}

// A body's tweens are filed under the body's own address: StopAllTween on its game object does not
// reach them, ClearAllTween does.
eng::TweenPtr tw::RunTweenX(eng::Rigidbody2D* target, const Action& action) {
  if (!target || !action) return nullptr;
  return runX(target, nullptr, action->ApplyTween(target));
}

void tw::stopX(NodeList& nodes) {
  const NodeList copy = nodes;
  nodes.clear();
  for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
    // The copy is taken before the node is erased, as that drops the list's reference and the kill
    // still needs the tween.
    const eng::TweenPtr t = **it;
    s_allTweenListX.erase(*it);
    killSilently(t);
  }
}

void tw::StopAllTween(UIObject* target) {
  if (!target) return;
  if (auto it = s_allTweenA.find(target); it != s_allTweenA.end()) {
    const TweenList list = std::move(it->second);
    s_allTweenA.erase(it);
    for (auto t = list.rbegin(); t != list.rend(); ++t) killSilently(*t);
    target->onRemovedFromStage.Remove(&kRemovedKey);
  }
  if (auto it = s_allTweenX.find(target); it != s_allTweenX.end()) {
    NodeList nodes = std::move(it->second);
    s_allTweenX.erase(it);
    stopX(nodes);
    target->onRemovedFromStage.Remove(&kRemovedKeyX);
  }
}

void tw::StopAllTween(eng::GameObject* target) {
  if (!target) return;
  const void* key = target;
  if (auto it = s_allTweenB.find(key); it != s_allTweenB.end()) {
    const TweenList list = std::move(it->second);
    s_allTweenB.erase(it);
    for (auto t = list.rbegin(); t != list.rend(); ++t) killSilently(*t);
  }
  if (auto it = s_allTweenY.find(key); it != s_allTweenY.end()) {
    NodeList nodes = std::move(it->second);
    s_allTweenY.erase(it);
    stopX(nodes);
  }
}

void tw::OnTargetRemovedFromStage(eng::pkgui::UIEventContext& e) {
  auto it = s_allTweenA.find(e.sender);
  if (it == s_allTweenA.end()) return;
  const TweenList list = std::move(it->second);
  s_allTweenA.erase(it);
  for (auto t = list.rbegin(); t != list.rend(); ++t) killSilently(*t);
}

void tw::OnTargetRemovedFromStageX(eng::pkgui::UIEventContext& e) {
  auto it = s_allTweenX.find(e.sender);
  if (it == s_allTweenX.end()) return;
  NodeList nodes = std::move(it->second);
  s_allTweenX.erase(it);
  stopX(nodes);
}

void tw::ClearAllTween() {
  auto killAll = [](auto& map) {
    auto taken = std::move(map);
    // A moved-from container has unspecified contents, hence the clear; the kills then walk the
    // local one.
    map.clear();
    for (auto& [key, list] : taken)
      for (auto& t : list) killSilently(t);
  };
  killAll(s_allTweenA);
  killAll(s_allTweenB);
  // The manual tweens: every node's tween is also in the start-order list, killed from there.
  s_allTweenX.clear();
  auto manual = std::move(s_allTweenListX);
  s_allTweenListX.clear();
  for (auto& t : manual) killSilently(t);
  s_allTweenY.clear();
}

void tw::UpdateTweenX(float dt) {
  // A walk over a copy in start order: callbacks of a step may start or kill other tweens.
  const std::vector<eng::TweenPtr> order(s_allTweenListX.begin(), s_allTweenListX.end());
  for (const eng::TweenPtr& t : order) {
    // A tween killed by an earlier callback of this walk is still in the copy and is skipped; one
    // started during the walk first moves on the next call.
    if (!t->isActive()) continue;
    t->gotoPosition(t->position() + dt, false);
    // The kill handler is what takes a finished tween out of the registries. A 0.5 s wait at 0.49
    // s ends here with a dt of 0.02.
    if (!t->isActive() || t->isComplete()) t->kill();
  }
}

void tw::Reset() {
  s_allTweenA.clear();
  s_allTweenB.clear();
  s_allTweenX.clear();
  s_allTweenY.clear();
  s_allTweenListX.clear();
}

// --- the action base ---------------------------------------------------------------------------

eng::TweenPtr tw::TWAction::ApplyTween(eng::Rigidbody2D*) { return tw::Wait(_duration); }

void tw::TWAction::ApplySequence(eng::Sequence& seq, const eng::TweenPtr& tween) {
  if (tween) seq.append(tween);
}

eng::TweenPtr tw::TWAction::options(eng::TweenPtr tween, const void* target) const {
  tween->setTarget(target).setEase(_ease).setLoops(_loop).setDelay(_delay);
  return tween;
}

std::shared_ptr<eng::FloatTween> tw::Wait(float duration) {
  return eng::Tweens::To(s_emptyFloatGetter, s_emptyFloatSetter, 1.0f, duration);
}

// --- timing actions ----------------------------------------------------------------------------

tw::Action tw::Sequence(std::vector<Action> actions) {
  // Null entries are dropped here because build calls through each entry unchecked.
  std::erase(actions, nullptr);
  return std::make_shared<TWSequence>(std::move(actions));
}

tw::Action tw::Delay(float duration) {
  auto a = std::make_shared<TWDelay>();
  a->_duration = duration;
  return a;
}

tw::Action tw::Callback(Proc callback) { return Callback(0, std::move(callback)); }
tw::Action tw::Callback(float duration, Proc callback) {
  auto a = std::make_shared<TWCallback>(std::move(callback));
  a->_duration = duration;
  return a;
}

tw::Action tw::SeqCallback(Proc callback) { return SeqCallback(0, std::move(callback)); }
tw::Action tw::SeqCallback(float duration, Proc callback) {
  auto a = std::make_shared<TWSeqCallback>(std::move(callback));
  a->_duration = duration;
  return a;
}

tw::Action tw::RemoveSelf(float duration) {
  auto a = std::make_shared<TWRemoveSelf>();
  a->_duration = duration;
  return a;
}

// Each action makes its tween and then decides in ApplySequence how it joins, so the two calls
// belong together. Delay(1.5), AlphaTo(0.2, 0), RemoveSelf() gives an interval of 1.5 s, a fade of
// 0.2 s and a zero wait whose completion disposes the UI object at 1.7 s.
template <class T> eng::TweenPtr TWSequence::build(T* target) {
  auto seq = eng::Tweens::NewSequence();
  for (const auto& action : _actionList) {
    eng::TweenPtr inner = action->ApplyTween(target);
    action->ApplySequence(*seq, inner);
  }
  seq->setDelay(_delay).setLoops(_loop).setTarget(target);
  return seq;
}

eng::TweenPtr TWSequence::ApplyTween(tw::UIObject* target) { return build(target); }
eng::TweenPtr TWSequence::ApplyTween(eng::GameObject* target) { return build(target); }

void TWDelay::ApplySequence(eng::Sequence& seq, const eng::TweenPtr& tween) {
  if (tween) tween->kill();  // the wait made for a direct run is not needed here
  seq.appendInterval(_duration);
}

eng::TweenPtr TWCallback::wait(const void* target) {
  auto t = tw::Wait(_duration);
  // A copy, so that the tween can outlive the action; capturing the member would capture this. An
  // empty callback leaves a plain wait.
  auto cb = _callback;
  t->onComplete([cb] {
    if (cb) cb();
  });
  t->setTarget(target).setDelay(_delay);
  return t;
}

// The tween passed in is null for this kind, which is also why a direct RunTween starts nothing.
// With a duration of 0.5 the callback comes 0.5 s after the previous action, with 0 right at its
// end.
void TWSeqCallback::ApplySequence(eng::Sequence& seq, const eng::TweenPtr&) {
  if (_duration > 0) seq.appendInterval(_duration);
  seq.appendCallback(_callback);
}

eng::TweenPtr TWRemoveSelf::ApplyTween(tw::UIObject* target) {
  auto t = tw::Wait(_duration);
  eng::Ref<tw::UIObject> ref(target);
  t->onComplete([ref] {
    if (tw::UIObject* o = ref.get(); o && !o->isDisposed()) o->Dispose();
  });
  t->setTarget(target).setDelay(_delay);
  return t;
}

eng::TweenPtr TWRemoveSelf::ApplyTween(eng::GameObject* target) {
  auto t = tw::Wait(_duration);
  eng::Ref<eng::GameObject> ref(target);
  t->onComplete([ref] {
    // The second test keeps an object already marked for destruction, for instance by another
    // RemoveSelf, from being destroyed again.
    if (eng::GameObject* o = ref.get(); o && !o->destroyRequested()) eng::Destroy(o);
  });
  t->setTarget(target).setDelay(_delay);
  return t;
}

// The body is only the way to its owner, so the completion also checks that there is still an
// owner to destroy.
eng::TweenPtr TWRemoveSelf::ApplyTween(eng::Rigidbody2D* target) {
  auto t = tw::Wait(_duration);
  eng::Ref<eng::Rigidbody2D> ref(target);
  t->onComplete([ref] {
    if (eng::Rigidbody2D* b = ref.get(); b && b->gameObject() && !b->gameObject()->destroyRequested())
      eng::Destroy(b->gameObject());
  });
  t->setTarget(target).setDelay(_delay);
  return t;
}
