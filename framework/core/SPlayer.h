#pragma once
#include "engine/core/Event.h"
// The persistent player object: holds the global timer and the player event list, runs the
// framework's one-time start-up, drives the timer, the game clock and the settings store each
// frame, reacts to resume and quit, and is the game clock's time source.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/core/SEventDispatch.h"
#include "framework/core/SManager.h"
#include "framework/core/STimer.h"

class SPlayer : public SManager<SPlayer> {
 public:
  enum class EventType { OnGameInitFinish = 0, OnIAPInitFinish = 1, OnGetShopConfigFinish = 2, OnGetGuideConfigFinish = 3 };

  // The player events, with registrations that run the callback at once (and do not store it)
  // when the state is already reached.
  class Listener : public SEventDispatch<EventType> {
   public:
    void OnGameInitFinish(const void* objKey, Action callback);
    void OnIAPInitFinish(const void* objKey, Action callback);
    void OnGetShopConfigFinish(const void* objKey, Action callback);
  };

  using UpdateCallback = std::function<void()>;

  // What the layers above supply; the framework cannot name them. Unset entries are skipped.
  struct Hooks {
    std::function<void()> sdkGameInit;                // the SDK's start-up
    std::function<bool()> hadInitNtpTime;             // the SDK knows the server time
    std::function<std::int64_t()> currentNtpTime;     // server time in milliseconds
    std::function<bool()> iapInitialised;             // store purchasing is ready
    std::function<bool()> shopConfigInit;             // the cached shop configuration is built
  };
  static Hooks& hooks();
  // Raised once, inside the one-time start-up: the layers above create their managers here.
  static eng::Event<>& initialised();

  static STimer& timer();
  static Listener& listener();
  static inline bool useNetworkTime = true;
  static inline bool IsEmptyPackage = false;
  static inline UpdateCallback s_updateCallback;  // nothing sets or calls it

  SPlayer();

  // One-time start-up; later calls return at once.
  void CheckInit();
  bool isInit() const { return _isInit; }
  bool isGameInitFinish() const { return _isGameInitFinish; }

  // Frame step, only after CheckInit: timer (unscaled time), game clock, settings store.
  void update() override;
  // Resume forces the pending option saves and asks for the time again; pause does nothing.
  void onApplicationPause(bool paused) override;
  // Saves every dirty option.
  void onApplicationQuit() override;

  virtual void OnGameInitFinish();
  // Answers inside the call: the SDK's server time in whole seconds, or 0 when it has none.
  // Does nothing while useNetworkTime is off.
  virtual void RequestServerTime();
  virtual void ResponseServerTime(std::int64_t time);

  static void RemoveAllListener(const void* objKey) { listener().Remove(objKey); }

  // Asks the sites of the time list for their "Date" header, one after the other, until one
  // answers; nothing in the game starts it.
  void StartSendTimeRequest();
  // The sites in order of trial; the one that answered moves to the front.
  std::vector<std::string>& timeUrlList() { return _timeUrlList; }
  bool isRequesting() const { return _isRequesting; }

 private:
  eng::Routine RequestWebTime();

  bool _isInit = false;
  bool _isGameInitFinish = false;
  std::vector<std::string> _timeUrlList;
  bool _isRequesting = false;
};
