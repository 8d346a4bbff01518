/*
 * Steps the purchase amount through ONE, TEN, HUNDRED and MAX and checks the label, the end
 * buttons and the change events at each stop. The current amount is static, so it outlives the
 * component that edits it.
 */
#include "economy/BuyAmount.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

class BuyAmountTest : public pgtest::EngineTest {
 protected:
  BuyAmount* make() {
    eng::GameObject* go = engine->createObject("BuyAmount");
    auto* ba = go->addComponent<BuyAmount>();
    ba->less.push_back(engine->createObject("less", go)->addComponent<eng::Button>());
    ba->more.push_back(engine->createObject("more", go)->addComponent<eng::Button>());
    ba->text.push_back(engine->createObject("text", go)->addComponent<eng::Text>());
    return ba;
  }
};

TEST_F(BuyAmountTest, StepsThroughTheAmountsAndDisablesTheEnds) {
  BuyAmount* ba = make();
  std::vector<std::string> heard;
  ba->OnBuyAmountChange.add([&](BuyType, const std::string& t) { heard.push_back(t); });
  frames(1);  // start shows the current amount
  EXPECT_EQ(ba->text[0]->text, "BUY 1");
  EXPECT_FALSE(ba->less[0]->interactable);
  EXPECT_TRUE(ba->more[0]->interactable);
  // Three steps reach MAX and the fourth changes nothing and announces nothing, which is why heard
  // holds three entries.
  for (int i = 0; i < 4; ++i) ba->onMore();  // the fourth step is past the end
  EXPECT_EQ(BuyAmount::curAmount, BuyType::MAX);
  EXPECT_EQ(heard, (std::vector<std::string>{"10", "100", "MAX"}));
  EXPECT_EQ(ba->text[0]->text, "BUY MAX");
  EXPECT_TRUE(ba->less[0]->interactable);
  EXPECT_FALSE(ba->more[0]->interactable);
  ba->onLess();
  EXPECT_EQ(BuyAmount::getText(), "100");
  EXPECT_TRUE(ba->more[0]->interactable);
  for (int i = 0; i < 5; ++i) ba->onLess();
  EXPECT_EQ(BuyAmount::curAmount, BuyType::ONE);
  // Three changes going up, one from the single onLess, then two of the five last calls (100 to 10
  // to 1): 3 + 1 + 2 = 6.
  EXPECT_EQ(heard.size(), 6u);
}

TEST_F(BuyAmountTest, TheAmountOutlivesTheSceneObject) {
  BuyAmount* ba = make();
  frames(1);
  ba->onMore();
  eng::Destroy(ba->gameObject());
  frames(1);
  EXPECT_EQ(BuyAmount::Instance, nullptr);
  BuyAmount* next = make();
  frames(1);
  // The second component did not step itself: it starts from the TEN left by the first.
  EXPECT_EQ(BuyAmount::curAmount, BuyType::TEN);
  EXPECT_EQ(next->text[0]->text, "BUY 10");
}

}  // namespace
