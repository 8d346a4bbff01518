#pragma once
// One running animation of the tween library: a duration, an ease, loops and a start delay,
// tagged with a target, with completion and kill callbacks. The library (Tweens) owns every tween
// it starts and steps it once a frame unless the tween is switched to manual updating.
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace eng {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  static constexpr int kInfiniteLoops = -1;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& setEase(Ease ease) { ease_ = ease; return *this; }
  // Cycles to play: 0 and 1 play once, kInfiniteLoops never ends; each cycle restarts from the start.
  Tween& setLoops(int loops) { loops_ = loops; return *this; }
  Tween& setDelay(float seconds) { delay_ = seconds < 0 ? 0 : seconds; return *this; }
  // Relative mode: the end value is added to the value the tween starts from.
  Tween& setRelative(bool on = true) { relative_ = on; return *this; }
  Tween& setTarget(const void* target) { target_ = target; return *this; }
  // Runs once when the last cycle ends; never when the tween is killed before.
  Tween& onComplete(Callback cb) { onComplete_ = std::move(cb); return *this; }
  // Runs once when the tween dies: killed, or ended by itself.
  Tween& onKill(Callback cb) { onKill_ = std::move(cb); return *this; }
  Tween& onUpdate(Callback cb) { onUpdate_ = std::move(cb); return *this; }
  // A manually updated tween is never stepped by the library; only gotoPosition moves it.
  Tween& setManualUpdate(bool on = true) { manual_ = on; return *this; }

  float duration() const { return duration_; }
  Ease ease() const { return ease_; }
  int loops() const { return loops_; }
  float delay() const { return delay_; }
  bool relative() const { return relative_; }
  const void* target() const { return target_; }
  bool manualUpdate() const { return manual_; }
  bool hasKillCallback() const { return static_cast<bool>(onKill_); }

  // Alive: not killed (a completed tween dies at once unless it is inside a sequence).
  bool isActive() const { return !killed_; }
  bool isComplete() const { return completed_; }
  bool isPlaying() const { return playing_ && !killed_; }
  void pause() { playing_ = false; }
  void play() { playing_ = true; }

  // Seconds since the tween was started, its delay included.
  float position() const { return position_; }
  // Delay plus every cycle; a very large number for endless loops.
  float fullDuration() const;
  // Moves the tween to `position` seconds from its start and writes the value there; completes it
  // when that is past its end. `andPlay` also sets it playing.
  void gotoPosition(float position, bool andPlay = false);
  // Kills the tween; with `complete` it first jumps to its end (completion callback included).
  // Killing twice does nothing.
  void kill(bool complete = false);

 protected:
  explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}
  // First move past the delay: capture the start values.
  virtual void startup() {}
  // Writes the value at the eased cycle fraction `k` (0 start, 1 end).
  virtual void apply(float k) = 0;
  // Back to the state before startup, for a sequence that begins a new cycle.
  virtual void rewind();

  float duration_;

 private:
  friend class Tweens;
  friend class Sequence;
  void advance(float dt) { gotoPosition(position_ + dt); }
  int cycles() const { return loops_ == 0 ? 1 : loops_; }

  Ease ease_ = Ease::Linear;
  int loops_ = 0;
  float delay_ = 0;
  bool relative_ = false;
  const void* target_ = nullptr;
  Callback onComplete_, onKill_, onUpdate_;
  bool manual_ = false;
  bool playing_ = true;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool nested_ = false;  // inside a sequence: the sequence owns and steps it
  float position_ = 0;
};

}  // namespace eng
