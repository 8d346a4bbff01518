#pragma once
// Raises events on two owner-keyed listener lists: one of parameterless listeners and one of
// listeners that take the event's argument array.
#include <any>
#include <functional>
#include <vector>

#include "framework/core/ISRemoveAbleContainer.h"
#include "framework/core/SLockList.h"

template <class TEventType>
class SEventDispatch : public ISRemoveAbleContainer {
 public:
  using Action = std::function<void()>;
  using ArgsAction = std::function<void(const std::vector<std::any>&)>;

  SLockList<TEventType, Action> items;
  SLockList<TEventType, ArgsAction> itemsArgs;

  // Removes the owner from both lists.
  void Remove(const void* objKey) override {
    items.Remove(objKey);
    itemsArgs.Remove(objKey);
  }
  virtual void Add(const void* objKey, TEventType eventType, Action callback) {
    items.Add(objKey, eventType, std::move(callback));
  }
  virtual void Add(const void* objKey, TEventType eventType, ArgsAction callback) {
    itemsArgs.Add(objKey, eventType, std::move(callback));
  }

  // With a non-empty argument array only the argument listeners of the event are called;
  // otherwise only its parameterless listeners. Registration order; a listener's exception ends
  // the emit and reaches the caller.
  void EmitEvent(TEventType eventType, const std::vector<std::any>& args = {}) {
    if (!args.empty()) {
      for (const ArgsAction& callback : itemsArgs[eventType]) callback(args);
      return;
    }
    for (const Action& callback : items[eventType]) callback();
  }
};
