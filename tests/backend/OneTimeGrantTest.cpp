// One-time rewards belong to the account: its keys come with each balance load, go up with each
// upload, and the local back-end keeps every key it was ever sent. Two devices are two settings
// folders on one back-end; each starts the game as the program does (the store, the player
// object, a small game scene with the end screen, the silent login).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/DiamondBalance.h"
#include "account/DiamondKeeper.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "economy/GameWallet.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/SPlayer.h"
#include "game/GameComponents.h"
#include "tests/backend/BackendFixture.h"
#include "tests/economy/SmallGrid.h"
#include "world/EndScreen.h"

namespace {

constexpr double kWait = 30;
constexpr const char* kGift = "usa_diamonds_claimed";
const std::vector<std::string> kNone;

class OneTimeGrant : public backendtest::BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    a = make("first@example.org", 200);
    b = make("second@example.org", 0);
  }
  std::int64_t make(const char* email, int gems) {
    const auto id = server.store().createAccount(email, "", kPassword);
    EXPECT_TRUE(id);
    server.store().setGems(*id, gems);
    return id.value_or(0);
  }
  // A start on the device whose settings are in `folder`, logged in as `email` (kept
  // credentials), with BAD row 9 at the end level so the end screen opens at once.
  void start(const pgtest::TempDir& folder, const char* email, bool awaitBalance = true) {
    if (started) {
      eng::Prefs::Save();
      engine.reset();
      engine = std::make_unique<eng::Engine>();
    }
    started = true;
    ASSERT_TRUE(eng::Prefs::open(folder.path()));
    eng::HttpClient::setCaFile(server.caFile().string());
    useHost(server.url());
    eng::Prefs::SetInt("BADincomeObject9", 4600);
    LoginUIManager::SetLastUserAccount(email);
    LoginUIManager::SetLastUserPwd(kPassword);
    registerGameComponents();
    eng::UiSystem::install(*engine);
    SPlayer::instance()->CheckInit();
    grid.build(*engine);
    eng::GameObject* e = engine->createObject("End");
    e->setActive(false);
    end = e->addComponent<EndScreen>();
    end->screen = engine->createObject("screen", e);
    end->claimButton = engine->createObject("claim", end->screen.get());
    end->closeButton = engine->createObject("close", end->screen.get());
    end->closeButton->setActive(false);
    e->setActive(true);
    frames(1);
    LoginNetManager::instance()->QuiteLoginLastUser(nullptr);
    if (awaitBalance) {
      ASSERT_TRUE(loaded());
    }
  }
  bool loaded() {
    return pumpUntil([] { return LoginNetManager::instance()->isLogin() && DiamondBalance::loaded(); }, kWait);
  }
  bool sent(std::int64_t id) {
    return pumpUntil([&] { return !DiamondKeeper::unsent(std::to_string(id)); }, kWait);
  }

  static constexpr const char* kPassword = "Copper-Harbor-77";
  pgtest::SmallGrid grid;
  EndScreen* end = nullptr;
  bool started = false;
  std::int64_t a = 0, b = 0;
};

TEST_F(OneTimeGrant, TheEndGiftIsGivenOncePerAccountWhicheverDeviceClaimsIt) {
  pgtest::TempDir device1, device2;
  start(device1, "first@example.org");
  ASSERT_TRUE(end->screen->activeSelf());
  ASSERT_TRUE(end->claimButton->activeSelf());
  end->onClaim();
  end->onClose();
  EXPECT_EQ(GameWallet::totalDiamonds(), 1700);
  ASSERT_TRUE(sent(a));
  EXPECT_EQ(server.store().gems(a), 1700);
  EXPECT_EQ(server.store().grants(a), std::vector<std::string>{kGift}) << "the key went up with the balance";

  // Device 2 logs into the same account: the screen shows, but the gift is already the account's.
  start(device2, "first@example.org");
  ASSERT_TRUE(end->screen->activeSelf());
  EXPECT_FALSE(end->claimButton->activeSelf()) << "the loaded grants take the claim away";
  ASSERT_TRUE(pumpUntil([&] { return end->closeButton->activeSelf(); }, kWait));
  end->onClose();
  EXPECT_EQ(GameWallet::totalDiamonds(), 1700) << "the balance is the account's, and no more";
  EXPECT_EQ(eng::Prefs::GetInt(kGift), 0) << "the device's own gift is still to be had";

  // A fresh account on device 2 gets it, once, and a restart keeps it given.
  start(device2, "second@example.org");
  ASSERT_TRUE(end->claimButton->activeSelf());
  end->onClose();
  end->onClose();
  EXPECT_EQ(GameWallet::totalDiamonds(), 1500);
  ASSERT_TRUE(sent(b));
  start(device2, "second@example.org");
  EXPECT_FALSE(end->claimButton->activeSelf());
  end->onClose();
  EXPECT_EQ(GameWallet::totalDiamonds(), 1500);
  EXPECT_EQ(server.store().gems(b), 1500);
  EXPECT_EQ(server.store().gems(a), 1700);
}

TEST_F(OneTimeGrant, AGiftClaimedBeforeTheAccountsBalanceHasLoadedWaitsForIt) {
  pgtest::TempDir device;
  server.store().setGems(b, 10);
  start(device, "second@example.org");  // the device now knows the account
  EXPECT_EQ(GameWallet::totalDiamonds(), 10);

  // Offline: the last known balance is shown, the gift cannot be decided and is not given.
  server.switches.http500 = true;
  start(device, "second@example.org", false);
  ASSERT_TRUE(pumpUntil([] { return !LoginNetManager::instance()->isRequesting; }, kWait));
  ASSERT_TRUE(end->claimButton->activeSelf());
  end->onClose();
  EXPECT_EQ(GameWallet::totalDiamonds(), 10);

  // The next start offers it again; closed before the balance arrives, it is given with it, once.
  server.switches.http500 = false;
  start(device, "second@example.org", false);
  ASSERT_TRUE(end->claimButton->activeSelf());
  end->onClose();
  EXPECT_EQ(GameWallet::totalDiamonds(), 10);
  ASSERT_TRUE(loaded());
  EXPECT_EQ(GameWallet::totalDiamonds(), 1510);
  ASSERT_TRUE(sent(b));
  EXPECT_EQ(server.store().gems(b), 1510);
  EXPECT_EQ(server.store().grants(b), std::vector<std::string>{kGift});
}

TEST_F(OneTimeGrant, TheBackEndKeepsEveryKeyItWasSentAndAReplyWithoutKeysTakesNoneAway) {
  pgtest::TempDir device;
  start(device, "first@example.org");
  // Uploads merge: a later one without a key never drops it.
  bool done = false;
  ASSERT_TRUE(DiamondBalance::SaveGemNum(200, {"facebook_visited"}, [&](bool ok) { done = ok; }));
  ASSERT_TRUE(pumpUntil([&] { return done; }, kWait));
  done = false;
  ASSERT_TRUE(DiamondBalance::SaveGemNum(210, kNone, [&](bool ok) { done = ok; }));
  ASSERT_TRUE(pumpUntil([&] { return done; }, kWait));
  EXPECT_EQ(server.store().gems(a), 210);
  EXPECT_EQ(server.store().grants(a), std::vector<std::string>{"facebook_visited"});
  // A key that is not a plain short name is refused with the whole upload.
  done = true;
  bool answered = false;
  ASSERT_TRUE(DiamondBalance::SaveGemNum(999, {"x'); DROP TABLE grants;--"}, [&](bool ok) { done = ok, answered = true; }));
  ASSERT_TRUE(pumpUntil([&] { return answered; }, kWait));
  EXPECT_FALSE(done);
  EXPECT_EQ(server.store().gems(a), 210);

  // The next load brings the key: the account has the reward, its mark is gone.
  start(device, "first@example.org");
  EXPECT_TRUE(GameWallet::granted("facebook_visited"));
  EXPECT_EQ(GameWallet::grantOnce("facebook_visited", 25), GameWallet::Grant::AlreadyGranted);

  // The device keeps the account's keys: a load without them (an older back-end) takes none away.
  DiamondKeeper::Adopt(std::to_string(a), 210, kNone);
  EXPECT_TRUE(GameWallet::granted("facebook_visited"));
  EXPECT_EQ(GameWallet::totalDiamonds(), 210);

  // Deleting the account takes its keys along.
  ASSERT_TRUE(server.store().deleteAccount(a));
  EXPECT_TRUE(server.store().grants(a).empty());
}

}  // namespace
