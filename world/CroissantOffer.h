#pragma once
// The croissant offer: a heap the player breaks with a pick axe (three taps per part; the last
// part blows up) to find the croissant, then the offer itself. Once the heap was broken, the offer
// opens directly from then on. One per scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/IAnimationEventBroker.h"

namespace eng {
class Animator;
class Button;
class GameObject;
}  // namespace eng
class CroissantCrumbs;

class CroissantOffer : public eng::Component, public IAnimationEventBroker {
 public:
  static inline CroissantOffer* Instance = nullptr;

  eng::Ref<eng::GameObject> panel;
  eng::Ref<eng::GameObject> scene;        // the mini game's set
  eng::Ref<eng::GameObject> luckyBefore;  // the mini-game view
  eng::Ref<eng::GameObject> luckyAfter;   // the offer view
  eng::Ref<eng::GameObject> pickButton, offerButton, priceButton, explosion, heap;
  std::vector<eng::Ref<eng::GameObject>> heapParts;  // in breaking order
  eng::Ref<eng::GameObject> pickAxe;
  eng::Ref<eng::Button> iapButton;        // the store purchase of the croissant
  std::vector<eng::Ref<CroissantCrumbs>> pickPartickle;  // per part: chips of a tap
  std::vector<eng::Ref<CroissantCrumbs>> heapPartickle;  // per part: the part breaking
  std::vector<eng::Ref<CroissantCrumbs>> finalPartickle; // the blast
  eng::Ref<eng::Animator> pickAnim;       // trigger "pick"
  bool exploded = false;
  std::string afterKey = "after_croissant_offer";
  int curHit = 0;
  int maxHit = 2;
  int curHeap = 0;

  // The open button: the heap the first time, the offer once the heap was broken.
  void openOffer();
  // A tap of the pick axe.
  void pick();
  // The buy button: starts the store purchase of the croissant.
  void onBuyTry();
  // The croissant is bought (or the panel's close button): everything hidden.
  void closeOffer();
  // From the mini game to the offer: the buttons swap and the set goes.
  void change();
  // The blast's animation ended: the offer shows two seconds later.
  void onAnimationEvent(AnimationEventBroker& broker) override;

  void awake() override;
  void start() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }

 private:
  eng::Routine showAfter();
};
