#pragma once
// Layout and click helpers for packaged-UI objects. In the geometry, p is the pivot when the
// object uses it as its anchor, else 0.
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/pkgui/UIContainer.h"
#include "engine/pkgui/UIPackage.h"

class SPavoExtend {
 public:
  using UIObject = eng::pkgui::UIObject;
  using UIContainer = eng::pkgui::UIContainer;

  static float GetCenterX(const UIObject* node);
  static float GetCenterY(const UIObject* node);
  static eng::Vec2 GetLocalCenterXY(const UIObject* target);
  static void SetLocalCenterXY(UIObject* target, eng::Vec2 centerXY);
  static float GetToCenterX(const UIObject* node, float tx);
  static float GetToCenterY(const UIObject* node, float ty);
  static float GetLeftX(const UIObject* node);
  static float GetTopY(const UIObject* node);
  static float GetRightX(const UIObject* node);
  static float GetBottomY(const UIObject* node);
  static float GetToRightX(const UIObject* node, float tx);
  static float GetToBottomY(const UIObject* node, float ty);
  static float GetFromRightX(const UIObject* node, float tx);
  static float GetFromBottomY(const UIObject* node, float ty);
  // Moves `node` by the difference of the two centres.
  static void SetToCenter(UIObject* node, const UIObject* target);
  static void SetToCenter(UIObject* node, float tx, float ty);
  static void SetToCenterBottom(UIObject* node, float tx, float ty);
  static void SetToCenterTop(UIObject* node, float tx, float ty);
  static void SetToLeftBottom(UIObject* node, float tx, float ty);
  static void SetToLeftTop(UIObject* node, float tx, float ty);
  static void SetToLeft(UIObject* node, float tx);
  static void SetToRight(UIObject* node, float tx);
  // The point at the fractions (pivotX, pivotY) of `self`'s size, in `target`'s local coordinates.
  static eng::Vec2 ConvertToTargetXY(const UIObject* self, const UIObject* target, float pivotX = 0.5f,
                                     float pivotY = 0.5f);

  static UIContainer* ApplyControllerPage(UIContainer* target, std::string_view controllerName, std::string_view pageName);
  static bool IsControllerPage(UIContainer* target, std::string_view controllerName, std::string_view pageName);
  static UIObject* AddChildWithURL(UIContainer* target, std::string_view url,
                                   const eng::pkgui::UIPackage::Factory& userClass = nullptr);
  template <class T> static T* AddChildWithURL(UIContainer* target, std::string_view url) {
    return dynamic_cast<T*>(AddChildWithURL(target, url, [] { return std::make_shared<T>(); }));
  }
  // With an interval above 0, clicks closer together than the interval (unscaled seconds) are
  // dropped. None (after an error line) for a missing button.
  static UIObject* AddButtonClick(UIObject* btn, std::function<void()> callback, float clickInterval = 0);

  static const std::map<const UIObject*, double>& btnLastClickTime() { return _btnLastClickTime; }
  static void Reset() { _btnLastClickTime.clear(); }

 private:
  static inline std::map<const UIObject*, double> _btnLastClickTime;
};
