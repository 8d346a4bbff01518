/*
 * Runs the badge as a state machine whose state and timers survive restarts through Prefs. start
 * loads them, hooks the game's save and purchase events, and launches a loop that calls tick once
 * a second. tick leads from waiting through counting and shown to expired, while a croissant
 * purchase jumps to bought. Past SHOWN the loop ends and the badge is hidden.
 */
#include "world/LuckyAnnouncement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "economy/GameManager.h"
#include "economy/PurchaseBroker.h"
#include "economy/ShopManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "world/CroissantOffer.h"

void LuckyAnnouncement::load() {
  waitTime = eng::Prefs::GetFloat(waitKey, 7200);
  expireTime = eng::Prefs::GetFloat(expireKey, 72000);
  state = eng::Prefs::GetInt(stateKey, WAITING);
}

void LuckyAnnouncement::save() {
  eng::Prefs::SetFloat(waitKey, waitTime);
  eng::Prefs::SetFloat(expireKey, expireTime);
  eng::Prefs::SetInt(stateKey, state);
}

void LuckyAnnouncement::start() {
  // Must come before the save hook is added, or a save could write the default times over the
  // stored ones.
  load();
  if (GameManager* gm = GameManager::Instance) {
    manager_ = gm;
    saveId_ = gm->OnSave.add([this] { save(); });
  }
  if (state > SHOWN) {
    hideAnn();
    return;
  }
  listening_ = true;
  if (PurchaseBroker* pb = PurchaseBroker::Instance) {
    broker_ = pb;
    purchaseId_ = pb->onPurchaseComplete.add([this](int product) { onPurchaseSomething(product); });
  }
  startRoutine(tickLoop());
  if (state == SHOWN) {
    setTime();
    showAnn();
  } else {
    hideAnn();
  }
}

void LuckyAnnouncement::onDestroy() {
  // Uses the references kept by start, so each id goes back to the object that issued it, whatever
  // Instance points to by now.
  if (GameManager* gm = manager_.get()) gm->OnSave.remove(saveId_);
  if (PurchaseBroker* pb = broker_.get()) pb->onPurchaseComplete.remove(purchaseId_);
}

eng::Routine LuckyAnnouncement::tickLoop() {
  while (state <= SHOWN) {
    co_await eng::seconds(1);
    // A purchase can end the offer during the wait, so the state is read again.
    if (state > SHOWN) break;
    tick();
  }
}

bool LuckyAnnouncement::onOrBeforeReview() const {
  const eng::LocalDateTime now = eng::DeviceClock::localNow();
  // Packs a date into one ordered number, 3 December 2018 becoming 20181203. The time of day is
  // left out, so the whole of the review day still counts.
  const auto key = [](const eng::LocalDateTime& t) { return (t.year * 100 + t.month) * 100 + t.day; };
  return key(now) <= key(reviewTime);
}

bool LuckyAnnouncement::shopMultiplierBought() {
  const ShopManager* shop = ShopManager::Instance;
  return shop && (shop->totalSpeed > 1 || shop->totalIncome > 1);
}

void LuckyAnnouncement::tick() {
  switch (state) {
    case WAITING:
      if (shopMultiplierBought() || onOrBeforeReview()) state = COUNTING;
      break;
    case COUNTING:
      if (onOrBeforeReview()) {
        waitTime = -2;
        state = SHOWN;
        showAnn();
        break;
      }
      waitTime -= 1;
      // Strictly below 0: a wait of 7200 reaches 0 on the 7200th tick, and the badge shows on the
      // next one.
      if (waitTime < 0) {
        state = SHOWN;
        showAnn();
      }
      break;
    case SHOWN:
      expireTime -= 1;
      setTime();
      if (expireTime < 0) {
        eng::Log::info("LC hide");
        state = EXPIRED;
        hideAnn();
        // Gone for good: kept at once, not only at the next save.
        save();
      } else if (static_cast<long long>(std::fmod(expireTime, 10.0f)) == 0) {
        // The cast drops fractions, so 71990.6 (remainder 0.6) fires and 71989.6 (remainder 9.6)
        // does not: once in ten ticks.
        if (eng::Animator* a = animator.get()) a->SetTrigger("bait");
      }
      break;
    default:
      break;
  }
}

std::string LuckyAnnouncement::timeText(float seconds) {
  // Converting a NaN or infinite float to an integer is undefined, hence the check first. 72000
  // gives "20:00:00" and the upper limit 999999 gives "277:46:39".
  long long s = std::isfinite(seconds) ? static_cast<long long>(seconds) : 0;
  s = std::clamp(s, 0LL, 999999LL);
  const long long h = s / 3600, rest = s % 3600, m = rest / 60, sec = rest % 60;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", h, m, sec);
  return buf;
}

void LuckyAnnouncement::setTime() {
  const std::string t = timeText(expireTime);
  if (eng::Text* a = annTimer.get()) a->text = t;
  if (eng::Text* p = popTimer.get()) p->text = "Limited Time Offer " + t;
}

void LuckyAnnouncement::showAnn() {
  if (eng::GameObject* a = ann.get()) a->setActive(true);
}

void LuckyAnnouncement::hideAnn() {
  if (eng::GameObject* a = ann.get()) a->setActive(false);
}

void LuckyAnnouncement::onPurchaseSomething(int product) {
  // An offer that was over when the scene started no longer listens.
  if (!listening_) return;
  if (product == CROISSANT) {
    onPurchased();
    return;
  }
  // Matters only until the badge shows, since SHOWN counts expireTime and no longer reads
  // waitTime.
  waitTime += 3.6f;
}

void LuckyAnnouncement::onPurchased() {
  hideAnn();
  // Set before save so that BOUGHT is what gets stored; it also ends the tick loop.
  state = BOUGHT;
  save();
  if (CroissantOffer* c = CroissantOffer::Instance) c->closeOffer();
}
