/*
 * Keeps the television's income boost and moves the dog that brings the set in. The hours left
 * live in timer, read back in awake and written when GameManager raises OnSave; rows carry the
 * boost as a multiplied revenue, so switching it on and off has to stay in step with timer and the
 * old man's state. start picks the opening scene from those two. From then on triggers start the
 * animations, and their end callbacks move the state flags along. A claim leaves a stored flag
 * that the next start uses to boost the rows again.
 */
#include "world/DogTvControler.h"

#include <cmath>
#include <cstdio>

#include "economy/GameManager.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/ShopManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "world/OldGuyController.h"
#include "world/TutorialManager.h"
#include "world/TvLightChanger.h"

namespace {
// The comma operator registers the hook while the statics are initialised, then yields true for
// the constant.
const bool kResetRegistered = (eng::Engine::addResetHook(&DogTvControler::resetStatics), true);

constexpr eng::Color kShineOn{0.341f, 0.992f, 0.588f, 1};
constexpr eng::Color kShineOff{0.346f, 0.38f, 0.36f, 1};

void setActive(const eng::Ref<eng::GameObject>& g, bool on) {
  if (eng::GameObject* o = g.get()) o->setActive(on);
}

// A damaged store (not a number, below zero) gives no boost rather than a broken one.
float storedSeconds(const std::string& key) {
  const float v = eng::Prefs::GetFloat(key, 0);
  if (std::isfinite(v) && v >= 0) return v;
  eng::Log::warning("DogTvControler: stored \"" + key + "\" = " + std::to_string(v) + " is not a time left; using 0");
  return 0;
}
}  // namespace

void DogTvControler::resetStatics() { Instance = nullptr; }

bool DogTvControler::oldManHired() { return OldGuyController::isLuckyHired(); }
bool DogTvControler::tvBonusOwned() { return ShopManager::tvBonus(); }

// Multiplies what the rows already have instead of setting an absolute value. The factors are
// inverses (4 x 0.25 = 1, 2 x 0.5 = 1), so an improving call must be undone by one call made with
// the same bonus state. Without a grid nothing changes.
void DogTvControler::setMultis(bool improve) {
  ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  if (!grid) return;
  const bool bonus = tvBonusOwned();
  const float m = improve ? (bonus ? 4.0f : 2.0f) : (bonus ? 0.25f : 0.5f);
  for (auto& list : grid->incomeObjects)
    for (auto& r : list)
      if (IncomeObject* row = r.get()) row->setMultis(1, m, false);
}

void DogTvControler::awake() {
  Instance = this;
  timer = storedSeconds(timerKey);
}

// Unsubscribes from the manager remembered in start, not from whichever one is Instance by now.
// Instance is cleared only while it still points here, so a successor that has already woken keeps
// its place.
void DogTvControler::onDestroy() {
  if (GameManager* gm = manager_.get()) {
    gm->OnSave.remove(saveSub_);
    gm->OnClaim.remove(claimSub_);
  }
  if (Instance == this) Instance = nullptr;
}

float DogTvControler::toWorldX(float localX) const {
  return gameObject()->position().x + localX * gameObject()->lossyScale().x;
}

void DogTvControler::start() {
  // The flag is cleared before the boost is applied, so one claim leads to one reapplication.
  if (eng::Prefs::GetInt(afterReset, 0) != 0) {
    eng::Prefs::SetInt(afterReset, 0);
    // A claim rebuilt the rows without the boost.
    if (boostRunning()) {
      setMultis(true);
      eng::Log::info("after claim multis");
    }
  }
  if (GameManager* gm = GameManager::Instance) {
    manager_ = eng::Ref<GameManager>(gm);
    // The callbacks hold a Ref and check it on each call instead of capturing a bare this.
    eng::Ref<DogTvControler> self(this);
    saveSub_ = gm->OnSave.add([self] {
      if (DogTvControler* c = self.get()) c->save();
    });
    claimSub_ = gm->OnClaim.add([self] {
      if (DogTvControler* c = self.get()) c->claim();
    });
  }
  // Converted in place, so this must run once and before any branch below places the set. With the
  // object at x 5 and scale 2, a local 2 becomes 5 + 2 * 2 = 9.
  tvDest = toWorldX(tvDest);
  tvStart = toWorldX(tvStart);
  dogRest = toWorldX(dogRest);

  // The old man comes first because he overrides any hours left. With hours left the set stands
  // ready and the dog counts as resting. Otherwise the dog pushes the set in, provided the
  // tutorial is over.
  if (oldManHired()) {
    setTvAlone();
    setActive(dogObject, false);
  } else if (timer > 0) {
    setTvX(tvDest);
    setActive(button, true);
    setActive(tvObject, true);
    showTimerPanel(true);
    if (TvLightChanger* light = lightChanger.get()) light->startLight();
    fire(tvAnim, "stop");
    setActive(dogObject, false);
    isResting = true;
  } else if (TutorialManager::isEnd) {
    goDest();
  }
  setTimers();
  startRoutine(shineLoop());
}

// Polls once a second, so the colour can trail a change of the boost by about that long.
eng::Routine DogTvControler::shineLoop() {
  for (;;) {
    if (eng::TextMesh* t = tvMultiShine.get()) t->color = boostRunning() ? kShineOn : kShineOff;
    co_await eng::seconds(1);
  }
}

void DogTvControler::fire(const eng::Ref<eng::Animator>& anim, const char* trigger) {
  if (eng::Animator* a = anim.get()) a->SetTrigger(trigger);
}

void DogTvControler::showTimerPanel(bool on) {
  if (eng::Text* t = timerTxt.get())
    if (eng::GameObject* panel = t->gameObject()->parent()) panel->setActive(on);
}

void DogTvControler::setTvX(float x) {
  if (eng::GameObject* tv = tvObject.get()) {
    eng::Vec3 p = tv->position();
    p.x = x;
    tv->setPosition(p);
  }
}

void DogTvControler::setDogX(float x) {
  if (eng::GameObject* dog = dogObject.get()) {
    eng::Vec3 p = dog->position();
    p.x = x;
    dog->setPosition(p);
  }
}

void DogTvControler::goDest() {
  setActive(tvObject, true);
  setActive(dogObject, true);
  isGoDest = true;
  setTvX(tvStart);
  setDogX(tvStart + dogD);
  fire(dogAnim, "push");
}

void DogTvControler::onPushEnd() {
  isGoDest = false;
  // The old man may have been hired during the push; setTvAlone has then hidden the button, and it
  // must stay hidden.
  if (!oldManHired()) setActive(button, true);
  if (TvLightChanger* light = lightChanger.get()) light->startLight();  // the dog switches it on
  fire(dogAnimX, "stand");
}

void DogTvControler::setTvAlone() {
  setTvX(tvDest);
  setActive(button, false);
  setActive(tvObject, true);
  showTimerPanel(false);
  if (TvLightChanger* light = lightChanger.get()) light->startLight();
  fire(tvAnim, "stop");
}

void DogTvControler::adWatched() {
  justWatched = true;
  // Tested before the hours are added: a boost still running must not multiply the rows again.
  // With 3600 seconds left the timer goes to 25200, shown as 07:00:00, and the revenue factor
  // stays as it is.
  if (timer <= 0) {
    showTimerPanel(true);
    setMultis(true);
  }
  timer += boostSeconds;
  setTimers();
}

void DogTvControler::endTime() {
  // A hired old man keeps the set running for good: the hours running out changes nothing.
  if (!oldManHired()) setMultis(false);
  showTimerPanel(false);
  setTimers();
}

void DogTvControler::openIncomeBuffPopup() {
  setTimers();
  setActive(incomePopup, true);
}

void DogTvControler::closeIncomeBuffPopup() {
  setActive(incomePopup, false);
  // The dog leaves when the popup closes, and only after an accepted offer; clearing the flag
  // keeps the next plain close from sending it off again.
  if (justWatched) {
    justWatched = false;
    sendDogBack();
  }
}

void DogTvControler::sendDogBack() {
  eng::GameObject* dog = dogObject.get();
  if (!dog) return;
  if (std::fabs(dog->position().x + dogD - tvDest) < xTol) {
    isGoRest = true;
    fire(dogAnim, "done");
    fire(dogAnimX, "done");
  }
}

void DogTvControler::onAnimationEvent(AnimationEventBroker&) {
  isGoRest = false;
  setActive(dogObject, false);
  isResting = true;
}

void DogTvControler::resetDog() {
  isResting = false;
  setActive(dogObject, true);
  fire(dogAnim, "move");
  fire(dogAnimX, "move");
  // The parent moves before the body gets its own x below; in the opposite order the parent's move
  // would carry the body away from that place.
  setDogX(dogRest);
  if (eng::GameObject* dog = dogObject.get(); dog && dog->childCount() > 0) {
    eng::GameObject* body = dog->child(0);
    body->transform.localScale = {-1, 1, 1};
    eng::Vec3 p = body->position();
    p.x = 1.1f;
    body->setPosition(p);
  }
  isGoBack = true;
}

void DogTvControler::setForOldGuy() {
  setTvAlone();
  // A dog on its way or already resting is simply hidden; one standing at the set gets to walk
  // off.
  if (isGoDest || isGoBack || isResting) setActive(dogObject, false);
  else sendDogBack();
  // With hours left the rows already carry the factor, and endTime leaves it on once the old man
  // is hired.
  if (timer == 0) setMultis(true);  // the boost becomes permanent
  if (GameManager* gm = GameManager::Instance) gm->triggerOnSave();
}

void DogTvControler::launchDog() { startRoutine(launchLater()); }

eng::Routine DogTvControler::launchLater() {
  co_await eng::seconds(240);
  goDest();
}

void DogTvControler::save() { eng::Prefs::SetFloat(timerKey, timer); }
// Only marks the claim; start reads the mark and does the work.
void DogTvControler::claim() { eng::Prefs::SetInt(afterReset, 1); }
void DogTvControler::load() { timer = storedSeconds(timerKey); }

void DogTvControler::setTimers() {
  // The cap is 99:59:59, the most that two hour digits can show; it limits the labels, while timer
  // keeps its full value. Fractions are cut off, so 21600.9 reads 06:00:00, and zero or less reads
  // 00:00:00.
  lastTimer = timer > 0 ? static_cast<int>(std::fmin(timer, 359999.0f)) : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", lastTimer / 3600, lastTimer / 60 % 60, lastTimer % 60);
  if (eng::Text* t = timerTxt.get()) t->text = text;
  if (eng::Text* t = timerTxtPopUp.get()) t->text = text;
}
