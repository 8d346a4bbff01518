#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace eng {

namespace {
float span(const Tween& t) {
  return t.delay() + t.duration() * static_cast<float>(t.loops() <= 0 ? 1 : t.loops());
}
}  // namespace

Sequence& Sequence::append(const TweenPtr& tween) {
  if (!tween || tween.get() == this) return *this;
  Tweens::adopt(*tween);
  tween->nested_ = true;
  if (tween->loops_ < 0) tween->loops_ = 1;
  items_.push_back({duration_, tween, nullptr, false});
  duration_ += span(*tween);
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  if (seconds > 0) duration_ += seconds;
  return *this;
}

Sequence& Sequence::appendCallback(Callback callback) {
  items_.push_back({duration_, nullptr, std::move(callback), false});
  return *this;
}

void Sequence::apply(float k) {
  // k is linear (a sequence keeps the Linear ease): the local time within the current cycle.
  const float local = k * duration_;
  if (local < lastLocal_) {
    // A new cycle: finish what the last one left, then play again from the start.
    for (auto& item : items_) {
      if (item.tween && !item.tween->isComplete()) item.tween->gotoPosition(span(*item.tween) + 1);
      if (item.callback && !item.fired) item.callback();
    }
    for (auto& item : items_) {
      item.fired = false;
      if (item.tween) item.tween->rewind();
    }
  }
  lastLocal_ = local;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    if (item.at > local) break;
    if (item.tween) {
      if (!item.tween->isComplete()) item.tween->gotoPosition(std::max(0.0f, local - item.at));
    } else if (!item.fired) {
      item.fired = true;
      if (item.callback) {
        auto cb = item.callback;  // the callback may kill this sequence
        cb();
      }
    }
    if (!isActive()) return;
  }
}

void Sequence::rewind() {
  Tween::rewind();
  lastLocal_ = 0;
  for (auto& item : items_) {
    item.fired = false;
    if (item.tween) item.tween->rewind();
  }
}

}  // namespace eng
