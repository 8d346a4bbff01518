// The croissant offer as shipped: the heap broken three taps a rock, the blast, the offer view,
// the purchase button, and the direct opening once the heap was broken.
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "game/GameComponents.h"
#include "tests/support/EngineFixture.h"
#include "world/CroissantOffer.h"

namespace {

// The offer comes from its prefab, and the animation system is installed because the end of the
// blast's animation is what moves the offer on.
class Croissant : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    registerGameComponents();
    eng::AnimationSystem::install(*engine);
  }
  // One frame runs between creating the prefab and opening the offer, so the components have
  // started. Settings a test relies on must be stored before this call.
  void open() {
    eng::GameObject* canvas = engine->createObject("Canvas");
    canvas->transform.isRect = true;
    root = eng::Instantiate("Prefab/birds/CroissantOffer", canvas);
    ASSERT_NE(root, nullptr);
    offer = root->getComponent<CroissantOffer>();
    ASSERT_NE(offer, nullptr);
    frames(1);
    offer->openOffer();
  }
  // True only if the object and all its parents are active. A path that does not exist also gives
  // false.
  bool shown(const char* path) const {
    eng::GameObject* g = root->find(path);
    return g && g->activeInHierarchy();
  }
  eng::GameObject* root = nullptr;
  CroissantOffer* offer = nullptr;
};

TEST_F(Croissant, EachRockTakesThreeTapsAndTheLastOneBlowsUpTheHeap) {
  open();
  ASSERT_EQ(offer->heapParts.size(), 4u);
  EXPECT_TRUE(shown("panel/box/before"));
  EXPECT_TRUE(shown("panel/box/pick"));
  EXPECT_FALSE(shown("panel/box/after"));
  // Four rocks at three taps make twelve picks. The checks before each tap show that neither the
  // rock nor the heap goes early, so the twelfth pick is the one that explodes.
  for (int rock = 0; rock < 4; ++rock) {
    for (int tap = 0; tap < 3; ++tap) {
      EXPECT_TRUE(offer->heapParts[static_cast<std::size_t>(rock)]->activeSelf()) << rock << " " << tap;
      EXPECT_FALSE(offer->exploded);
      offer->pick();
      frames(1);
    }
    EXPECT_FALSE(offer->heapParts[static_cast<std::size_t>(rock)]->activeSelf()) << rock;
    if (rock < 3) {
      // The last rock has no successor; index 4 would be past the end of the four parts.
      const eng::Vec2 next = offer->heapParts[static_cast<std::size_t>(rock + 1)]->transform.rect.anchoredPosition;
      EXPECT_EQ(offer->pickAxe->transform.rect.anchoredPosition, next) << "the axe moves on to the next rock";
    }
  }
  EXPECT_TRUE(offer->exploded);
  EXPECT_EQ(eng::Prefs::GetInt("after_croissant_offer"), 1);
  EXPECT_TRUE(shown("panel/box/scene/boom"));
  EXPECT_FALSE(shown("panel/box/scene/heap"));
  EXPECT_FALSE(shown("panel/box/scene/axe"));
  offer->pick();  // taps after the blast change nothing
  EXPECT_TRUE(offer->exploded);
  // The blast's animation ends and tells the offer: the set goes, the buttons swap, and the
  // offer view comes two seconds later.
  frames(60);
  EXPECT_FALSE(shown("panel/box/scene"));
  EXPECT_FALSE(shown("panel/box/pick"));
  EXPECT_TRUE(shown("panel/box/buy"));
  EXPECT_TRUE(shown("panel/box/price"));
  EXPECT_FALSE(shown("panel/box/after"));
  // With the 60 frames above this makes 180, enough for the animation and the two-second wait
  // after it.
  frames(120);
  EXPECT_TRUE(shown("panel/box/after"));
}

TEST_F(Croissant, OnceBrokenTheOfferOpensDirectlyAndItsBuyButtonStartsThePurchase) {
  // The same key the blast writes, set here by hand to stand for a heap broken earlier.
  eng::Prefs::SetInt("after_croissant_offer", 1);
  open();
  EXPECT_TRUE(shown("panel/box/after"));
  EXPECT_TRUE(shown("panel/box/buy"));
  EXPECT_FALSE(shown("panel/box/scene"));
  EXPECT_FALSE(shown("panel/box/pick"));
  EXPECT_FALSE(shown("panel/box/scene/boom"));
  int purchases = 0;
  // The listener sits on the offer's own button field while the press goes through the scene path,
  // so a count of one ties the two together.
  offer->iapButton->onClick.add([&] { ++purchases; });
  root->find("panel/box/buy")->getComponent<eng::Button>()->press();
  EXPECT_EQ(purchases, 1);
  offer->closeOffer();
  EXPECT_FALSE(shown("panel"));
  // Asks for the view's own flag, since with the panel closed shown() would be false either way.
  EXPECT_FALSE(root->find("panel/box/after")->activeSelf());
}

}  // namespace
