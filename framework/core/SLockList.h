#pragma once
// Listeners per event, each registered under an owner key so that an owner drops all of its
// listeners in one call. Walking an event's listeners locks that event's list: listeners removed
// during the walk are passed over, listeners added during it are reached.
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

template <class TEventType, class TAction>
class SLockList {
 public:
  struct EventNode {
    // A removed node keeps its `next` (and keeps it alive) so that a walk standing on it goes on.
    std::shared_ptr<EventNode> next;
    EventNode* prev = nullptr;
    TEventType eventType{};
    TAction callback{};
    const void* objKey = nullptr;

    EventNode() = default;
    EventNode(const EventNode&) = delete;
    EventNode& operator=(const EventNode&) = delete;
    // Releases a long chain of nodes without one nested destructor call per node.
    ~EventNode() {
      std::shared_ptr<EventNode> n = std::move(next);
      while (n && n.use_count() == 1) n = std::move(n->next);
    }
  };

  struct EventLinkList {
    std::shared_ptr<EventNode> head;
    EventNode* tail = nullptr;
    int count = 0;
    bool isLock = false;
  };

  // Enumerator over one event's listeners. Creating it locks the list; running past the end
  // unlocks it (ending early does not). Use as a range: `for (const auto& cb : list[ev])`.
  class IterList {
   public:
    explicit IterList(std::shared_ptr<EventLinkList> owner) : _owner(std::move(owner)) {
      _owner->isLock = true;
      _node = _owner->head;
    }

    // Advances to the next listener that is still registered; false (and unlocked) at the end.
    bool MoveNext() {
      // A listener appended after the walk passed the then-last node is still reached.
      if (!_node && _last) _node = _last->next;
      while (_node && !_node->callback) {
        _last = _node;
        _node = _node->next;
      }
      if (!_node) {
        _owner->isLock = false;
        _done = true;
        return false;
      }
      _current = _node->callback;
      _last = _node;
      _node = _node->next;
      return true;
    }
    // A copy: the listener may remove itself while it runs.
    const TAction& Current() const { return _current; }

    class iterator {
     public:
      explicit iterator(IterList* list) : list_(list) {}
      const TAction& operator*() const { return list_->_current; }
      iterator& operator++() {
        list_->MoveNext();
        return *this;
      }
      bool operator==(std::default_sentinel_t) const { return list_->_done; }

     private:
      IterList* list_;
    };
    iterator begin() {
      MoveNext();
      return iterator(this);
    }
    std::default_sentinel_t end() { return {}; }

   private:
    std::shared_ptr<EventLinkList> _owner;
    std::shared_ptr<EventNode> _node;
    std::shared_ptr<EventNode> _last;  // the node visited last
    TAction _current{};
    bool _done = false;
  };

  SLockList() = default;
  SLockList(const SLockList&) = delete;
  SLockList& operator=(const SLockList&) = delete;

  // Registers a listener at the end of the event's list. The same callback may be registered
  // more than once; each registration is a listener of its own.
  void Add(const void* objKey, TEventType eventType, TAction callback) {
    const int slot = slotFor(eventType, true);
    if (slot < 0) {
      eng::Log::error("SLockList: an event with a negative number cannot be registered (" +
                      std::to_string(slot) + ")");
      return;
    }
    if (static_cast<int>(_callbackLinkList.size()) < slot + 1) _callbackLinkList.resize(slot + 1);
    auto& list = _callbackLinkList[slot];
    if (!list) list = std::make_shared<EventLinkList>();

    auto node = std::make_shared<EventNode>();
    node->callback = std::move(callback);
    node->objKey = objKey;
    node->eventType = eventType;
    node->prev = list->tail;
    if (list->tail)
      list->tail->next = node;
    else
      list->head = node;
    list->tail = node.get();
    ++list->count;
    _items[objKey].push_back(std::move(node));
  }

  // Drops every listener of the owner; an owner that never registered: nothing.
  void Remove(const void* objKey) {
    auto it = _items.find(objKey);
    if (it == _items.end()) return;
    std::vector<std::shared_ptr<EventNode>> nodes = std::move(it->second);
    _items.erase(it);
    for (auto& node : nodes) {
      unlink(*node);
      node->objKey = nullptr;
      node->callback = TAction{};
    }
  }

  // The listeners of an event, in registration order (locks the event's list while walked).
  IterList operator[](TEventType eventType) {
    const int slot = slotFor(eventType, false);
    if (slot < 0 || slot >= static_cast<int>(_callbackLinkList.size()) || !_callbackLinkList[slot])
      return IterList(std::make_shared<EventLinkList>());
    return IterList(_callbackLinkList[slot]);
  }

  // Calls `action(listener)` for each listener of the event; while the event's list is being
  // walked the call is queued and runs after the next unlocked call.
  void Call(TEventType eventType, std::function<void(const TAction&)> action) {
    const int slot = slotFor(eventType, false);
    if (slot < 0 || slot >= static_cast<int>(_callbackLinkList.size())) return;
    std::shared_ptr<EventLinkList> list = _callbackLinkList[slot];
    if (!list) return;
    if (list->isLock) {
      _delayEventList.push_back({eventType, std::move(action)});
      return;
    }
    list->isLock = true;
    std::shared_ptr<EventNode> node = list->head;
    while (node) {
      std::shared_ptr<EventNode> next = node->next;
      if (node->callback) {
        TAction callback = node->callback;
        action(callback);
      }
      node = std::move(next);
    }
    list->isLock = false;
    // Only the calls queued so far: a call whose list is still locked queues itself again and
    // waits for a later drain instead of spinning here.
    std::deque<DelayEventNode> queued;
    queued.swap(_delayEventList);
    while (!queued.empty()) {
      DelayEventNode next = std::move(queued.front());
      queued.pop_front();
      Call(next.eventType, std::move(next.action));
    }
  }

 private:
  struct DelayEventNode {
    TEventType eventType;
    std::function<void(const TAction&)> action;
  };

  // Enumerations and integers use their value. Other event types get a dense number on first
  // registration (numbering by hash code could ask for billions of empty lists).
  int slotFor(const TEventType& eventType, bool create) {
    if constexpr (std::is_enum_v<TEventType> || std::is_integral_v<TEventType>) {
      (void)create;
      return static_cast<int>(eventType);
    } else {
      auto it = _objectSlots.find(eventType);
      if (it != _objectSlots.end()) return it->second;
      if (!create) return -1;
      const int slot = static_cast<int>(_objectSlots.size());
      _objectSlots.emplace(eventType, slot);
      return slot;
    }
  }

  void unlink(EventNode& node) {
    const int slot = slotFor(node.eventType, false);
    if (slot < 0 || slot >= static_cast<int>(_callbackLinkList.size())) return;
    EventLinkList& list = *_callbackLinkList[slot];
    // The node's own links stay as they are: a walk standing on it continues past it.
    if (node.prev)
      node.prev->next = node.next;
    else
      list.head = node.next;
    if (node.next)
      node.next->prev = node.prev;
    else
      list.tail = node.prev;
    --list.count;
  }

  struct NoSlots {};
  using ObjectSlots = std::conditional_t<std::is_enum_v<TEventType> || std::is_integral_v<TEventType>,
                                         NoSlots, std::unordered_map<TEventType, int>>;

  std::vector<std::shared_ptr<EventLinkList>> _callbackLinkList;
  std::unordered_map<const void*, std::vector<std::shared_ptr<EventNode>>> _items;
  std::deque<DelayEventNode> _delayEventList;
  [[no_unique_address]] ObjectSlots _objectSlots;
};
