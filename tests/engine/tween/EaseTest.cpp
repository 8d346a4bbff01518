#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

struct EaseCase {
  eng::Ease ease;
  float half;  // value at t = 0.5, worked out from the curve's formula
};

// Every curve starts at 0 and ends at 1; the middle values come from the curves' closed forms.
const EaseCase kCases[] = {
    {eng::Ease::Linear, 0.5f},
    {eng::Ease::InSine, 0.2928932f},      // 1 - cos(pi/4)
    {eng::Ease::OutSine, 0.7071068f},     // sin(pi/4)
    {eng::Ease::InOutSine, 0.5f},
    {eng::Ease::InQuad, 0.25f},
    {eng::Ease::OutQuad, 0.75f},
    {eng::Ease::InOutQuad, 0.5f},
    {eng::Ease::InCubic, 0.125f},
    {eng::Ease::OutCubic, 0.875f},
    {eng::Ease::InOutCubic, 0.5f},
    {eng::Ease::InQuart, 0.0625f},
    {eng::Ease::OutQuart, 0.9375f},
    {eng::Ease::InOutQuart, 0.5f},
    {eng::Ease::InQuint, 0.03125f},
    {eng::Ease::OutQuint, 0.96875f},
    {eng::Ease::InOutQuint, 0.5f},
    {eng::Ease::InExpo, 0.03125f},        // 2^(10 (t - 1))
    {eng::Ease::OutExpo, 0.96875f},
    {eng::Ease::InOutExpo, 0.5f},
    {eng::Ease::InCirc, 0.1339746f},      // 1 - sqrt(1 - t^2)
    {eng::Ease::OutCirc, 0.8660254f},
    {eng::Ease::InOutCirc, 0.5f},
    {eng::Ease::InElastic, -0.015625f},   // -2^-5 sin(-11.5 pi / 3)
    {eng::Ease::OutElastic, 1.015625f},
    {eng::Ease::InOutElastic, 0.5f},
    {eng::Ease::InBack, -0.0876975f},     // t^2 ((s + 1) t - s), s = 1.70158
    {eng::Ease::OutBack, 1.0876975f},
    {eng::Ease::InOutBack, 0.5f},
    {eng::Ease::InBounce, 0.234375f},     // 1 - bounceOut(0.5)
    {eng::Ease::OutBounce, 0.765625f},    // 7.5625 (0.5 - 1.5/2.75)^2 + 0.75
    {eng::Ease::InOutBounce, 0.5f},
};

TEST(Ease, EachCurveAtStartMiddleAndEnd) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(eng::easeName(c.ease)));
    EXPECT_EQ(eng::evaluateEase(c.ease, 0.0f), 0.0f);
    EXPECT_NEAR(eng::evaluateEase(c.ease, 0.5f), c.half, 2e-5f);
    EXPECT_EQ(eng::evaluateEase(c.ease, 1.0f), 1.0f);
  }
}

TEST(Ease, OutsideTheCycleClampsToTheEnds) {
  EXPECT_EQ(eng::evaluateEase(eng::Ease::OutBack, -0.5f), 0.0f);
  EXPECT_EQ(eng::evaluateEase(eng::Ease::InExpo, 2.0f), 1.0f);
}

}  // namespace
