#pragma once
// The Event Queue between threads and the game: any thread posts a step; the frame runs the
// steps in posting order at its start. Steps posted while the queue drains wait for the next frame.
#include <deque>
#include <functional>
#include <mutex>

namespace eng {

class MainThreadQueue {
 public:
  using Step = std::function<void()>;

  static void post(Step step);
  static void drain();   // engine only: once a frame
  static std::size_t pending();
  static void clear();

 private:
  static std::mutex& mutex();
  static std::deque<Step>& steps();
};

}  // namespace eng
