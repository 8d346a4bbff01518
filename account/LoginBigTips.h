#pragma once
// The account pages' stacking toast on the top UI layer: each toast pops in at 0.45 of the
// screen's height and rises; while one is still counted, the next is placed 20 units lower, and
// a third quick one first fades out the newest before taking its place.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/pkgui/UIWidgets.h"
#include "engine/tween/Tween.h"

class LoginBigTips {
 public:
  static constexpr const char* TipsPath = "ui://UserLogin/新通用提示";
  static constexpr float TipsHeightPercent = 0.45f;

  // What each toast carries: `tag` is 1 while the toast is counted; its running animations.
  struct TipsData {
    std::int32_t tag = 0;
    std::vector<eng::TweenPtr> tweenList;
    TipsData() { tweenList.reserve(8); }
  };
  // The toast view: the package's label with its data.
  class View : public eng::pkgui::UILabel {
   public:
    TipsData data;
  };

  static void ShowTips(const std::string& msg);
  // The toasts counted as shown, oldest first.
  static const std::vector<View*>& bigTipsList() { return _bigTipsList; }
  static void Reset() { _bigTipsList.clear(); }

 private:
  static void Uncount(View* view);
  static void StopAnimations(View* view);
  static inline std::vector<View*> _bigTipsList;
};
