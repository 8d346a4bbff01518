// The diamonds survive restarts: the player's own ones in the wallet's slot, an account's last
// known balance on the device until the back-end has taken it. Against the local back-end over
// TLS, with restarts that make a fresh engine on the same settings folder (the keyring kept).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "account/DiamondBalance.h"
#include "account/DiamondKeeper.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "account/SGameDataManager.h"
#include "economy/GameWallet.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/SPlayer.h"
#include "game/GameComponents.h"
#include "tests/backend/BackendFixture.h"

namespace {

constexpr double kWait = 30;
constexpr const char* kEmail = "keeper@example.org";
constexpr const char* kPassword = "Amber-Valley-19";

class DiamondDurability : public backendtest::BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    boot();
    const auto id = server.store().createAccount(kEmail, "", kPassword);
    ASSERT_TRUE(id);
    account = *id;
    server.store().setGems(account, 700);
  }
  // What the program does at start: the store, the player object, the wallet restored from its
  // slot, and the silent login with whatever the last session kept.
  void boot() {
    ASSERT_TRUE(eng::Prefs::open(store.path()));
    eng::HttpClient::setCaFile(server.caFile().string());
    useHost(server.url());
    registerGameComponents();
    eng::UiSystem::install(*engine);
    SPlayer::instance()->CheckInit();
    engine->createObject("Wallet")->addComponent<GameWallet>();
    frames(1);
    LoginNetManager::instance()->QuiteLoginLastUser(nullptr);
  }
  // Quits (the engine saves at quit) and starts again; the keyring outlives the process.
  void restart() {
    const auto password = eng::CredentialStore::get(LoginUIManager::kLastPassword);
    eng::Prefs::Save();
    engine.reset();
    engine = std::make_unique<eng::Engine>();
    if (password) eng::CredentialStore::set(LoginUIManager::kLastPassword, *password);
    boot();
  }
  // Logs in as a player does in the login dialog (the credentials kept for the next start).
  void logIn() {
    LoginUIManager::SetLastUserAccount(kEmail);
    LoginUIManager::SetLastUserPwd(kPassword);
    LoginNetManager::instance()->QuiteLoginLastUser(nullptr);
    ASSERT_TRUE(waitLoaded());
  }
  bool waitLoaded() {
    return pumpUntil([] { return LoginNetManager::instance()->isLogin() && DiamondBalance::loaded(); }, kWait);
  }
  bool waitServer(int gems) {
    return pumpUntil([&] { return server.store().gems(account) == gems; }, kWait);
  }
  std::string id() const { return std::to_string(account); }

  pgtest::TempDir store;
  std::int64_t account = 0;
};

TEST_F(DiamondDurability, OwnDiamondsAndTheAccountsBalanceEachSurviveRestartsOfflineAndOnline) {
  // Logged out: the diamonds earned in play come back after a restart.
  GameWallet::totalDiamonds(GameWallet::totalDiamonds() + 40);
  restart();
  EXPECT_EQ(GameWallet::totalDiamonds(), 40);
  EXPECT_FALSE(DiamondKeeper::account());

  // Logged in the wallet holds the account's balance; a purchase is uploaded and marked sent.
  logIn();
  EXPECT_EQ(GameWallet::totalDiamonds(), 700);
  GameWallet::totalDiamonds(GameWallet::totalDiamonds() - 200);
  ASSERT_TRUE(waitServer(500));
  ASSERT_TRUE(pumpUntil([&] { return !DiamondKeeper::unsent(id()); }, kWait));

  // Online restart: the silent login brings the balance back.
  restart();
  ASSERT_TRUE(waitLoaded());
  EXPECT_EQ(GameWallet::totalDiamonds(), 500);

  // Offline restart: the login fails, the last known balance stays on screen.
  server.switches.http500 = true;
  restart();
  EXPECT_EQ(GameWallet::totalDiamonds(), 500);
  ASSERT_TRUE(pumpUntil([] { return !LoginNetManager::instance()->isRequesting; }, kWait));
  EXPECT_FALSE(LoginNetManager::instance()->isLogin());
  EXPECT_EQ(GameWallet::totalDiamonds(), 500);
  server.switches.http500 = false;

  // Logging out gives the player's own diamonds back; the account's stay the account's.
  restart();
  ASSERT_TRUE(waitLoaded());
  ASSERT_TRUE(LoginNetManager::instance()->SendLogout(nullptr));
  EXPECT_EQ(GameWallet::totalDiamonds(), 40);
  GameWallet::totalDiamonds(45);
  EXPECT_EQ(server.store().gems(account), 500);
  restart();
  EXPECT_EQ(GameWallet::totalDiamonds(), 45);
}

TEST_F(DiamondDurability, AFailedUploadIsSentAgainAndNoLoadOverwritesTheNewerCount) {
  logIn();
  server.switches.http500 = true;
  SGameDataManager::AddGems(300);  // a claim: uploaded too, now that every change is
  ASSERT_TRUE(pumpUntil([] { return SPlayer::timer().HasTimer(DiamondKeeper::kRetryTimer); }, kWait));
  EXPECT_TRUE(DiamondKeeper::unsent(id())) << "an answer that is not a success leaves the count unsent";
  // Failing again, the next try waits twice as long.
  EXPECT_LE(SPlayer::timer().GetLeftTime(DiamondKeeper::kRetryTimer), DiamondKeeper::kRetrySeconds);
  ASSERT_TRUE(pumpUntil([] { return SPlayer::timer().GetLeftTime(DiamondKeeper::kRetryTimer) > DiamondKeeper::kRetrySeconds; }, kWait));
  // The retry goes through once the back-end answers again.
  server.switches.http500 = false;
  ASSERT_TRUE(waitServer(1000));
  ASSERT_TRUE(pumpUntil([&] { return !DiamondKeeper::unsent(id()); }, kWait));

  // Changes made while the back-end fails, across an offline restart, win over the balance the
  // back-end holds when the next login loads it (here 900: it took one upload without saying so).
  server.switches.http500 = true;
  GameWallet::totalDiamonds(GameWallet::totalDiamonds() - 100);
  restart();
  ASSERT_TRUE(pumpUntil([] { return !LoginNetManager::instance()->isRequesting; }, kWait));
  GameWallet::totalDiamonds(GameWallet::totalDiamonds() - 50);  // spent offline
  EXPECT_TRUE(DiamondKeeper::unsent(id()));
  server.switches.http500 = false;
  restart();
  ASSERT_TRUE(waitLoaded());
  EXPECT_EQ(GameWallet::totalDiamonds(), 850);
  ASSERT_TRUE(waitServer(850));
  ASSERT_TRUE(pumpUntil([&] { return !DiamondKeeper::unsent(id()); }, kWait));

  // Sent and acknowledged, the back-end's balance counts again (a purchase on another device).
  server.store().setGems(account, 2000);
  restart();
  ASSERT_TRUE(waitLoaded());
  EXPECT_EQ(GameWallet::totalDiamonds(), 2000);
}

}  // namespace
