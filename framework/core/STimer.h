#pragma once
// Callbacks after an interval, once or repeatedly, optionally under a string key through which a
// timer can be reset, paused, resumed, queried or removed. Advanced by its owner once a frame.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class STimer {
 public:
  using Callback = std::function<void()>;

  STimer() = default;
  STimer(const STimer&) = delete;
  STimer& operator=(const STimer&) = delete;

  // Creates a timer, or resets the live timer of `key` in its place in the list (its pause state
  // is kept). A `runCount` of 0 or less repeats until removed. A timer created while the timer is
  // stepping waits, and is first stepped on the next frame.
  void SetTimer(float interval, Callback callback, std::optional<std::string_view> key = std::nullopt,
                int runCount = 1);
  // A key without a timer: nothing.
  void RemoveTimer(std::string_view key);
  // Pausing keeps the accumulated time.
  void PauseTimerByKey(std::string_view key);
  void ResumeTimerByKey(std::string_view key);
  // Restarts the accumulated time from 0.
  void ReClock(std::string_view key);
  // Replaces the interval, keeping the accumulated time.
  void SetInterval(std::string_view key, float interval);
  void SetPassTime(std::string_view key, float passTime);
  // 0 when no timer has the key.
  float GetPassTime(std::string_view key) const;
  // Interval minus accumulated time; 0 when no timer has the key.
  float GetLeftTime(std::string_view key) const;
  // Makes the timer fire on the next step.
  void CallTimer(std::string_view key);
  // Firings so far; 0 when no timer has the key.
  int GetRunIndex(std::string_view key) const;
  // Always false for keyless timers.
  bool HasTimer(std::string_view key) const;
  // Removes every linked timer; timers still waiting to be linked are left alone.
  void Clear();
  // Number of linked timers.
  int Count() const { return _count; }

  // The frame step: advances every live timer by `delta` seconds. A timer fires at most once per
  // step; time beyond one interval carries into the next steps. An interval of 0 fires from the
  // timer's second step on.
  void Update(float delta);

 private:
  struct TimerNode {
    TimerNode* _next = nullptr;
    TimerNode* _prev = nullptr;
    float _interval = 0;
    float _passTime = 0;
    std::optional<std::string> _key;
    int _runIndex = 0;
    int _runCount = 1;
    // Shared so that a firing keeps its callback alive while the callback resets its own timer.
    std::shared_ptr<const Callback> _listener;
    bool _disposed = false;
    bool _running = true;
    bool _tagToAdd = false;
  };

  TimerNode* find(std::string_view key) const;
  TimerNode* newNode();
  void link(TimerNode* node);
  void removeNode(TimerNode* node);
  void retire(TimerNode* node);
  void stepNode(TimerNode* node, float delta);

  bool _isLocked = false;
  TimerNode* _head = nullptr;
  TimerNode* _tail = nullptr;
  std::map<std::string, TimerNode*, std::less<>> _timers;
  std::vector<TimerNode*> _delayAddList;
  int _count = 0;

  // Node pool: every node ever made, the free ones, and those disposed during a walk (still
  // reachable by it, so they are freed only when the walk is over).
  std::vector<std::unique_ptr<TimerNode>> _nodes;
  std::vector<TimerNode*> _free;
  std::vector<TimerNode*> _retired;
};
