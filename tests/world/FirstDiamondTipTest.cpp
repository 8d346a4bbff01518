// The first-diamond tip on a small hand-built scene: when it starts and closes around 200
// diamonds, the tutorial gate, the reward after the first multiplier (25 diamonds through the
// wallet, then gone for good), a start with a multiplier bought; and the two ad stubs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/GameWallet.h"
#include "economy/ShopManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "world/AdSearcher.h"
#include "world/AddManager.h"
#include "world/DogTvControler.h"
#include "world/FirstDiamondTip.h"
#include "world/TutorialManager.h"
#include "world/TutorialPointer.h"

namespace {

// Each test starts with the tutorial marked as ended and a log capture running; build() is then
// called by the test itself, so flags, balance and saved keys can be set first. The raw pointers
// are filled by build(). After a removal only tipRef may be asked, because it turns false when the
// tip is gone and a raw pointer does not.
class FirstDiamondTipTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    // The flag is static, so it is set here rather than inherited from the test that ran before.
    TutorialManager::isEnd = true;
    log = std::make_unique<eng::LogCapture>();
  }
  void TearDown() override {
    // The capture is released before the base takes the engine down, the reverse of SetUp. Two
    // tests call TearDown and SetUp in mid-test, so the pair has to stay repeatable.
    log.reset();
    pgtest::EngineTest::TearDown();
  }

  // The shop (never woken: only its totals are read), the tip with a hidden cat, its note and one
  // INDEPENDENT pointer, and the first frame.
  void build(float income = 1, float speed = 1) {
    eng::GameObject* shopObj = eng::CreateObject("Shop");
    shopObj->setActive(false);
    shop = shopObj->addComponent<ShopManager>();
    shop->totalIncome = income;
    shop->totalSpeed = speed;
    // Assigned by hand, because the shop object stays inactive and its component never wakes.
    ShopManager::Instance = shop;

    eng::GameObject* root = eng::CreateObject("Tip");
    // The root stays inactive while the fields are filled, so the tip wakes at setActive(true)
    // below with its cat, note and pointer in place.
    root->setActive(false);
    tip = root->addComponent<FirstDiamondTip>();
    cat = eng::CreateObject("cat", root);
    cat->setActive(false);
    tip->infoCat = cat->addComponent<eng::Animator>();
    note = eng::CreateObject("reward", root);
    note->setActive(false);
    tip->rewardInfo = note;
    // The hand hangs under its own holder, outside the tip's root. Destroying the root would not
    // take it along, so the tip has to remove it separately.
    pointer = eng::CreateObject("hand", eng::CreateObject("holder"))->addComponent<TutorialPointer>();
    tip->pointers.emplace_back(pointer);
    tipRef = tip;
    root->setActive(true);
    frames(1);
  }
  // Sets the balance to d, it does not add d, then runs one frame so that the tip can react.
  void diamonds(int d) {
    GameWallet::totalDiamonds(d);
    frames(1);
  }

  ShopManager* shop = nullptr;
  FirstDiamondTip* tip = nullptr;
  eng::Ref<FirstDiamondTip> tipRef;
  eng::GameObject* cat = nullptr;
  eng::GameObject* note = nullptr;
  TutorialPointer* pointer = nullptr;
  std::unique_ptr<eng::LogCapture> log;
};

TEST_F(FirstDiamondTipTest, StartsAbove200ClosesBelowAndHoldsAtExactly200) {
  build();
  // The order of the rows matters, as 200 keeps the state that came before it: closed at the
  // start, open after 201, closed again after 199.
  struct Step {
    int diamonds;
    bool active;
  } steps[] = {{200, false}, {201, true}, {200, true}, {199, false}, {200, false}, {250, true}};
  for (const Step& s : steps) {
    diamonds(s.diamonds);
    EXPECT_EQ(tip->isActive, s.active) << s.diamonds;
    EXPECT_EQ(pointer->activated, s.active) << s.diamonds;
  }
  EXPECT_TRUE(cat->activeSelf()) << "the cat was shown";
  EXPECT_TRUE(log->contains("start tip"));
  EXPECT_TRUE(log->contains("close tip"));
}

TEST_F(FirstDiamondTipTest, WaitsForTheTutorialToEnd) {
  // Cleared before build(), which already runs a frame.
  TutorialManager::isEnd = false;
  build();
  diamonds(500);
  EXPECT_FALSE(tip->isActive);
  TutorialManager::isEnd = true;
  // The balance does not change here: the flag alone, noticed on the next frame, starts the tip.
  frames(1);
  EXPECT_TRUE(tip->isActive);
}

TEST_F(FirstDiamondTipTest, TheFirstMultiplierShowsTheNoteUntilClaimedThenTheTipIsGone) {
  build();
  diamonds(400);
  ASSERT_TRUE(tip->isActive);
  shop->totalIncome = 3;  // bought in the shop
  // An open tip stays open at exactly 200, so it is the multiplier and not the balance that closes
  // it here.
  diamonds(200);
  EXPECT_FALSE(tip->isActive);
  EXPECT_TRUE(note->activeSelf()) << "the note waits for its claim";
  EXPECT_TRUE(log->contains("boughted tip"));
  frames(10);
  EXPECT_TRUE(note->activeSelf());
  int changes = 0;
  // The wallet object is created this late so that the listener counts the claim's credit and not
  // the balances set above.
  eng::GameObject* walletObj = eng::CreateObject("Wallet");
  walletObj->addComponent<GameWallet>()->OnDiamondChange.add([&] { ++changes; });
  // 200 + 25 = 225. The objects are looked up one frame later, when their removal has taken
  // effect.
  tip->claimReward();
  EXPECT_EQ(GameWallet::totalDiamonds(), 225);
  EXPECT_EQ(changes, 1) << "credited through the wallet, which tells the balance";
  frames(1);
  EXPECT_FALSE(tipRef) << "removed for good";
  EXPECT_EQ(engine->find("cat"), nullptr);
  EXPECT_EQ(engine->find("holder/hand"), nullptr);
}

TEST_F(FirstDiamondTipTest, ARewardNotClaimedBeforeARestartWaitsForItsClaimAfterIt) {
  build();
  diamonds(400);
  shop->totalIncome = 3;
  diamonds(200);
  ASSERT_TRUE(note->activeSelf());
  // The game closes before CLAIM: the next start finds the multiplier and the reward owed.
  TearDown();
  SetUp();
  GameWallet::totalDiamonds(200);
  // This key is what keeps the tip: the next test starts with a multiplier and no key, and there
  // the tip is removed.
  eng::Prefs::SetInt(FirstDiamondTip::kOwedKey, 1);  // as the last save stored it
  build(3, 1);
  frames(1);
  ASSERT_TRUE(tipRef) << "kept for the claim";
  EXPECT_TRUE(note->activeSelf());
  tip->claimReward();
  EXPECT_EQ(GameWallet::totalDiamonds(), 225);
  // The claim deletes the key, so a later start with the multiplier has no reward left to offer.
  EXPECT_FALSE(eng::Prefs::HasKey(FirstDiamondTip::kOwedKey));
  frames(1);
  EXPECT_FALSE(tipRef);
}

TEST_F(FirstDiamondTipTest, AStartWithAMultiplierBoughtRemovesEverythingWithoutAReward) {
  struct Case {
    float income, speed;
    bool removed;
  } cases[] = {{1, 1, false}, {1.5f, 1, true}, {1, 2, true}};
  // Either total above 1 counts as a multiplier, income 1.5 as well as speed 2. The balance of 300
  // would otherwise open the tip, and finding it still at 300 shows that no 25 were credited.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.income) + " " + std::to_string(c.speed));
    // The framework has already run SetUp once, so each row first takes that engine down and then
    // starts a new one.
    TearDown();
    SetUp();
    GameWallet::totalDiamonds(300);
    build(c.income, c.speed);
    frames(1);
    EXPECT_EQ(!tipRef, c.removed);
    EXPECT_EQ(GameWallet::totalDiamonds(), 300);
  }
}

TEST_F(FirstDiamondTipTest, AdStubsOfferNothingAndTheWatchButtonShowsItsThreeStates) {
  EXPECT_FALSE(AddManager::isBirdReady());
  EXPECT_FLOAT_EQ(AddManager::pauzeTime, 79200);
  EXPECT_EQ(AddManager::birdID, "bird");
  EXPECT_EQ(AddManager::dogID, "rewardedVideo");
  auto* ads = eng::CreateObject("Ads")->addComponent<AddManager>();
  EXPECT_EQ(AddManager::Instance, ads);
  EXPECT_EQ(ads->gameId.size(), 7u) << "the build setting";

  eng::GameObject* buttonObj = eng::CreateObject("Watch");
  // Inactive until the label has its place (y 20) and its colour, since the searcher takes both as
  // the label's own when it starts.
  buttonObj->setActive(false);
  auto* searcher = buttonObj->addComponent<AdSearcher>();
  searcher->button = buttonObj->addComponent<eng::Button>();
  eng::GameObject* spinner = eng::CreateObject("spinner", buttonObj);
  searcher->loading = spinner;
  eng::GameObject* labelObj = eng::CreateObject("label", buttonObj);
  labelObj->transform.isRect = true;
  labelObj->transform.rect.anchoredPosition = {4, 20};
  auto* label = labelObj->addComponent<eng::Text>();
  label->color = eng::Color{1, 0.8f, 0, 1};
  searcher->text = label;
  searcher->unactiveColor = eng::Color{0.5f, 0.5f, 0.5f, 1};
  buttonObj->setActive(true);
  // Ten frames of 0.1 s make one second, so the spinner stands at -180 degrees.
  frames(10, 0.1f);
  EXPECT_NEAR(spinner->transform.localEulerAngles.z, -180, 1e-3f) << "half a turn a second";

  searcher->setButton(false);
  EXPECT_EQ(label->text, "SEARCHING FOR AD");
  EXPECT_FLOAT_EQ(labelObj->transform.rect.anchoredPosition.y, 31);
  EXPECT_FLOAT_EQ(label->color.r, 0.5f);
  EXPECT_TRUE(spinner->activeSelf());
  EXPECT_FALSE(searcher->button->interactable);
  // Coming back from the searching look, the label returns to y 20 and green 0.8, which shows that
  // the starting values were kept and not overwritten.
  searcher->setButton(true);
  EXPECT_EQ(label->text, "WATCH");
  EXPECT_FLOAT_EQ(labelObj->transform.rect.anchoredPosition.y, 20);
  EXPECT_FLOAT_EQ(label->color.g, 0.8f) << "the label's own colour, taken at the start";
  EXPECT_FALSE(spinner->activeSelf());
  EXPECT_TRUE(searcher->button->interactable);

  eng::GameObject* tvObj = eng::CreateObject("DogTv");
  tvObj->setActive(false);  // never wakes: only its time left is read
  DogTvControler* tv = tvObj->addComponent<DogTvControler>();
  DogTvControler::Instance = tv;
  // One more than pauzeTime. The call below passes true, yet the button refuses: the time left on
  // the set outranks a ready ad.
  tv->timer = 79201;
  searcher->setButton(true);
  EXPECT_EQ(label->text, "NO MORE ADS, TRY LATER");
  EXPECT_FLOAT_EQ(labelObj->transform.rect.anchoredPosition.y, 0);
  EXPECT_FALSE(searcher->button->interactable);
  EXPECT_FALSE(spinner->activeSelf());
  // The pointer is static and was set by hand, so it is cleared by hand before its object goes
  // away with the engine.
  DogTvControler::Instance = nullptr;
}

}  // namespace
