/*
 * Turns a curve selector and a cycle fraction into an eased fraction by passing them to tweeny's
 * easing functors, and gives each selector a printable name. Neither function keeps state, so they
 * can be called in any order. The two ends are settled before the switch, which leaves the
 * formulas with the fractions between them. Tween::gotoPosition calls the evaluator and hands the
 * result to apply().
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

namespace eng {

namespace {

// With the range fixed at 0 to 1 the result is itself a fraction: quadraticIn at 0.5 gives 0.25. A
// template is needed because each tweeny curve has its own type.
template <class E> float run(const E& e, float t) { return e.run(t, 0.0f, 1.0f); }

}  // namespace

float evaluateEase(Ease ease, float t) {
  // The curve formulas leave tiny rests at the ends (2^-10 for the exponential ones); a tween
  // must land exactly on its end value.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  using tweeny::easing;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return run(easing::sinusoidalIn, t);
    case Ease::OutSine: return run(easing::sinusoidalOut, t);
    case Ease::InOutSine: return run(easing::sinusoidalInOut, t);
    case Ease::InQuad: return run(easing::quadraticIn, t);
    case Ease::OutQuad: return run(easing::quadraticOut, t);
    case Ease::InOutQuad: return run(easing::quadraticInOut, t);
    case Ease::InCubic: return run(easing::cubicIn, t);
    case Ease::OutCubic: return run(easing::cubicOut, t);
    case Ease::InOutCubic: return run(easing::cubicInOut, t);
    case Ease::InQuart: return run(easing::quarticIn, t);
    case Ease::OutQuart: return run(easing::quarticOut, t);
    case Ease::InOutQuart: return run(easing::quarticInOut, t);
    case Ease::InQuint: return run(easing::quinticIn, t);
    case Ease::OutQuint: return run(easing::quinticOut, t);
    case Ease::InOutQuint: return run(easing::quinticInOut, t);
    case Ease::InExpo: return run(easing::exponentialIn, t);
    case Ease::OutExpo: return run(easing::exponentialOut, t);
    case Ease::InOutExpo: return run(easing::exponentialInOut, t);
    case Ease::InCirc: return run(easing::circularIn, t);
    case Ease::OutCirc: return run(easing::circularOut, t);
    case Ease::InOutCirc: return run(easing::circularInOut, t);
    case Ease::InElastic: return run(easing::elasticIn, t);
    case Ease::OutElastic: return run(easing::elasticOut, t);
    case Ease::InOutElastic: return run(easing::elasticInOut, t);
    case Ease::InBack: return run(easing::backIn, t);
    case Ease::OutBack: return run(easing::backOut, t);
    case Ease::InOutBack: return run(easing::backInOut, t);
    case Ease::InBounce: return run(easing::bounceIn, t);
    case Ease::OutBounce: return run(easing::bounceOut, t);
    case Ease::InOutBounce: return run(easing::bounceInOut, t);
  }
  // Reached for a value that matches no enumerator, such as a cast integer; it plays as linear, in
  // line with the fallback in easeName.
  return t;
}

std::string_view easeName(Ease ease) {
  // The enumerator's number is the index, so the order must follow the enum exactly: InQuad is 4
  // and names[4] is "InQuad". A curve inserted in one list needs the same place in the other.
  static constexpr std::string_view names[] = {
      "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",  "OutQuad",  "InOutQuad",
      "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart", "InOutQuart", "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",    "OutExpo",      "InOutExpo", "InCirc",  "OutCirc",
      "InOutCirc", "InElastic", "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",
      "InBounce",  "OutBounce", "InOutBounce"};
  // A negative value becomes a huge unsigned one here, so the single upper bound check covers both
  // sides.
  const auto i = static_cast<std::size_t>(ease);
  return i < std::size(names) ? names[i] : "Linear";
}

}  // namespace eng
