/*
 * Passes steps between threads through one mutex-guarded deque.
 */
#include "engine/core/MainThreadQueue.h"

namespace eng {

std::mutex& MainThreadQueue::mutex() {
  static std::mutex m;
  return m;
}

std::deque<MainThreadQueue::Step>& MainThreadQueue::steps() {
  static std::deque<Step> s;
  return s;
}

void MainThreadQueue::post(Step step) {
  std::lock_guard lock(mutex());
  steps().push_back(std::move(step));
}

void MainThreadQueue::drain() {
  std::deque<Step> batch;
  {
    std::lock_guard lock(mutex());
    // Emptying the queue in one swap lets the steps run without the lock, so a step may call post
    // itself without deadlock.
    batch.swap(steps());
  }
  for (auto& step : batch) step();
}

std::size_t MainThreadQueue::pending() {
  std::lock_guard lock(mutex());
  return steps().size();
}

void MainThreadQueue::clear() {
  std::lock_guard lock(mutex());
  steps().clear();
}

}  // namespace eng
