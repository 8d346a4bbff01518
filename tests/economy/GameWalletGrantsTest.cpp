// The wallet's one-time grants: once per key for whoever holds the wallet (the device logged out,
// else the account), the key and the diamonds in one save, the device's and each account's sets
// kept apart, and an account's grant waiting until its set is known.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/GameWallet.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/EngineFixture.h"

namespace {

using Grant = GameWallet::Grant;

class GameWalletGrantsTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    recordedId = GameWallet::grantRecorded().add([this](const std::string& k) { recorded.push_back(k); });
  }
  void TearDown() override {
    GameWallet::grantRecorded().remove(recordedId);
    pgtest::EngineTest::TearDown();
  }
  // What the account layer does when the wallet takes an account's balance.
  static void holdAccount(const std::string& id) {
    GameWallet::useAccountGrants(id, "walletgrants_" + id);
    GameWallet::useDiamondSlot("walletdiamond_" + id);
  }
  static void holdDevice() {
    GameWallet::useDeviceGrants();
    GameWallet::useDiamondSlot("walletdiamond");
  }

  std::vector<std::string> recorded;
  int recordedId = 0;
};

TEST_F(GameWalletGrantsTest, TheDeviceGrantsOncePerKeyAndTheKeyAndDiamondsAreSavedTogether) {
  pgtest::TempDir dir;
  ASSERT_TRUE(eng::Prefs::open(dir.path()));
  GameWallet::totalDiamonds(10);
  EXPECT_EQ(GameWallet::grantOnce("usa_diamonds_claimed", 1500), Grant::Granted);
  EXPECT_EQ(GameWallet::grantOnce("usa_diamonds_claimed", 1500), Grant::AlreadyGranted);
  EXPECT_EQ(GameWallet::totalDiamonds(), 1510);
  EXPECT_EQ(GameWallet::grantOnce("facebook_visited", 25), Grant::Granted) << "each key once";
  EXPECT_EQ(GameWallet::totalDiamonds(), 1535);
  EXPECT_TRUE(recorded.empty()) << "the device's own grants are not sent anywhere";

  // Another reader of the file (as after a crash now) finds both, with no save by the caller.
  eng::SettingsStore other;
  ASSERT_TRUE(other.open(dir.path() / "settings.db"));
  EXPECT_EQ(other.getInt("usa_diamonds_claimed"), 1) << "the device's flag keeps its old name";
  EXPECT_EQ(other.getInt("walletdiamond"), 1535);
  other.close();
  eng::Prefs::reset();
}

TEST_F(GameWalletGrantsTest, AnAccountHasItsOwnSetWhichSurvivesARestartAndTheDevicesFlagsStayTheDevices) {
  pgtest::TempDir dir;
  ASSERT_TRUE(eng::Prefs::open(dir.path()));
  eng::Prefs::SetInt("usa_diamonds_claimed", 1);  // an older game gave the gift on this device
  holdAccount("1000001");
  EXPECT_FALSE(GameWallet::granted("usa_diamonds_claimed")) << "the device's gift is not the account's";
  GameWallet::grantsLoaded({});
  EXPECT_EQ(GameWallet::grantOnce("usa_diamonds_claimed", 1500), Grant::Granted);
  EXPECT_EQ(GameWallet::totalDiamonds(), 1500);
  EXPECT_EQ(recorded, (std::vector<std::string>{"usa_diamonds_claimed"}));
  EXPECT_EQ(GameWallet::grantKeys(), (std::vector<std::string>{"usa_diamonds_claimed"}));

  holdAccount("1000002");
  GameWallet::grantsLoaded({});
  EXPECT_FALSE(GameWallet::granted("usa_diamonds_claimed")) << "nor one account's another's";
  holdDevice();
  EXPECT_TRUE(GameWallet::granted("usa_diamonds_claimed"));
  EXPECT_EQ(GameWallet::grantOnce("usa_diamonds_claimed", 1500), Grant::AlreadyGranted);
  EXPECT_TRUE(GameWallet::grantKeys().empty());

  // A restart: the first account's set comes back from the store, before any load.
  eng::Prefs::reset();
  ASSERT_TRUE(eng::Prefs::open(dir.path()));
  GameWallet::resetGrants();
  holdAccount("1000001");
  EXPECT_TRUE(GameWallet::granted("usa_diamonds_claimed"));
  EXPECT_EQ(GameWallet::grantOnce("usa_diamonds_claimed", 1500), Grant::AlreadyGranted) << "known without a load";
  EXPECT_EQ(GameWallet::totalDiamonds(), 1500);
  eng::Prefs::reset();
}

TEST_F(GameWalletGrantsTest, AnAccountWhoseSetIsNotKnownWaitsAndTheLoadDecides) {
  int changes = 0;
  const int changedId = GameWallet::grantsChanged().add([&] { ++changes; });
  holdAccount("1000001");
  GameWallet::totalDiamonds(100);
  eng::LogCapture log;
  EXPECT_EQ(GameWallet::grantOnce("usa_diamonds_claimed", 1500), Grant::Deferred);
  EXPECT_EQ(GameWallet::grantOnce("usa_diamonds_claimed", 1500), Grant::Deferred) << "a second press waits once";
  EXPECT_EQ(GameWallet::grantOnce("tweeter_visited", 25), Grant::Deferred);
  EXPECT_TRUE(log.contains("waits until the account's balance has loaded"));
  EXPECT_EQ(GameWallet::totalDiamonds(), 100);
  EXPECT_FALSE(GameWallet::granted("usa_diamonds_claimed"));
  EXPECT_TRUE(recorded.empty());

  // The load: a key the account took elsewhere is not paid again, the other one is, once.
  changes = 0;
  GameWallet::grantsLoaded({"tweeter_visited", "bad key!", "facebook_visited"});
  EXPECT_EQ(GameWallet::totalDiamonds(), 1600);
  EXPECT_EQ(recorded, (std::vector<std::string>{"usa_diamonds_claimed"}));
  EXPECT_EQ(GameWallet::grantKeys(), (std::vector<std::string>{"facebook_visited", "tweeter_visited", "usa_diamonds_claimed"}));
  EXPECT_TRUE(log.contains("not a key")) << "a malformed key from the back-end is logged and left out";
  EXPECT_GT(changes, 0) << "the views redraw";

  // A new login attempt makes it unknown again; a waiting grant is dropped when another account
  // (or the device) takes the wallet, so it is offered to that one afresh.
  GameWallet::forgetGrants();
  EXPECT_EQ(GameWallet::grantOnce("other_gift", 5), Grant::Deferred);
  holdAccount("1000002");
  GameWallet::grantsLoaded({});
  EXPECT_FALSE(GameWallet::granted("other_gift"));
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);
  GameWallet::grantsChanged().remove(changedId);
}

}  // namespace
