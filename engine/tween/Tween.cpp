#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

namespace eng {

float Tween::fullDuration() const {
  if (loops_ < 0) return std::numeric_limits<float>::max();
  return delay_ + duration_ * static_cast<float>(cycles());
}

void Tween::gotoPosition(float position, bool andPlay) {
  if (killed_) return;
  if (andPlay) playing_ = true;
  position_ = position < 0 ? 0 : position;
  if (position_ < delay_ && !completed_) return;  // still waiting: nothing is written
  if (!started_) {
    started_ = true;
    startup();
  }
  const float t = position_ - delay_;
  bool done = false;
  float k;
  if (duration_ <= 0) {
    k = 1;
    done = true;
  } else if (loops_ >= 0 && t >= duration_ * static_cast<float>(cycles())) {
    k = 1;
    done = true;
  } else {
    const float cycleT = std::fmod(t, duration_);
    k = cycleT / duration_;
  }
  apply(evaluateEase(ease_, k));
  if (onUpdate_) onUpdate_();
  if (done && !completed_ && !killed_) {
    completed_ = true;
    if (onComplete_) {
      auto cb = onComplete_;  // the callback may replace itself
      cb();
    }
    if (!nested_) kill();
  }
}

void Tween::kill(bool complete) {
  if (killed_) return;
  if (complete && !completed_) {
    if (loops_ >= 0) {
      gotoPosition(fullDuration());
      if (killed_) return;  // completion killed it already
    } else {
      // Endless loops have no end of their own: write the end value and complete here.
      if (!started_) {
        started_ = true;
        startup();
      }
      apply(1);
      completed_ = true;
      if (onComplete_) {
        auto cb = onComplete_;
        cb();
      }
    }
  }
  killed_ = true;
  playing_ = false;
  if (onKill_) {
    auto cb = std::move(onKill_);
    onKill_ = nullptr;
    cb();
  }
}

void Tween::rewind() {
  // The start values stay: every cycle of a sequence plays from the same values.
  completed_ = false;
  position_ = 0;
}

}  // namespace eng
