#pragma once
// Routines: C++20 coroutines resumed once a frame by the engine, after update.
//   co_await eng::nextFrame();          resume on the next frame
//   co_await eng::seconds(2);           scaled game time
//   co_await eng::realSeconds(2);       unscaled time
//   co_await eng::until([&]{ ... });    whenever the condition holds (checked once a frame)
#include <coroutine>
#include <functional>
#include <utility>

namespace eng {

class Routine {
 public:
  struct promise_type {
    std::function<bool()> ready;  // set by the awaiter the routine waits on
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { destroy(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  // Resumes when the awaited condition holds; returns false once finished.
  bool step();

 private:
  void destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

struct WaitCondition {
  std::function<bool()> ready;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) { h.promise().ready = std::move(ready); }
  void await_resume() const {}
};

WaitCondition nextFrame();
WaitCondition seconds(double scaledSeconds);
WaitCondition realSeconds(double unscaledSeconds);
WaitCondition until(std::function<bool()> condition);

}  // namespace eng
