#pragma once
// Base of game-logic presenters: a priority, a frame step, a second tick and hooks for waking,
// initialising, day changes, offline time and the main scene, with tagged logging. Nothing in this
// build derives from it or drives it.
#include <cstdint>
#include <string>

#include "framework/util/Util.h"

class SPresenter {
 public:
  virtual ~SPresenter() = default;

  virtual int Priority() { return 0; }
  virtual void Update(float dt) { (void)dt; }
  virtual void OnSecondTick() {}
  virtual std::string logTag() const { return _logTag; }
  void setLogTag(std::string tag) { _logTag = std::move(tag); }
  virtual void OnAwake() {}
  virtual void OnInit() = 0;
  virtual void OnNewDay() {}
  virtual void OnOfflineTimeTick(std::int64_t offlineTime) { (void)offlineTime; }
  virtual void OnEnter() {}
  virtual void OnEnterMainScene() {}
  virtual void OnExitMainScene() {}

  // "logTag->v1, v2".
  template <class... V> std::string ToLogMessage(const V&... value) const { return Util::ToLogMessage(logTag(), value...); }
  // The message above handed to Util::LogDebug as its tag, with no further values.
  template <class... V> void LogDebug(const V&... value) const { Util::LogDebug(ToLogMessage(value...)); }

 private:
  std::string _logTag = "Presenter";
};
