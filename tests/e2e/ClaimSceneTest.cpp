// A prestige claim in the game scene "Usa": the 6 + 1.05 s sequence ends in a reload that starts a
// new run (every run key gone, shares and tokens kept, the rows' start income raised by 5 % a
// share), and a process killed at any moment of the sequence leaves the store either in the old
// run or in the new one, never between.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <thread>

#include "economy/Character.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/Shares.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "tests/support/GameScene.h"
#include "tests/support/ReportingChild.h"

namespace {

// A run worth one share: the hero at job 7, a bought row, gold, prestige and tokens.
void storeRun() {
  eng::Prefs::SetInt("character_level", 7);
  eng::Prefs::SetInt("click_key", 12);
  eng::Prefs::SetInt("GOODincomeObject0", 5);
  IdleFloat::save(IdleFloat(3.0f, 4), "walletcash");
  IdleFloat::save(IdleFloat(60.0f, 6), "walletcashGold");
  IdleFloat::save(IdleFloat(25.0f), "walletprestige");
  eng::Prefs::SetString("wallettokens", "42");
}

class ClaimScene : public pgtest::GameSceneTest {};

TEST_F(ClaimScene, TheClaimReloadsIntoANewRunKeepingSharesTokensAndTaps) {
  storeRun();
  ASSERT_TRUE(engine->loadSceneNow("Usa"));  // by name, as the app does: the claim reloads it
  frames(2);
  engine->find("Canvas/HeroStage/shares")->getComponent<eng::Button>()->press();  // opens the popup
  eng::Button* claim = engine->find("Canvas/SharesPopup/popup/box/claim")->getComponent<eng::Button>();
  ASSERT_TRUE(claim->interactable) << "job 7 and one share waiting";
  const IdleFloat base = ScrollObjectsManager::Instance->incomeObjects[0][0]->incomePerLevel;
  claim->press();
  claim->press();  // a second press during the sequence changes nothing
  frames(420, 1.0f / 60);  // 7.0 s
  EXPECT_EQ(Character::Instance->level, 7) << "no reload before 7.05 s";
  EXPECT_TRUE(eng::Prefs::HasKey("character_level"));
  frames(6, 1.0f / 60);
  ASSERT_NE(Character::Instance, nullptr);
  EXPECT_FALSE(eng::Prefs::HasKey("character_level")) << "the claim deleted the run";
  frames(1);

  EXPECT_NEAR(IdleFloat::load("shares_fed_key", IdleFloat()).toFloat(), std::sqrt(60.0f / 50), 1e-4);
  EXPECT_NEAR(Shares::multi.toFloat(), 1 + 0.05f * std::sqrt(60.0f / 50), 1e-5);
  EXPECT_EQ(Character::Instance->level, 0);
  EXPECT_EQ(ScrollObjectsManager::Instance->incomeObjects[0][0]->level, 0);
  EXPECT_NEAR((ScrollObjectsManager::Instance->incomeObjects[0][0]->incomePerLevel / base).toFloat(),
              Shares::multi.toFloat(), 1e-5);
  EXPECT_FLOAT_EQ(GameWallet::totalGold().toFloat(), 1) << "a new run starts with 1 gold";
  EXPECT_TRUE(GameWallet::totalPrestige().isZero());
  EXPECT_GE(GameWallet::totalTokens(), 42) << "tokens survive the claim";
  EXPECT_EQ(Character::Instance->clicks, 12);
  EXPECT_EQ(eng::Prefs::GetInt("after_claim"), 0) << "read and cleared by the new scene";
}

// The child: a file store, the run, the scene, the claim pressed, then frames until it is killed,
// with the store written every frame (the clock writes it once a second) or only by the claim.
[[noreturn]] void claimingChild(const std::filesystem::path& dir, int reportFd, bool flushEveryFrame) {
  eng::Log::setConsole(false);
  eng::DeviceClock::useVirtual(1'767'225'600.0);
  eng::Engine engine;
  pgtest::installGameScene(engine);
  if (!eng::Prefs::open(dir)) _exit(3);
  storeRun();
  eng::Prefs::Save();
  if (!engine.loadSceneNow("Usa")) _exit(4);
  engine.frame(1.0f / 60);
  engine.frame(1.0f / 60);
  engine.find("Canvas/HeroStage/shares")->getComponent<eng::Button>()->press();
  engine.find("Canvas/SharesPopup/popup/box/claim")->getComponent<eng::Button>()->press();
  for (int n = 1;; ++n) {
    engine.frame(1.0f / 60);
    if (flushEveryFrame) eng::Prefs::Save();
    if (write(reportFd, &n, sizeof n) != sizeof n) _exit(5);
  }
}

TEST(ClaimKill, AKillDuringTheClaimLeavesTheOldRunOrTheNewOneNeverAMix) {
  eng::Log::setConsole(false);
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  int oldRuns = 0, newRuns = 0;
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    pgtest::TempDir dir;
    pgtest::ReportingChild child([&](int reportFd) { claimingChild(dir.path(), reportFd, round % 2 == 0); });
    ASSERT_TRUE(child.started());
    // The claim step comes at frame 423 (7.05 s); the kills step from frame 380 to 470 across it.
    const int killAt = 380 + 10 * round;
    int n = 0;
    while (n < killAt) ASSERT_TRUE(child.next(n)) << "child died early";
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
    ASSERT_TRUE(child.kill());

    eng::SettingsStore s;
    ASSERT_TRUE(s.open(dir.path() / "settings.db"));
    const bool claimed = s.hasKey("shares_fed_keyd");
    EXPECT_GE(std::stoll(s.getString("wallettokens", "0")), 42) << "tokens survive either way";
    if (round % 2 == 1 && killAt > 426) {
      EXPECT_TRUE(claimed) << "the claim writes the store before it reloads";
    }
    if (claimed) {
      ++newRuns;
      EXPECT_FALSE(s.hasKey("character_level"));
      EXPECT_FALSE(s.hasKey("walletcashd"));
      EXPECT_FALSE(s.hasKey("GOODincomeObject0"));
    } else {
      ++oldRuns;
      EXPECT_EQ(s.getInt("character_level", -1), 7);
      EXPECT_EQ(s.getInt("GOODincomeObject0", -1), 5);
      EXPECT_TRUE(s.hasKey("walletcashd"));
      EXPECT_EQ(s.getInt("after_claim", 0), 0);
    }
  }
  EXPECT_GT(oldRuns, 0) << "kills before the claim's step keep the run";
  EXPECT_GT(newRuns, 0) << "kills after it find the new run";
  eng::Log::setConsole(true);
}

}  // namespace
