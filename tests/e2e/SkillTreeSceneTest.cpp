// The skill tree in the game scene "Usa": its tab opens the panel, the tree's picture shows the
// stored branches, a node opens its skill's panel by status, the buy button buys, the hero's
// branch raises his lowest boost, and the reset button refunds through its request.
#include <gtest/gtest.h>

#include <string>

#include "economy/Character.h"
#include "economy/DownPanelControler.h"
#include "economy/GameWallet.h"
#include "economy/GeneticImprovements.h"
#include "economy/SkillInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/GameScene.h"
#include "world/VisualGeneticTube.h"

namespace {

// The tests seed the settings store, load the scene and then work the skill tree by object path,
// checking the pictures, the popups and the wallet against each other. The seed leaves three
// skills owned: two on branch 1, of which the second is still pending, and one on branch 2.
// Expected prices and refunds follow from that total. The two path prefixes keep the nodes of
// branch 1 and the parts of the skill popup short to name.
const std::string kBranch1 = "Canvas/SkillPanel/Content/improvements/branch1/";
const std::string kInfo = "Canvas/SkillPopups/info/box/";

class SkillTreeScene : public pgtest::GameSceneTest {
 protected:
  // The store is filled before the scene is loaded, because the tree and the wallet take their
  // starting state from it. A stored number is the highest skill reached on a branch, not a count
  // of purchases this run: applied 1 with pending 2 means skill 1 works and skill 2 waits.
  void SetUp() override {
    pgtest::GameSceneTest::SetUp();
    // Businesses: one in effect, a second bought this run; the hero's first skill in effect.
    eng::Prefs::SetInt("applied_skills1", 1);
    eng::Prefs::SetInt("pending_skills1", 2);
    eng::Prefs::SetInt("applied_skills2", 1);
    eng::Prefs::SetString("wallettokens", "1000");
    ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
    frames(2);
    ASSERT_NE(GeneticImprovements::Instance, nullptr);
  }
  // The component is dereferenced without a check, so the path must name an object that carries an
  // Image.
  eng::Image& image(const std::string& path) { return *at(path).getComponent<eng::Image>(); }
  GeneticImprovements& gi() { return *GeneticImprovements::Instance; }
  VisualGeneticTube& tube() { return *gi().tube.get(); }
};

TEST_F(SkillTreeScene, TheSkillsTabOpensTheTree) {
  // Setting the toggle stands in for a tap on the tab; the panel it opens has index 0.
  at("Canvas/SkillBar/SkillTab").getComponent<eng::Toggle>()->setIsOn(true);
  frames(2);
  EXPECT_TRUE(DownPanelControler::Instance->isOpen(0));
  EXPECT_TRUE(at("Canvas/SkillPanel/Content/improvements").activeInHierarchy()) << "the tokens unlocked it";
  EXPECT_FALSE(at("Canvas/SkillPanel/Content/beforeTokens").activeSelf());
  EXPECT_EQ(at("Canvas/SkillPanel/Content/header/tokens/count").getComponent<eng::Text>()->text, "1000");
}

TEST_F(SkillTreeScene, ThePictureShowsAppliedPendingAndTheNextSkill) {
  EXPECT_TRUE(at(kBranch1 + "cables/c1").activeSelf());
  // A pending skill already counts as owned in the picture: its cable and button use the ON
  // sprites, and only the status icon tells it from an applied one.
  EXPECT_EQ(image(kBranch1 + "cables/c2").sprite, tube().cableON);
  EXPECT_EQ(image(kBranch1 + "cables/c3").sprite, tube().cableOFF);
  eng::GameObject& first = at(kBranch1 + "buttons/s1/icon/status");
  eng::GameObject& second = at(kBranch1 + "buttons/s2/icon/status");
  EXPECT_TRUE(first.activeSelf());
  EXPECT_EQ(first.getComponent<eng::Image>()->sprite, tube().activeSprite);
  EXPECT_TRUE(second.activeSelf());
  EXPECT_EQ(second.getComponent<eng::Image>()->sprite, tube().pendingSprite);
  EXPECT_FALSE(at(kBranch1 + "buttons/s3/icon/status").activeSelf());
  EXPECT_EQ(image(kBranch1 + "buttons/s2").sprite, tube().buttonON);
  EXPECT_EQ(image(kBranch1 + "buttons/s3").sprite, tube().buttonOFF);
  EXPECT_EQ(image(kBranch1 + "buttons/s3").color, eng::Color::white()) << "the next skill keeps its colour";
  // Skills 3 and 4 are both unowned, but only those beyond the next one are dimmed, so the colour
  // marks what can be bought now.
  EXPECT_EQ(image(kBranch1 + "buttons/s4").color, tube().buttonColorOFF);
  // Nothing is stored for branch 0, so even its first cable stays hidden.
  EXPECT_FALSE(at("Canvas/SkillPanel/Content/improvements/branch0/cables/c1").activeSelf());
  EXPECT_FLOAT_EQ(Character::Instance->minBoost, 3) << "the hero's first skill is in effect";
}

TEST_F(SkillTreeScene, ANodeOpensItsSkillAndTheBuyButtonBuysIt) {
  press(kBranch1 + "buttons/s3");
  ASSERT_TRUE(at("Canvas/SkillPopups/info").activeSelf());
  EXPECT_EQ(at(kInfo + "name").getComponent<eng::Text>()->text, "Old Money");
  EXPECT_EQ(image(kInfo + "disc/icon").sprite, image(kBranch1 + "buttons/s3/icon").sprite);
  eng::GameObject& buy = at(kInfo + "buy");
  EXPECT_TRUE(buy.activeSelf());
  EXPECT_TRUE(buy.getComponent<eng::Button>()->interactable);
  // The price depends on how many skills are owned over all branches, not on the node. Three are
  // owned, at prices 0, 1 and 2, so the fourth costs entry 3.
  EXPECT_EQ(at(kInfo + "buy/price").getComponent<eng::Text>()->text, std::to_string(gi().tokenReq[3]));
  press(kInfo + "buy");
  // Buying moves the branch's pending number from 2 to 3.
  EXPECT_EQ(gi().pending[1], 3);
  EXPECT_EQ(GameWallet::totalTokens(), 1000 - gi().tokenReq[3]);
  EXPECT_FALSE(buy.activeSelf());
  EXPECT_TRUE(at(kInfo + "pending").activeSelf());
  // The tree redraws straight after the purchase, without a reload of the scene.
  EXPECT_TRUE(at(kBranch1 + "buttons/s3/icon/status").activeSelf());

  press(kInfo + "close");
  EXPECT_FALSE(at("Canvas/SkillPopups/info").activeSelf());
  // Skill 4 is not owned yet, so skill 5 shows the locked note in place of the buy button.
  press(kBranch1 + "buttons/s5");
  EXPECT_TRUE(at(kInfo + "locked").activeSelf());
  EXPECT_FALSE(at(kInfo + "buy").activeSelf());
  press(kInfo + "close");
  press(kBranch1 + "buttons/s1");
  EXPECT_TRUE(at(kInfo + "active").activeSelf());
  press(kInfo + "close");
  // This is the next skill on its branch, so the buy button is shown, but being the fifth skill
  // overall it costs more than the one just bought. Being reachable and being affordable are
  // separate checks: the first decides whether the button shows, the second whether it can be
  // pressed.
  press("Canvas/SkillPanel/Content/improvements/branch2/buttons/s2");
  ASSERT_TRUE(at(kInfo + "buy").activeSelf());
  EXPECT_FALSE(at(kInfo + "buy").getComponent<eng::Button>()->interactable) << "the tokens left are short of the price";
}

TEST_F(SkillTreeScene, TheResetButtonAsksThenRefunds) {
  // The balance of 0 after confirming shows that the reset takes all 100 of these diamonds.
  GameWallet::totalDiamonds(100);
  press("Canvas/SkillPanel/Content/header/reset");
  ASSERT_TRUE(at("Canvas/SkillPopups/resetRequest").activeSelf());
  press("Canvas/SkillPopups/resetRequest/box/confirm");
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);
  // The refund is the sum of the first three prices, one for each owned skill on either branch,
  // and the pending one is paid back too.
  EXPECT_EQ(GameWallet::totalTokens(), 1000 + gi().tokenReq[0] + gi().tokenReq[1] + gi().tokenReq[2]);
  EXPECT_FALSE(at("Canvas/SkillPopups/resetRequest").activeSelf());
  ASSERT_TRUE(at("Canvas/SkillPopups/resetInfo").activeSelf());
  EXPECT_FALSE(at(kBranch1 + "buttons/s1/icon/status").activeSelf());
  press("Canvas/SkillPopups/resetInfo/box/ok");
  EXPECT_FALSE(at("Canvas/SkillPopups/resetInfo").activeSelf());
}

TEST_F(SkillTreeScene, EverySkillHasARisingPriceANameABonusAndADescription) {
  // One price per purchase: 3 branches of 6 skills make 18 entries, the same shape the text lists
  // are checked for below.
  const auto& prices = gi().tokenReq;
  ASSERT_EQ(prices.size(), 18u);
  // Starts at 1 because each price is compared with the one before it; two equal neighbours would
  // fail.
  for (std::size_t i = 1; i < prices.size(); ++i) EXPECT_GT(prices[i], prices[i - 1]) << i;
  SkillInfo* info = at("SkillTree").getComponent<SkillInfo>();
  ASSERT_NE(info, nullptr);
  for (const auto* lists : {&info->skillNames, &info->bonuses, &info->descriptions}) {
    ASSERT_EQ(lists->size(), 3u);
    for (const auto& branch : *lists) {
      ASSERT_EQ(branch.size(), 6u);
      for (const auto& text : branch) EXPECT_FALSE(text.empty());
    }
  }
}

}  // namespace
