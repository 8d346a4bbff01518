/*
 * Keeps the play-time counters and the stored moment from which time spans are measured. The frame
 * loop, pausing and quitting all raise OnSave, and the manager subscribes its own save and claim
 * in start, so they run as ordinary listeners beside the rest. Both load and save move the stored
 * moment to now, so a later call measures just the time since the last one.
 */
#include "economy/GameManager.h"

#include "economy/Character.h"
#include "world/TutorialManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "world/DateSaver.h"
#include "world/MusicManager.h"

namespace {

const bool kResetRegistered = (eng::Engine::addResetHook(&GameManager::resetStatics), true);

bool anyInputHeld() {
  if (eng::Input::touchCount() > 0) return true;
  for (int k = 1; k < static_cast<int>(eng::KeyCode::Count); ++k)
    if (eng::Input::getKey(static_cast<eng::KeyCode>(k))) return true;
  return false;
}

}  // namespace

void GameManager::resetStatics() {
  Instance = nullptr;
  isAfterClaim = false;
  reset = false;
  onlineTime = 0;
  activeTime = 0;
}

// The claim flag is read and cleared in one go, so a single scene load sees it.
void GameManager::awake() {
  Instance = this;
  isAfterClaim = eng::Prefs::GetInt(afterClaimKey, 0) == 1;
  eng::Prefs::SetInt(afterClaimKey, 0);
}

void GameManager::start() {
  OnSave.add([this] { save(); });
  OnClaim.add([this] { claim(); });
  if (MusicManager* music = MusicManager::Instance) music->showMusic(MusicManager::ClipsTypes::XFILES);
}

void GameManager::update() {
  // Loading waits for the first update, when start has already subscribed save and claim.
  // isAfterClaim drops after load, so OnAway listeners can still read it.
  if (firstUpdate) {
    firstUpdate = false;
    load();
    isAfterClaim = false;
  }
  saveBuf += eng::Time::deltaTime();
  if (saveBuf > SAVE_INTERVAL) triggerOnSave();
  if (TutorialManager::isEnd && anyInputHeld())
    afkBuf = 0;
  else
    afkBuf += eng::Time::deltaTime();
}

// Pausing stores the moment from which the resume then measures. A resume before the first update
// is skipped, since that update loads anyway.
void GameManager::onApplicationPause(bool paused) {
  if (paused) {
    triggerOnSave();
  } else if (!firstUpdate) {
    if (Character* hero = Character::Instance) hero->resetBoost();
    load();
  }
}

void GameManager::onApplicationQuit() { triggerOnSave(); }

void GameManager::onDestroy() {
  // If a newer manager has already taken Instance in its awake, it is kept.
  if (Instance == this) Instance = nullptr;
}

void GameManager::triggerOnSave() {
  // While reset blocks saving, saveBuf keeps its count, so update tries again each frame.
  if (!OnSave.empty() && !reset) {
    OnSave();
    saveBuf = 0;
  }
}

void GameManager::triggerOnClaim() {
  if (!OnClaim.empty()) {
    OnClaim();
    eng::Prefs::SetInt(afterClaimKey, 1);
  }
}

void GameManager::triggerOnReset() {
  if (!OnReset.empty()) OnReset();
}

// A stored year of 2016 or earlier counts as no moment. Callers must check valid, because 0 can
// also be a real span.
double GameManager::secondsSinceStoredMoment(bool& valid) const {
  const eng::LocalDateTime last = DateSaver::loadDate(timeKey);
  valid = last.year > 2016;
  if (!valid) return 0;
  const eng::LocalDateTime now = eng::DeviceClock::localNow();
  return static_cast<double>(eng::DeviceClock::fromLocal(now) - eng::DeviceClock::fromLocal(last));
}

void GameManager::load() {
  onlineTime = eng::Prefs::GetFloat(onlineTimeKey, 0);
  activeTime = eng::Prefs::GetFloat(activeTimeKey, 0);
  bool valid = false;
  // The span is taken and handed out before now is stored; the save below then measures almost
  // nothing, so the time away stays out of both counters.
  const double away = secondsSinceStoredMoment(valid);
  // The span may be negative when the device clock was set back; offline progress decides.
  if (valid) OnAway(away);
  DateSaver::saveDate(eng::DeviceClock::localNow(), timeKey);
  save();
}

void GameManager::save() {
  bool valid = false;
  const double s = secondsSinceStoredMoment(valid);
  if (valid) {
    onlineTime += static_cast<float>(s);
    // The whole span counts as active or not at all: with 29 s since the last save, an afkBuf of
    // 10 adds 29 to both counters, an afkBuf of 40 to onlineTime alone.
    if (afkBuf < 30) activeTime += static_cast<float>(s);
  }
  eng::Prefs::SetFloat(onlineTimeKey, onlineTime);
  eng::Prefs::SetFloat(activeTimeKey, activeTime);
  DateSaver::saveDate(eng::DeviceClock::localNow(), timeKey);
}

void GameManager::claim() { DateSaver::eraseDate(timeKey); }
