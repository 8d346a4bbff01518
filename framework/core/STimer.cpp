/*
 * Linked timers form a doubly linked list that Update walks from head to tail, while `_timers`
 * maps keys to their nodes, linked or still waiting. Callbacks run inside that walk and may call
 * back into this class, so `_isLocked` marks its duration. Meanwhile new nodes gather in
 * `_delayAddList` and disposed ones in `_retired`, and both lists are settled when the walk ends.
 */
#include "framework/core/STimer.h"

STimer::TimerNode* STimer::find(std::string_view key) const {
  auto it = _timers.find(key);
  return it == _timers.end() ? nullptr : it->second;
}

STimer::TimerNode* STimer::newNode() {
  // The reused node is overwritten with a default one, so no key, pause state or link of its
  // former timer survives.
  if (!_free.empty()) {
    TimerNode* node = _free.back();
    _free.pop_back();
    *node = TimerNode{};
    return node;
  }
  _nodes.push_back(std::make_unique<TimerNode>());
  return _nodes.back().get();
}

void STimer::link(TimerNode* node) {
  node->_prev = _tail;
  node->_next = nullptr;
  if (_tail)
    _tail->_next = node;
  else
    _head = node;
  _tail = node;
  ++_count;
}

// A disposed node goes back to the pool at once outside a walk; during a walk the walk may still
// pass through it, so it waits for the walk's end.
void STimer::retire(TimerNode* node) {
  if (_isLocked)
    _retired.push_back(node);
  else
    _free.push_back(node);
}

// The key is entered at once even when linking has to wait, so a callback can query, reset or
// remove a timer it has just created. Resetting a waiting timer reuses its node without queueing
// it twice.
void STimer::SetTimer(float interval, Callback callback, std::optional<std::string_view> key,
                      int runCount) {
  TimerNode* node = key ? find(*key) : nullptr;
  if (!node) {
    node = newNode();
    if (key) {
      node->_key = std::string(*key);
      _timers.insert_or_assign(std::string(*key), node);
    }
    if (_isLocked) {
      node->_tagToAdd = true;
      _delayAddList.push_back(node);
    } else {
      link(node);
    }
  }
  node->_listener = std::make_shared<const Callback>(std::move(callback));
  node->_disposed = false;
  node->_interval = interval;
  node->_runIndex = 0;
  node->_runCount = runCount;
  // A repeating timer reset from its own callback also loses its carried-over time, because
  // stepNode subtracts the interval before calling.
  node->_passTime = 0;
}

// For linked nodes only, since it lowers `_count`, which a waiting node has not yet raised.
void STimer::removeNode(TimerNode* node) {
  if (node->_disposed) return;
  node->_tagToAdd = false;
  if (node->_prev)
    node->_prev->_next = node->_next;
  else if (_head == node)
    _head = node->_next;
  if (node->_next)
    node->_next->_prev = node->_prev;
  else if (_tail == node)
    _tail = node->_prev;
  if (node->_key) {
    // Only this node's own entry: a newer timer may hold the key by now.
    auto it = _timers.find(*node->_key);
    if (it != _timers.end() && it->second == node) _timers.erase(it);
  }
  node->_listener.reset();
  node->_disposed = true;
  --_count;
  // During a walk the node keeps its links, because Update still reads `_next` from it to go on.
  if (!_isLocked) node->_next = node->_prev = nullptr;
  retire(node);
}

void STimer::RemoveTimer(std::string_view key) {
  TimerNode* node = find(key);
  if (!node) return;
  // A sole linked node has no neighbours but is both head and tail; a waiting node is neither.
  if (node->_prev || node->_next || _head == node || _tail == node) {
    removeNode(node);
    return;
  }
  // Still waiting to be linked after the walk: it never will be.
  _timers.erase(_timers.find(key));
  node->_tagToAdd = false;
  node->_disposed = true;
  node->_listener.reset();
  retire(node);
}

void STimer::PauseTimerByKey(std::string_view key) {
  if (TimerNode* node = find(key)) node->_running = false;
}

void STimer::ResumeTimerByKey(std::string_view key) {
  if (TimerNode* node = find(key)) node->_running = true;
}

void STimer::ReClock(std::string_view key) {
  if (TimerNode* node = find(key)) node->_passTime = 0;
}

// With 5 seconds accumulated, a new interval of 2 and steps of 0.1, the timer fires on the next
// two steps (5.1 leaves 3.1, 3.2 leaves 1.2) and then waits normally.
void STimer::SetInterval(std::string_view key, float interval) {
  if (TimerNode* node = find(key)) node->_interval = interval;
}

void STimer::SetPassTime(std::string_view key, float passTime) {
  if (TimerNode* node = find(key)) node->_passTime = passTime;
}

float STimer::GetPassTime(std::string_view key) const {
  const TimerNode* node = find(key);
  return node ? node->_passTime : 0.0f;
}

float STimer::GetLeftTime(std::string_view key) const {
  const TimerNode* node = find(key);
  return node ? node->_interval - node->_passTime : 0.0f;
}

void STimer::CallTimer(std::string_view key) {
  if (TimerNode* node = find(key)) node->_passTime = node->_interval;
}

int STimer::GetRunIndex(std::string_view key) const {
  const TimerNode* node = find(key);
  return node ? node->_runIndex : 0;
}

bool STimer::HasTimer(std::string_view key) const {
  const TimerNode* node = find(key);
  return node && !node->_disposed;
}

// Cutting the links also stops a walk in progress from calling any further timer of the cleared
// list.
void STimer::Clear() {
  TimerNode* node = _head;
  while (node) {
    TimerNode* next = node->_next;
    node->_disposed = true;
    node->_listener.reset();
    node->_next = node->_prev = nullptr;
    retire(node);
    node = next;
  }
  _head = _tail = nullptr;
  _count = 0;
  _timers.clear();
}

void STimer::stepNode(TimerNode* node, float delta) {
  if (!node->_running || node->_disposed) return;
  const float old = node->_passTime;
  node->_passTime = old + delta;
  // Interval 1, 0.75 accumulated and a step of 0.5 give 1.25: it fires and 0.25 stays. With
  // interval 0 the first step has `old` at 0 and does not fire.
  if (!(node->_interval <= node->_passTime && (node->_interval > 0 || old > 0))) return;
  std::shared_ptr<const Callback> listener = node->_listener;
  node->_passTime -= node->_interval;
  ++node->_runIndex;
  // The last run removes the timer before its callback, so the callback can set a new timer under
  // the same key. The local `listener` keeps the function alive after removal.
  if (node->_runCount > 0 && node->_runIndex >= node->_runCount) removeNode(node);
  if (listener && *listener) (*listener)();
}

void STimer::Update(float delta) {
  if (_count <= 0) return;
  _isLocked = true;
  TimerNode* node = _head;
  while (node) {
    stepNode(node, delta);
    // Read after the step, because the callback may have changed the list.
    TimerNode* next = node->_next;
    if (node->_disposed) node->_next = node->_prev = nullptr;
    node = next;
  }
  _isLocked = false;
  // Timers removed while waiting are recognised by their flags. This must precede the return of
  // retired nodes to the pool, where reuse would reset those flags.
  for (TimerNode* waiting : _delayAddList) {
    if (!waiting->_disposed && waiting->_tagToAdd) {
      waiting->_tagToAdd = false;
      link(waiting);
    }
  }
  _delayAddList.clear();
  _free.insert(_free.end(), _retired.begin(), _retired.end());
  _retired.clear();
}
