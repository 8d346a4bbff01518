#pragma once
// A small multicast event for the game's managers (`GameManager.OnSave`, `OnObjectBuy`, ...).
// Handlers run in the order added; a handler added while the event runs is first called on the
// next raise, and one removed is not called again, not even later in the same raise.
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for remove(); the id is never 0.
  int add(Handler h) {
    handlers_.push_back({++next_, std::move(h)});
    return next_;
  }
  int operator+=(Handler h) { return add(std::move(h)); }
  void remove(int id) {
    for (auto& e : handlers_)
      if (e.id == id) e.fn = nullptr;
    settle();
  }
  void clear() {
    for (auto& e : handlers_) e.fn = nullptr;
    settle();
  }
  bool empty() const {
    for (auto& e : handlers_)
      if (e.fn) return false;
    return true;
  }
  void operator()(Args... args) { raise(args...); }
  void raise(Args... args) {
    ++depth_;
    const std::size_t n = handlers_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (handlers_[i].fn) {
        auto fn = handlers_[i].fn;  // the handler may remove itself
        fn(args...);
      }
    }
    if (--depth_ == 0 && dirty_) compact();
  }

 private:
  struct Entry {
    int id;
    Handler fn;
  };
  // Outside a raise removed slots go at once, so a rarely raised event does not grow.
  void settle() {
    dirty_ = true;
    if (depth_ == 0) compact();
  }
  void compact() {
    std::erase_if(handlers_, [](const Entry& e) { return !e.fn; });
    dirty_ = false;
  }
  std::vector<Entry> handlers_;
  int next_ = 0;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace eng
