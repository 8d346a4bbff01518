/*
 * Drives the tutorial as a chain of animation events and per-frame checks. awake restores the
 * stored mission and picks one of three ways: finished, resumed or new. update polls the current
 * mission until it reports 1, then sets isBusy and lets the board play its completion;
 * onCompleteEnd moves to the next mission and onBoardLoaded resumes the polling. After the last
 * mission the board hides, the goodbye character appears, and its OnGoodbye ends in
 * finishTutorial.
 */
#include "world/TutorialManager.h"

#include <algorithm>

#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "world/DogTvControler.h"
#include "world/TutorialBoard.h"
#include "world/TutorialCats.h"
#include "world/TutorialMission.h"
#include "world/TutorialPositioner.h"

namespace {
// Initialized for its side effect: the hook is registered during static initialization, and the
// value itself is not used.
const bool kResetRegistered = (eng::Engine::addResetHook(&TutorialManager::resetStatics), true);
}  // namespace

void TutorialManager::resetStatics() {
  Instance = nullptr;
  isEnd = false;
}

TutorialMission* TutorialManager::mission(int i) const {
  if (i < 0 || i >= static_cast<int>(missions.size())) return nullptr;
  return missions[static_cast<std::size_t>(i)].get();
}

// Needs endMission set beforehand, because the range check and the clamp rely on it. A value equal
// to endMission is valid and means finished.
void TutorialManager::load() {
  curMission = eng::Prefs::GetInt(missionKey, 0);
  if (curMission < 0 || curMission > endMission) {
    // A stored index outside the list: a value from a build with more missions, or a damaged
    // store. Past the end counts as finished; below zero starts over.
    eng::Log::warning("TutorialManager: stored mission " + std::to_string(curMission) + " is outside 0.." +
                      std::to_string(endMission) + "; using " + (curMission < 0 ? "0" : std::to_string(endMission)));
    curMission = std::clamp(curMission, 0, endMission);
  }
}

void TutorialManager::save() { eng::Prefs::SetInt(missionKey, curMission); }

void TutorialManager::awake() {
  Instance = this;
  endMission = static_cast<int>(missions.size());
  load();
  if (WelcomeCat* cat = wc.get()) welcomeId_ = cat->OnLeft.add([this] { play(); });
  if (GoodbayCat* cat = gc.get()) goodbyeId_ = cat->OnGoodbye.add([this] { finishTutorial(); });

  // Elements brought in by earlier missions must be in place again, and so must the current one's.
  // With curMission 2, the positioners of missions 0, 1 and 2 jump to their design places without
  // sliding.
  for (int i = 0; i <= curMission && i < endMission; ++i)
    if (TutorialMission* m = mission(i))
      for (auto& p : m->positioners)
        if (TutorialPositioner* pos = p.get()) pos->showImmediately();

  if (curMission == endMission) {
    isEnd = true;
    finishTutorial();
  } else if (curMission > 0) {
    if (WelcomeCat* cat = wc.get()) eng::Destroy(cat->gameObject());
    resume_ = true;  // the board's animators wake after this object: it shows on start
  } else {
    // Holds back progress checks until the welcome character leaves and OnLeft calls play().
    isBusy = true;
    if (WelcomeCat* cat = wc.get()) cat->summon();
  }
}

void TutorialManager::start() {
  if (!resume_) return;
  resume_ = false;
  TutorialMission* m = mission(curMission);
  if (TutorialBoard* b = board.get(); b && m) b->showBoard(*m);
  if (m) m->setUp();
}

void TutorialManager::update() {
  if (isEnd || isBusy) return;
  TutorialMission* m = mission(curMission);
  if (!m) return;
  const float p = m->checkProgress();
  if (TutorialBoard* b = board.get()) b->applyProgress(p);
  if (p >= 1) {
    if (TutorialBoard* b = board.get()) b->completeMission();
    m->cleanUp();
    // Stops the next frame from completing the same mission again while the board animates.
    isBusy = true;
  }
}

void TutorialManager::onCompleteEnd() {
  if (TutorialMission* m = mission(curMission)) eng::Log::info("complete " + m->instruction);
  // With 7 missions, finishing index 6 gives 7, which equals endMission and ends the tutorial; min
  // keeps a further call from going past it.
  curMission = std::min(curMission + 1, endMission);
  if (curMission == endMission) {
    isEnd = true;
    if (DogTvControler* dog = DogTvControler::Instance) dog->launchDog();
    if (TutorialBoard* b = board.get()) b->hideBoard();
  } else if (TutorialMission* m = mission(curMission)) {
    if (TutorialBoard* b = board.get()) b->loadInstructions(*m);
    m->setUp();
  }
  // Saved after the step forward, so a restart resumes at the new mission, or finds the tutorial
  // finished.
  save();
}

void TutorialManager::play() {
  isBusy = false;
  TutorialMission* m = mission(curMission);
  if (!m) return;
  if (TutorialBoard* b = board.get()) b->showBoard(*m);
  m->setUp();
}

void TutorialManager::finishTutorial() {
  for (auto& p : endPositioners)
    if (TutorialPositioner* pos = p.get()) pos->showImmediately();
  gameObject()->setActive(false);
  eng::Destroy(gameObject());
}

void TutorialManager::speedQuit() {
  // The reloaded scene reads this index back in awake and takes the finished branch, so it must be
  // stored before the reload.
  curMission = endMission;
  save();
  // The gold earned since the last autosave goes with the restart, as at a pause.
  if (GameManager* gm = GameManager::Instance) gm->triggerOnSave();
  eng::Prefs::Save();
  eng::Engine::current().reloadScene();
}

void TutorialManager::summonGoodbay() {
  if (GoodbayCat* cat = gc.get()) cat->summon();
}

void TutorialManager::onDestroy() {
  // The handlers capture this, so they must not outlive the manager.
  if (WelcomeCat* cat = wc.get()) cat->OnLeft.remove(welcomeId_);
  if (GoodbayCat* cat = gc.get()) cat->OnGoodbye.remove(goodbyeId_);
  // Cleared only if it still points here, so a newer manager that has already registered itself is
  // kept.
  if (Instance == this) Instance = nullptr;
}
