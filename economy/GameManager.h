#pragma once
// The save cycle: fires OnSave every 29 s of scaled time (first after 19 s), at pause and at
// quit; fires OnClaim for a prestige reset; keeps the play-time counters; and on the first frame
// and every resume hands the time away since the last stored moment to offline progress.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GameManager : public eng::Component {
 public:
  static inline GameManager* Instance = nullptr;
  // This scene load follows a claim; true until the end of the manager's first frame.
  static inline bool isAfterClaim = false;
  // Blocks triggerOnSave while set; nothing sets it.
  static inline bool reset = false;
  static inline float onlineTime = 0;
  static inline float activeTime = 0;
  static constexpr int SAVE_INTERVAL = 29;

  float afkBuf = 0;    // seconds since the last input
  float saveBuf = 10;  // so the first autosave comes after 19 s
  std::string timeKey = "lastTime";
  std::string onlineTimeKey = "onlineTimeKey";
  std::string activeTimeKey = "active_time_key";
  std::string afterClaimKey = "after_claim";
  bool firstUpdate = true;

  // Listeners run in the order they subscribed (the scene's start order).
  eng::Event<> OnSave;
  eng::Event<> OnClaim;
  eng::Event<> OnReset;
  // The seconds since the stored moment, raised by load (first frame, every resume) when a moment
  // is stored; offline progress listens. Negative when the device clock was set back.
  eng::Event<double> OnAway;

  // Fires OnSave when it has listeners and `reset` is not set, and restarts the autosave count.
  void triggerOnSave();
  // Fires OnClaim when it has listeners (each deletes its run keys), then marks the next scene
  // load as following a claim.
  void triggerOnClaim();
  void triggerOnReset();
  bool isUserActive() const { return afkBuf < 30; }

  // Reads the counters, credits the time away since the stored moment, stores now and saves.
  void load();
  // Adds the time since the stored moment to the counters and stores them with now.
  void save();
  // Erases the stored moment, so the next run grants no offline progress.
  void claim();

  void awake() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;
  void onDestroy() override;

  static void resetStatics();

 private:
  double secondsSinceStoredMoment(bool& valid) const;
};
