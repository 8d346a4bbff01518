/*
 * Runs a two-stage offer whose stage is kept in the settings store. start() reads the stored flag
 * into exploded, and openOffer() uses it to show either the heap or the offer. In the heap stage
 * pick() counts hits against the current part, and the last part stores the flag and shows the
 * explosion; an animation event then calls change() and, after a pause, reveals the offer view.
 */
#include "world/CroissantOffer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "world/CroissantCrumbs.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&CroissantOffer::resetStatics), true);

void setActive(const eng::Ref<eng::GameObject>& r, bool on) {
  if (eng::GameObject* g = r.get()) g->setActive(on);
}
void play(const std::vector<eng::Ref<CroissantCrumbs>>& list, int i) {
  // An index with no matching entry is ignored, so the particle lists may be shorter than
  // heapParts.
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return;
  if (CroissantCrumbs* c = list[static_cast<std::size_t>(i)].get()) c->play();
}
}  // namespace

void CroissantOffer::awake() { Instance = this; }

void CroissantOffer::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CroissantOffer::start() { exploded = eng::Prefs::GetInt(afterKey, 0) == 1; }

void CroissantOffer::openOffer() {
  setActive(panel, true);
  if (!exploded) {
    setActive(luckyBefore, true);
    return;
  }
  change();
  setActive(luckyAfter, true);
  // pick() turns the explosion on and this call turns it off, so reopening the panel does not show
  // it again.
  setActive(explosion, false);
}

void CroissantOffer::pick() {
  if (eng::Animator* a = pickAnim.get()) a->SetTrigger("pick");
  ++curHit;
  // With maxHit 2, hits 1 and 2 only throw chips and hit 3 breaks the part. Once exploded, a tap
  // just fires the axe's trigger.
  if (curHit <= maxHit || exploded) {
    if (!exploded) play(pickPartickle, curHeap);
    return;
  }
  const int parts = static_cast<int>(heapParts.size());
  // With three parts, indexes 0 and 1 advance and index 2 is the last. An empty list counts as
  // last at once, with part left null.
  const bool last = curHeap >= parts - 1;
  eng::GameObject* part =
      curHeap < parts ? heapParts[static_cast<std::size_t>(curHeap)].get() : nullptr;
  if (!last) {
    play(heapPartickle, curHeap);
    if (part) part->setActive(false);
    // Each part starts its own count, so it takes the full number of hits again.
    curHit = 0;
    ++curHeap;
    eng::GameObject* next = heapParts[static_cast<std::size_t>(curHeap)].get();
    if (eng::GameObject* axe = pickAxe.get(); axe && next) {
      const eng::Vec2 at = next->transform.rect.anchoredPosition;
      axe->transform.rect.anchoredPosition = at;
    }
    return;
  }
  // The last part: the heap blows up and reveals the croissant; the heap is never shown again.
  eng::Prefs::SetInt(afterKey, 1);
  if (part) part->setActive(false);
  // start() has already read the setting, so the flag is also set here for openOffer() to take the
  // offer branch in the same session.
  exploded = true;
  setActive(explosion, true);
  setActive(heap, false);
  setActive(pickAxe, false);
  for (std::size_t i = 0; i < finalPartickle.size(); ++i) play(finalPartickle, static_cast<int>(i));
}

void CroissantOffer::onBuyTry() {
  eng::Button* b = iapButton.get();
  if (!b) {
    eng::Log::warning("CroissantOffer: no purchase button for the croissant");
    return;
  }
  b->press();
}

void CroissantOffer::closeOffer() {
  setActive(panel, false);
  setActive(luckyAfter, false);
  setActive(luckyBefore, false);
}

void CroissantOffer::change() {
  setActive(pickButton, false);
  setActive(offerButton, true);
  setActive(priceButton, true);
  setActive(scene, false);
  setActive(luckyBefore, false);
}

void CroissantOffer::onAnimationEvent(AnimationEventBroker&) {
  change();
  // change() clears the game set right away, while luckyAfter waits for the routine.
  startRoutine(showAfter());
}

eng::Routine CroissantOffer::showAfter() {
  co_await eng::seconds(2);
  setActive(luckyAfter, true);
}
