#pragma once
// The toast page's component. The page has a child "bg" with an animator (clips "TipsOpen" and
// "TipsClose"; it starts in its open animation by itself) and a text child "bg/title".
#include <string_view>

#include "engine/core/Component.h"

class CommonTips : public eng::Component {
 public:
  // Shows `msg`, then on real time: after the open clip's length + 2 s plays "TipsClose", and
  // after that clip's length destroys the toast. When either clip is missing the toast stays.
  void ShowTips(std::string_view msg);

  static constexpr float kShowSeconds = 2;
};
