#pragma once
// Events of the packaged UI: a listener holds handlers by key, so adding the same handler key
// twice leaves one registration; the context names the sender and carries touch data.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace eng::pkgui {

class UIObject;

struct UIEventContext {
  UIObject* sender = nullptr;
  int touchId = -1;
  Vec2 position{};  // touch point in global (root) coordinates, y down
  bool propagationStopped = false;
  void StopPropagation() { propagationStopped = true; }
};

class UIEventListener {
 public:
  using Handler = std::function<void(UIEventContext&)>;

  // A handler under a key already present replaces nothing and is not added again.
  void Add(const void* key, Handler handler);
  // Adds a handler of its own (a fresh key each time); returns the key for Remove.
  const void* Add(Handler handler);
  void Remove(const void* key);
  bool Has(const void* key) const;
  bool isEmpty() const;
  std::size_t count() const;
  void Clear() { handlers_.clear(); }
  // Calls the handlers in the order added; one removed meanwhile is not called.
  void Call(UIEventContext& context);

 private:
  struct Entry {
    const void* key;
    Handler fn;
    bool live;
  };
  std::vector<Entry> handlers_;
  int calling_ = 0;
  std::vector<std::unique_ptr<char>> ownKeys_;
};

}  // namespace eng::pkgui
