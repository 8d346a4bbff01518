/*
 * Holds one process-wide list of tweens and one random generator behind static functions. The
 * factories append to the list, and update() steps what is playing and then erases the dead.
 * Killing a tween, or moving it into a sequence, just sets a flag on it; the entry usually stays
 * listed until the next update(), so code that walks the list must test those flags.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

struct State {
  std::vector<TweenPtr> running;
  std::mt19937 random{0x5eed};
  bool hookAdded = false;
};

// The reset hook is registered on first use and, as reset() leaves hookAdded set, once per
// process.
State& state() {
  static State s;
  if (!s.hookAdded) {
    s.hookAdded = true;
    Engine::addResetHook([] { Tweens::reset(); });
  }
  return s;
}

// The list shares ownership, so a tween plays on even when the caller drops the returned pointer.
template <class T, class... A> std::shared_ptr<T> make(A&&... args) {
  auto t = std::make_shared<T>(std::forward<A>(args)...);
  state().running.push_back(t);
  return t;
}

}  // namespace

void Tweens::install(Engine& engine) {
  // Touching the state here registers the reset hook even if no tween is ever made.
  state();
  engine.addSystem(FrameStage::Animation, [] { update(Time::deltaTime()); });
}

std::shared_ptr<FloatTween> Tweens::To(FloatTween::Getter get, FloatTween::Setter set, float end, float duration) {
  return make<FloatTween>(std::move(get), std::move(set), end, duration);
}
std::shared_ptr<Int64Tween> Tweens::To(Int64Tween::Getter get, Int64Tween::Setter set, std::int64_t end,
                                       float duration) {
  return make<Int64Tween>(std::move(get), std::move(set), end, duration);
}
std::shared_ptr<Vec2Tween> Tweens::To(Vec2Tween::Getter get, Vec2Tween::Setter set, Vec2 end, float duration) {
  return make<Vec2Tween>(std::move(get), std::move(set), end, duration);
}
std::shared_ptr<Vec3Tween> Tweens::To(Vec3Tween::Getter get, Vec3Tween::Setter set, Vec3 end, float duration) {
  return make<Vec3Tween>(std::move(get), std::move(set), end, duration);
}
std::shared_ptr<ShakeTween> Tweens::Shake(ShakeTween::Getter get, ShakeTween::Setter set, float duration,
                                          Vec3 strength, int vibrato, float randomness, bool fadeOut,
                                          bool planeOnly) {
  return make<ShakeTween>(std::move(get), std::move(set), duration, strength, vibrato, randomness, fadeOut,
                          planeOnly);
}
std::shared_ptr<PathTween> Tweens::Path(PathTween::Getter get, PathTween::Setter set, std::vector<Vec3> waypoints,
                                        float duration, PathType type, PathMode mode, int subdivisions) {
  return make<PathTween>(std::move(get), std::move(set), std::move(waypoints), duration, type, mode, subdivisions);
}
std::shared_ptr<Sequence> Tweens::NewSequence() { return make<Sequence>(); }

void Tweens::add(const TweenPtr& tween) { state().running.push_back(tween); }

void Tweens::adopt(Tween& tween) {
  // Marked nested, the library skips it and drops it at the next step.
  tween.nested_ = true;
}

void Tweens::update(float dt) {
  auto& list = state().running;
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Fetched by index each time, because a callback that starts a tween can reallocate the
    // vector.
    Tween* t = list[i].get();
    if (t->killed_ || t->nested_ || t->manual_ || !t->playing_) continue;
    t->advance(dt);
  }
  // Erasing waits until the loop is over so the indices hold. Paused and manual tweens match
  // neither flag and stay.
  std::erase_if(list, [](const TweenPtr& t) { return t->killed_ || t->nested_; });
}

// Untagged tweens have a null target, so passing null kills those.
int Tweens::killByTarget(const void* target, bool complete) {
  int n = 0;
  // Kill callbacks may start or kill other tweens: walk a copy.
  const std::vector<TweenPtr> copy = state().running;
  // The flags are read at each turn, so a tween killed by an earlier one's callback is neither
  // killed again nor counted.
  for (const auto& t : copy)
    if (!t->killed_ && !t->nested_ && t->target_ == target) {
      t->kill(complete);
      ++n;
    }
  return n;
}

int Tweens::countByTarget(const void* target) {
  int n = 0;
  for (const auto& t : state().running)
    if (!t->killed_ && !t->nested_ && t->target_ == target) ++n;
  return n;
}

void Tweens::killAll(bool complete) {
  // Tweens inside a sequence are skipped below; they stop because their sequence is no longer
  // stepped.
  const std::vector<TweenPtr> copy = state().running;
  for (const auto& t : copy)
    if (!t->nested_) t->kill(complete);
  state().running.clear();
}

// Counts by walking, since the list's size would include tweens already flagged dead or nested.
std::size_t Tweens::activeCount() {
  std::size_t n = 0;
  for (const auto& t : state().running)
    if (!t->killed_ && !t->nested_) ++n;
  return n;
}

std::mt19937& Tweens::random() { return state().random; }
// Affects shakes that have yet to start; those already running keep the offsets they drew.
void Tweens::setSeed(std::uint32_t seed) { state().random.seed(seed); }

void Tweens::reset() {
  auto& s = state();
  // Drop without callbacks: the objects they would touch belong to the engine being torn down.
  for (auto& t : s.running) {
    t->onKill_ = nullptr;
    t->onComplete_ = nullptr;
    // Pointers held elsewhere now see an inactive tween, and gotoPosition() returns at once, so
    // the update callback needs no clearing.
    t->killed_ = true;
  }
  s.running.clear();
  // The same seed as in State, so shakes after a reset repeat those of a fresh run.
  s.random.seed(0x5eed);
}

}  // namespace eng
