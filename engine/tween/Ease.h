#pragma once
// Easing curves of the tween library: the usual in/out families, evaluated on a cycle fraction.
#include <string_view>

namespace eng {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// The eased fraction at t in [0, 1]; exactly 0 at t <= 0 and exactly 1 at t >= 1 for every curve
// (back and elastic curves overshoot in between).
float evaluateEase(Ease ease, float t);
std::string_view easeName(Ease ease);

}  // namespace eng
