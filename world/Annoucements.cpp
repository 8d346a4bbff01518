/*
 * Runs a column of announcement icons that appear and expire by the game's active time. Saved
 * completion flags are loaded in awake; start hides finished or early icons and launches a check
 * once a second. That check reveals due icons, triggers their animation at random intervals and
 * completes expired ones. Whenever visibility changes here, the remaining icons are restacked to
 * close gaps.
 */
#include "world/Annoucements.h"

#include "economy/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "world/LuckyOffer.h"
#include "world/OldGuyController.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook([] { Annoucements::Instance = nullptr; }), true);
}

Annoucements::Annoucements() : hashBait(eng::Animator::StringToHash("bait")) {}

void Annoucements::awake() {
  // Scaled in place, so a second run would multiply the times again.
  for (float& t : timers) t *= timerMulti;
  for (float& t : timersOff) t *= timerMulti;
  Instance = this;
  completed.assign(icons.size(), false);
  for (std::size_t i = 0; i < icons.size(); ++i)
    completed[i] = eng::Prefs::GetInt(completeKey + std::to_string(i), 0) == 1;
}

void Annoucements::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Annoucements::start() {
  const std::size_t n = icons.size();
  yPos.assign(n, 0);
  animTimers.assign(n, 0);
  waiting_.assign(n, false);
  if (iconsRect.size() < n) iconsRect.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    eng::GameObject* g = icons[i].get();
    if (!iconsRect[i]) iconsRect[i] = g;
    // These scene positions become the fixed slots that restack hands out, so they must be
    // recorded before any icon moves.
    if (g) yPos[i] = g->transform.rect.anchoredPosition.y;
    animTimers[i] = eng::Random::Range(minGap, maxGap);
    // An icon already hidden in the scene never gets its waiting flag, so check won't reveal it.
    if (!g || !g->activeSelf()) continue;
    // A finished announcement stays finished; one whose time has not come waits hidden.
    if (completed[i]) {
      g->setActive(false);
    } else if (i < timers.size() && timers[i] > GameManager::activeTime) {
      waiting_[i] = true;
      g->setActive(false);
    }
  }
  restack();
  startRoutine(checkLoop());
  if (OldGuyController::isLuckyHired() && n > 0 && !completed[OLD_MAN]) complete(OLD_MAN);
}

eng::Routine Annoucements::checkLoop() {
  for (;;) {
    check();
    co_await eng::seconds(1);
  }
}

void Annoucements::check() {
  bool shownNew = false;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    eng::GameObject* g = icons[i].get();
    if (!g) continue;
    if (!g->activeSelf()) {
      // The waiting flag is only set for indices inside timers, which makes this lookup valid.
      if (waiting_[i] && !completed[i] && timers[i] <= GameManager::activeTime) {
        waiting_[i] = false;
        g->setActive(true);
        shownNew = true;
      }
      continue;
    }
    // One unit per pass equals one second, matching the loop's wait.
    animTimers[i] -= 1;
    if (animTimers[i] < 0) {
      if (i < anim.size())
        if (eng::Animator* a = anim[i].get()) a->SetTrigger(hashBait);
      animTimers[i] = eng::Random::Range(minGap, maxGap);
    }
    // An icon without an entry in timersOff never expires by time.
    if (i < timersOff.size() && timersOff[i] < GameManager::activeTime) complete(static_cast<int>(i));
  }
  if (shownNew) restack();
}

void Annoucements::complete(int i) {
  if (!valid(i)) return;
  const auto k = static_cast<std::size_t>(i);
  completed[k] = true;
  // Completion can come before start has sized this list.
  waiting_.resize(icons.size(), false);
  waiting_[k] = false;
  exit(i);
  if (eng::GameObject* g = icons[k].get()) g->setActive(false);
  for (std::size_t j = 0; j < completed.size(); ++j)
    eng::Prefs::SetInt(completeKey + std::to_string(j), completed[j] ? 1 : 0);
  restack();
}

void Annoucements::restack() {
  int hidden = 0;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    eng::GameObject* g = icons[i].get();
    if (!g || !g->activeSelf()) {
      ++hidden;
      continue;
    }
    // Slot is the index minus the hidden icons before it: with icon 0 hidden, icons 1 and 2 take
    // slots 0 and 1.
    const std::size_t slot = i - static_cast<std::size_t>(hidden);
    if (slot < yPos.size()) g->transform.rect.anchoredPosition.y = yPos[slot];
  }
}

void Annoucements::exit(int i) {
  if (i == OLD_MAN) {
    if (LuckyOffer* l = LuckyOffer::Instance) l->delayClosePanel();
    return;
  }
  if (i >= 0 && static_cast<std::size_t>(i) < popUps.size())
    if (eng::GameObject* p = popUps[static_cast<std::size_t>(i)].get()) p->setActive(false);
}

// An icon's button shows its popup.
void Annoucements::open(int i) {
  if (i >= 0 && static_cast<std::size_t>(i) < popUps.size())
    if (eng::GameObject* p = popUps[static_cast<std::size_t>(i)].get()) p->setActive(true);
}
void Annoucements::begin(int) {}
void Annoucements::patreonComic() {}
