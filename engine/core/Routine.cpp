/*
 * Advances coroutines by polling: each wait helper returns a condition, and step resumes the
 * routine once it holds.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrows to learn the type. Nothing leaves this function, so the routine simply ends and
    // counts as done.
    throw;
  } catch (const std::exception& e) {
    Log::exception(std::string("Routine failed: ") + e.what());
  } catch (...) {
    Log::exception("Routine failed with an unknown exception");
  }
}

bool Routine::step() {
  if (done()) return false;
  auto& p = h_.promise();
  if (p.ready && !p.ready()) return true;
  // Cleared before resuming, because the next co_await stores its own condition during resume.
  p.ready = nullptr;
  h_.resume();
  return !h_.done();
}

WaitCondition nextFrame() {
  const auto frame = Time::frameCount();
  return {[frame] { return Time::frameCount() > frame; }};
}

WaitCondition seconds(double s) {
  // The deadline is fixed when the wait is created.
  const double until = Time::time() + s;
  return {[until] { return Time::time() >= until; }};
}

WaitCondition realSeconds(double s) {
  const double until = Time::unscaledTime() + s;
  return {[until] { return Time::unscaledTime() >= until; }};
}

WaitCondition until(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace eng
