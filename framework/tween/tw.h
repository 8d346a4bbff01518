#pragma once
// The tween layer: a static front over the engine's tween library. A caller builds an action
// (tw::MoveTo, tw::Sequence, ...), adjusts it with the chaining setters and runs it on a UI
// object or a scene object's transform with RunTween; every started tween is registered under
// its target, so StopAllTween(target) kills them at once and a UI object's tweens die with it.
// RunTweenX starts tweens that move only through UpdateTweenX. Main thread only.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

namespace eng {
class GameObject;
class Rigidbody2D;
namespace pkgui {
class UIObject;
struct UIEventContext;
}  // namespace pkgui
}  // namespace eng

class tw {
 public:
  class TWAction;
  using Action = std::shared_ptr<TWAction>;
  using UIObject = eng::pkgui::UIObject;
  using Proc = std::function<void()>;

  // Text format of the counting actions.
  enum class NumberMode { Normal = 0, KMBT = 1, Currency = 2, Thousand = 3, ThousandAtom = 4 };
  enum class Axis { X, Y, Z };

  // --- runners -----------------------------------------------------------------------------------
  // Starts the action on a UI object, or on the transform of a scene object; registers the tween.
  // No tween (and nothing registered) when the action has no form for the target kind.
  static eng::TweenPtr RunTween(UIObject* target, const Action& action);
  static eng::TweenPtr RunTween(eng::GameObject* target, const Action& action);
  // The same for a manually stepped tween (moved only by UpdateTweenX); rigid bodies too.
  static eng::TweenPtr RunTweenX(UIObject* target, const Action& action);
  static eng::TweenPtr RunTweenX(eng::GameObject* target, const Action& action);
  static eng::TweenPtr RunTweenX(eng::Rigidbody2D* target, const Action& action);
  // Kills every registered tween of the target without completing it.
  static void StopAllTween(UIObject* target);
  static void StopAllTween(eng::GameObject* target);
  // Kills every registered tween of every target; disposal handlers stay on their objects.
  static void ClearAllTween();
  // Advances every manually stepped tween by dt seconds, in start order.
  static void UpdateTweenX(float dt);
  // Disposal handlers that the runners put on UI objects.
  static void OnTargetRemovedFromStage(eng::pkgui::UIEventContext& e);
  static void OnTargetRemovedFromStageX(eng::pkgui::UIEventContext& e);

  // --- composite and timing actions ------------------------------------------------------------
  static Action Sequence(std::vector<Action> actions);
  template <class... A> static Action Sequence(A... actions) { return Sequence(std::vector<Action>{actions...}); }
  static Action Delay(float duration = 0);
  static Action Callback(Proc callback);
  static Action Callback(float duration, Proc callback);
  static Action SeqCallback(Proc callback);
  static Action SeqCallback(float duration, Proc callback);
  static Action RemoveSelf(float duration = 0);

  // --- animating actions -------------------------------------------------------------------------
  static Action MoveTo(float duration, eng::Vec2 pos, eng::Ease ease = eng::Ease::Linear);
  static Action MoveTo(float duration, float x, float y, eng::Ease ease = eng::Ease::Linear);
  static Action MoveTo(float duration, float x, float y, float z, eng::Ease ease = eng::Ease::Linear);
  static Action MoveBy(float duration, eng::Vec2 pos, eng::Ease ease = eng::Ease::Linear);
  static Action MoveBy(float duration, float x, float y, eng::Ease ease = eng::Ease::Linear);
  static Action MoveBy(float duration, float x, float y, float z, eng::Ease ease = eng::Ease::Linear);
  static Action MoveToX(float duration, float value, eng::Ease ease = eng::Ease::Linear);
  static Action MoveToY(float duration, float value, eng::Ease ease = eng::Ease::Linear);
  static Action MoveToZ(float duration, float value, eng::Ease ease = eng::Ease::Linear);
  static Action MoveByX(float duration, float value, eng::Ease ease = eng::Ease::Linear);
  static Action MoveByY(float duration, float value, eng::Ease ease = eng::Ease::Linear);
  static Action MoveByZ(float duration, float value, eng::Ease ease = eng::Ease::Linear);
  static Action ScaleTo(float duration, float scale, eng::Ease ease = eng::Ease::Linear);
  static Action ScaleTo(float duration, float scaleX, float scaleY, eng::Ease ease = eng::Ease::Linear);
  static Action ScaleTo(float duration, eng::Vec2 scale, eng::Ease ease = eng::Ease::Linear);
  static Action ScaleTo(float duration, float scaleX, float scaleY, float scaleZ, eng::Ease ease = eng::Ease::Linear);
  static Action ScaleBy(float duration, float scale, eng::Ease ease = eng::Ease::Linear);
  static Action ScaleBy(float duration, float scaleX, float scaleY, eng::Ease ease = eng::Ease::Linear);
  static Action ScaleBy(float duration, eng::Vec2 scale, eng::Ease ease = eng::Ease::Linear);
  static Action ScaleBy(float duration, float scaleX, float scaleY, float scaleZ, eng::Ease ease = eng::Ease::Linear);
  static Action RotateTo(float duration, float rotation, eng::Ease ease = eng::Ease::Linear);
  static Action RotateBy(float duration, float rotation, eng::Ease ease = eng::Ease::Linear);
  static Action RotateXTo(float duration, float rotation, eng::Ease ease = eng::Ease::Linear);
  static Action RotateXBy(float duration, float rotation, eng::Ease ease = eng::Ease::Linear);
  static Action RotateYTo(float duration, float rotation, eng::Ease ease = eng::Ease::Linear);
  static Action RotateYBy(float duration, float rotation, eng::Ease ease = eng::Ease::Linear);
  static Action RotateZTo(float duration, float rotation, eng::Ease ease = eng::Ease::Linear);
  static Action RotateZBy(float duration, float rotation, eng::Ease ease = eng::Ease::Linear);
  static Action Shake(float duration, float strength, eng::Ease ease = eng::Ease::Linear);
  static Action AlphaTo(float duration, float alpha, eng::Ease ease = eng::Ease::Linear);
  static Action BezierFromTo(float duration, double fromX, double fromY, double tox, double toy, float length1,
                             float height1, float length2, float height2, int dir);
  static Action BezierFromTo(float duration, eng::Vec3 fromPos, eng::Vec3 toPos, float length1, float height1,
                             float length2, float height2, int dir);
  static Action TextIntFromTo(float duration, std::int64_t fromValue, std::int64_t toValue, NumberMode numberMode,
                              std::string prefix = "", std::string suffix = "", eng::Ease ease = eng::Ease::Linear);
  static Action TextTemplateValueFromTo(float duration, std::int64_t fromValue, std::int64_t toValue, std::string key,
                                        eng::Ease ease = eng::Ease::Linear);
  static Action NumberFromTo(float duration, float fromValue, float toValue, std::function<void(float)> stepCallback,
                             eng::Ease ease = eng::Ease::Linear);
  static Action Path(float duration, std::vector<eng::Vec3> path, eng::Ease ease = eng::Ease::Linear,
                     eng::PathType pathType = eng::PathType::Linear, eng::PathMode pathMode = eng::PathMode::Full3D,
                     int resolution = 10, std::optional<eng::Color> gizmoColor = std::nullopt);

  // A float tween from 0 to 1 through the empty getter and setter: it only takes time.
  static std::shared_ptr<eng::FloatTween> Wait(float duration);

  // --- registries (read by tests and tools) ---------------------------------------------------
  using TweenList = std::vector<eng::TweenPtr>;
  using NodeList = std::vector<std::list<eng::TweenPtr>::iterator>;
  static const std::unordered_map<UIObject*, TweenList>& allTweenA() { return s_allTweenA; }
  static const std::unordered_map<const void*, TweenList>& allTweenB() { return s_allTweenB; }
  static const std::unordered_map<UIObject*, NodeList>& allTweenX() { return s_allTweenX; }
  static const std::unordered_map<const void*, NodeList>& allTweenY() { return s_allTweenY; }
  static const std::list<eng::TweenPtr>& allTweenListX() { return s_allTweenListX; }
  static void Reset();

 private:
  static inline const std::function<float()> s_emptyFloatGetter = [] { return 0.0f; };
  static inline const std::function<void(float)> s_emptyFloatSetter = [](float) {};
  // Registries hold references; the tweens belong to the tween library.
  static inline std::unordered_map<UIObject*, TweenList> s_allTweenA;
  static inline std::unordered_map<const void*, TweenList> s_allTweenB;  // by the transform's identity
  static inline std::unordered_map<UIObject*, NodeList> s_allTweenX;
  static inline std::unordered_map<const void*, NodeList> s_allTweenY;    // transforms and bodies
  static inline std::list<eng::TweenPtr> s_allTweenListX;
  static eng::TweenPtr runX(const void* key, UIObject* ui, eng::TweenPtr tween);
  static void stopX(NodeList& nodes);
};

// The action record: duration, ease, loop count and delay, applied to a target kind by
// ApplyTween. An ApplyTween may yield no tween where the kind has no form for that target.
class tw::TWAction : public std::enable_shared_from_this<tw::TWAction> {
 public:
  virtual ~TWAction() = default;

  Action SetEase(eng::Ease ease) { _ease = ease; return shared_from_this(); }
  Action SetLoop(int loop) { _loop = loop; return shared_from_this(); }
  Action SetDelay(float delay) { _delay = delay; return shared_from_this(); }

  virtual eng::TweenPtr ApplyTween(UIObject* target) = 0;
  // A wait of the duration, with no target, ease, loops or delay.
  virtual eng::TweenPtr ApplyTween(eng::Rigidbody2D* target);
  virtual eng::TweenPtr ApplyTween(eng::GameObject* target) = 0;
  // Appends `tween` (when there is one) to `seq`.
  virtual void ApplySequence(eng::Sequence& seq, const eng::TweenPtr& tween);

  float _duration = 0;
  eng::Ease _ease = eng::Ease::Linear;
  int _loop = 0;
  float _delay = 0;

 protected:
  // Tags the tween with the target, then sets the ease, loops and delay; returns it.
  eng::TweenPtr options(eng::TweenPtr tween, const void* target) const;
};
