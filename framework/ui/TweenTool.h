#pragma once
// Canned effects of the packaged UI on the tween layer: a delayed fade-in, a jump of an icon along
// an arc to a point, count-up texts with a pop, and bursts of flying coins.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/pkgui/UIContainer.h"
#include "engine/pkgui/UITextField.h"
#include "framework/tween/tw.h"

class TweenTool {
 public:
  using UIObject = eng::pkgui::UIObject;
  using UIContainer = eng::pkgui::UIContainer;
  using Proc = std::function<void()>;

  // Hides the node and fades it in after the delay.
  static void DelayShow(UIObject* node, float delayTime);
  // Pops the node, flies it along an arc to the point (onFinish when it lands, 0.92 s in) and
  // disposes it 1.12 s after the call.
  static void RunBezierJump(UIObject* node, float normalScale, float toX, float toY, Proc onFinish = nullptr);
  // Counts the node's text from one value to the other with a pop; nothing for a missing node.
  static void RunNumber(UIObject* node, std::int64_t fromValue, std::int64_t toValue, tw::NumberMode numberMode,
                        const std::string& prefix, const std::string& suffix, float duration);
  static void RunTemplateValue(eng::pkgui::UITextField* node, std::int64_t fromValue, std::int64_t toValue,
                               const std::string& key, float duration);
  static void ShowFlyAni(std::string_view iconUrl, UIContainer* parent, UIObject* flyToTarget, int count, float startX,
                         float startY, float width, Proc onOneFinish = nullptr);
  static void ShowFlyAni2(std::string_view iconUrl, UIContainer* parent, UIObject* flyToTarget, int count,
                          float startX, float startY, float width, Proc onOneFinish = nullptr);
  // One coin; returns the coin node (none when something is missing).
  static UIContainer* CreateFlyCoin(std::string_view iconUrl, UIContainer* parent, UIObject* flyToTarget, float delay,
                                    float startX, float startY, float width, Proc onFinish = nullptr);
  static UIContainer* CreateFlyCoin2(std::string_view iconUrl, UIContainer* parent, UIObject* flyToTarget, float delay,
                                     float startX, float startY, float width, Proc onFinish = nullptr);
  static void ShowIconFlyToEffect(UIObject* iconObj, UIObject* targetIcon, float normalScale, Proc onFinish = nullptr);
  // The same towards a point in the top layer's coordinates.
  static void ShowIconFlyToEffect(UIObject* iconObj, eng::Vec2 targetVector, float normalScale, Proc onFinish = nullptr);

  // The burst point of a coin from the five draws, as the coins use it.
  static eng::Vec2 BurstPoint(float startX, float startY);

 private:
  static UIContainer* makeCoin(std::string_view iconUrl, UIContainer* parent, UIObject* flyToTarget, float startX,
                               float startY, float width, eng::Vec2& end);
};
