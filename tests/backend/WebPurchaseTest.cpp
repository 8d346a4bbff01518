// A web purchase as a player makes it: the game, headless, against the local back-end over TLS.
// The player logs in, opens the shop, buys a pack and picks a channel; the test pays on the page
// the game opened, as the browser would, and the diamonds arrive through the reward polling. The
// old man is hired the same way, from his offer panel.
// Frames are paced to real time, so game time and the back-end's replies keep step.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "account/LoginNetManager.h"
#include "economy/GameWallet.h"
#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlOpener.h"
#include "engine/ui/Text.h"
#include "framework/shell/GameConfig.h"
#include "framework/ui/SDialogManager.h"
#include "game/GameSystems.h"
#include "payment/RewardView.h"
#include "world/OldGuyController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReturningPlayer.h"
#include "tools/backend/BackendServer.h"

namespace {

constexpr const char* kEmail = "diamond.buyer@example.org";
constexpr const char* kPassword = "Marigold-Lane-7";
const std::string R = "UIRoot/DialogLayer/";

// What a run saw, frame by frame.
struct GameRun {
  int status = -1;
  std::vector<std::pair<double, int>> diamondChanges;  // game time, new count
  double paidAt = -1;   // game time the page's form was posted
  int firstDiamonds = -1, lastDiamonds = -1;
  std::string rewardShown;  // the reward view's count, when it opened
  std::vector<std::string> opened;
  std::string errors;  // the run's error lines (a script step that failed says which)
  bool hiredAtStart = false, hiredAtEnd = false;  // the old man
  int offerGrants = 0;  // sold offers handed to the purchase grants
  std::string hireLabel;  // the hire button's text at the end
};

class WebPurchase : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setConsole(std::getenv("PG_LOG") != nullptr);
    backend::BackendServer::Options options;
    options.dataDir = backendDir.path();
    options.keysFile = pgtest::sourceDir() / "config/account_keys.json";
    options.privateKeyFile = pgtest::sourceDir() / "tools/backend/keys/rsa_private.pem";
    options.assetsDir = pgtest::sourceDir() / "assets";
    server.log = [](const std::string&) {};
    std::string error;
    ASSERT_TRUE(server.start(options, error)) << error;
    user = server.store().createAccount(kEmail, "", kPassword).value();
    // A player past the tutorial, whose welcome would cover the shop button.
    ASSERT_TRUE(pgtest::seedTutorialOver(gameDir.path() / "data"));
    GameConfig::apiHostOverride = server.url();
    GameConfig::caFileOverride = server.caFile().string();
  }
  void TearDown() override {
    GameConfig::apiHostOverride.clear();
    GameConfig::caFileOverride.clear();
    server.stop();
    eng::HttpClient::setCaFile("");
    eng::Log::setConsole(true);
  }

  // Pays an order on the back-end's page as a browser does: reads the page, posts its form.
  bool pay(const std::string& link) {
    std::smatch m;
    if (!std::regex_search(link, m, std::regex("[?&]order=([A-Za-z0-9]+)"))) return false;
    httplib::SSLClient client("127.0.0.1", server.port());
    client.set_ca_cert_path(server.caFile().c_str());
    client.enable_server_certificate_verification(true);
    const auto page = client.Get("/hpay/pay?order=" + m[1].str() + "&mirelo=1");
    if (!page || page->body.find("<form method=\"post\" action=\"/hpay/pay\">") == std::string::npos) return false;
    const auto paid = client.Post("/hpay/pay", httplib::Params{{"order", m[1].str()}});
    return paid && paid->status == 200;
  }

  GameRun play(const std::string& script) {
    GameRun run;
    const auto file = gameDir.path() / "play.txt";
    std::ofstream(file) << script;
    eng::AppOptions options;
    options.headless = true;
    options.frames = 20000;
    options.scene = "Usa";
    options.dataDir = (gameDir.path() / "data").string();
    options.script = file.string();
    eng::AppHooks hooks = makeGameHooks();
    auto setup = hooks.setup;
    hooks.setup = [this, setup, &run](eng::Engine& engine) {
      setup(engine);
      eng::UrlOpener::useRecorder(true);
      engine.addSystem(eng::FrameStage::Render, [this, &run] {
        // Real-time pacing: a headless frame otherwise outruns every reply.
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        const double now = eng::Time::time();
        const int diamonds = GameWallet::totalDiamonds();
        if (run.firstDiamonds < 0) run.hiredAtStart = OldGuyController::isLuckyHired();
        run.hiredAtEnd = OldGuyController::isLuckyHired();
        if (auto* label = eng::Engine::current().find("Canvas/OldManOffer/panel/box/hire/t"))
          if (auto* text = label->getComponent<eng::Text>()) run.hireLabel = text->text;
        if (run.firstDiamonds < 0) run.firstDiamonds = diamonds;
        if (diamonds != run.lastDiamonds && run.lastDiamonds >= 0) run.diamondChanges.emplace_back(now, diamonds);
        run.lastDiamonds = diamonds;
        const auto& opened = eng::UrlOpener::opened();
        if (opened.size() > run.opened.size()) {
          run.opened = opened;
          if (pay(opened.back())) run.paidAt = now;
        }
        if (auto view = SDialogManager::instance().GetDialog<RewardView>(); view && view->isOpen() && run.rewardShown.empty())
          run.rewardShown = view->numText;
      });
    };
    eng::LogCapture log;
    eng::App app(options, hooks);
    run.status = app.run();
    for (const auto& line : log.lines()) {
      if (line.level == eng::LogLevel::Error) run.errors += line.message + "\n";
      run.offerGrants += line.message.find("OfferSales: granting the sold product") != std::string::npos;
    }
    return run;
  }

  std::string typeInto(const std::string& field, const std::string& text) {
    return "tap " + R + field + "\nframes 3\ntype " + text + "\nframes 2\n";
  }
  std::string logIn() {
    return "wait-gone " + R + "NetLoadingPage 60\ntap Canvas/TopBar/AccountBtn\nwait-for " + R + "AccountPage 60\n" + "tap " + R +
           "AccountPage/noUser/login\nwait-for " + R + "LoginPage 60\nwait 0.6\n" +
           typeInto("LoginPage/content/email/inputEmail", kEmail) +
           typeInto("LoginPage/content/password/inputPassword", kPassword) + "tap " + R +
           "LoginPage/LoginBtn\nwait-gone " + R + "LoginPage 60\n";
  }
  // Opens the shop, buys the first pack on the first channel, waits for the reward view.
  std::string buyFirstPack() {
    return "tap Canvas/TopBar/DiamondCounter/ShopBtn\n"
           "wait-for " + R + "ShopPage/bg/list/Content/Item 60\n"
           "tap " + R + "ShopPage/bg/list/Content/Item/buy\n"
           "wait-for " + R + "paymentComponent/bg/channels/payChannel 60\n"
           "wait 0.5\n"
           "tap " + R + "paymentComponent/bg/channels/payChannel\n"
           "wait-for " + R + "RewardPage 60\n";
  }
  // Opens the old man's offer from his announcement and hires him on the first channel.
  std::string hireTheOldMan() {
    return "tap Canvas/Sky/Announcements/oldMan\n"
           "wait-for Canvas/OldManOffer/panel 10\n"
           "wait 0.5\n"
           "tap Canvas/OldManOffer/panel/box/hire\n"
           "wait-for " + R + "paymentComponent/bg/channels/payChannel 60\n"
           "wait 0.5\n"
           "tap " + R + "paymentComponent/bg/channels/payChannel\n";
  }
  // The back-end's reward history of the account.
  nlohmann::json history() {
    httplib::SSLClient client("127.0.0.1", server.port());
    client.set_ca_cert_path(server.caFile().c_str());
    client.enable_server_certificate_verification(true);
    const nlohmann::json body = {{"requestData", {{"userId", user}}}};
    const auto reply = client.Post("/hpay/reward/list_history", body.dump(), "application/json");
    return reply ? nlohmann::json::parse(reply->body, nullptr, false) : nlohmann::json();
  }

  pgtest::TempDir backendDir, gameDir;
  backend::BackendServer server;
  std::int64_t user = 0;
};

TEST_F(WebPurchase, APaidPackArrivesOnceWithinAPollAndStaysAfterARestart) {
  const GameRun bought = play("wait 1.2\n" + logIn() + "wait 1\n" + buyFirstPack() + "wait 11\nquit\n");
  ASSERT_EQ(bought.status, 0) << bought.errors;
  ASSERT_EQ(bought.opened.size(), 1u);
  ASSERT_GE(bought.paidAt, 0);
  // One change after paying, by exactly the pack, within one poll (5 s) and its two replies.
  std::vector<std::pair<double, int>> afterPaying;
  for (const auto& change : bought.diamondChanges)
    if (change.first >= bought.paidAt) afterPaying.push_back(change);
  ASSERT_EQ(afterPaying.size(), 1u);
  EXPECT_EQ(afterPaying[0].second, 3000);
  EXPECT_LE(afterPaying[0].first - bought.paidAt, 6.0);
  EXPECT_EQ(bought.lastDiamonds, 3000);
  EXPECT_EQ(bought.rewardShown, "3000");
  const auto listed = history();
  ASSERT_TRUE(listed.contains("data")) << listed.dump();
  ASSERT_EQ(listed["data"]["rewards"].size(), 1u) << listed.dump();
  EXPECT_EQ(listed["data"]["rewards"][0]["itemCount"], 3000);
  EXPECT_TRUE(server.payments().claimable(user).empty());
  EXPECT_EQ(server.store().gems(user).value_or(-1), 3000);  // the account holds them, not only this device

  // Restart: the balance comes back with the login, and nothing is granted again.
  const GameRun again = play("wait 1.2\n" + logIn() + "wait 12\nquit\n");
  ASSERT_EQ(again.status, 0) << again.errors;
  EXPECT_EQ(again.lastDiamonds, 3000);
  EXPECT_TRUE(again.rewardShown.empty());
}

TEST_F(WebPurchase, AMisbehavingBackEndNeitherGrantsTwiceNorLosesAnOrder) {
  struct Case {
    const char* name;
    std::function<void(bool)> fault;
  };
  auto& faults = server.paymentSwitches;
  const Case cases[] = {
      {"the first claim's reply dropped after the claim was recorded", [&](bool on) { faults.dropClaimReplies = on; }},
      {"repeated in the list", [&](bool on) { faults.repeatListed = on; }},
      {"claim answered twice", [&](bool on) { faults.claimTwice = on; }}};
  int expected = 0;
  for (const Case& c : cases) {
    c.fault(true);
    const GameRun run = play("wait 1.2\n" + logIn() + "wait 1\n" + buyFirstPack() + "wait 6\nquit\n");
    expected += 3000;
    c.fault(false);
    ASSERT_EQ(run.status, 0) << c.name << "\n" << run.errors;
    EXPECT_EQ(run.lastDiamonds, expected) << c.name;
  }
  EXPECT_TRUE(server.payments().claimable(user).empty());
  EXPECT_EQ(history()["data"]["rewards"].size(), 3u);
  EXPECT_EQ(server.store().gems(user).value_or(-1), expected);
}

TEST_F(WebPurchase, APaidHireOfTheOldManIsGrantedAsTheHireOnceAndStaysAfterARestart) {
  const GameRun bought = play("wait 1.2\n" + logIn() + "wait 1\n" + hireTheOldMan() + "wait 11\nquit\n");
  ASSERT_EQ(bought.status, 0) << bought.errors;
  ASSERT_EQ(bought.opened.size(), 1u);
  ASSERT_GE(bought.paidAt, 0);
  EXPECT_EQ(bought.hireLabel, "HIRE $4.99");
  EXPECT_FALSE(bought.hiredAtStart);
  EXPECT_TRUE(bought.hiredAtEnd);
  EXPECT_EQ(bought.offerGrants, 1);
  // The first hire's 300 diamonds, once, and not the order's count.
  std::vector<std::pair<double, int>> afterPaying;
  for (const auto& change : bought.diamondChanges)
    if (change.first >= bought.paidAt) afterPaying.push_back(change);
  ASSERT_EQ(afterPaying.size(), 1u);
  EXPECT_EQ(afterPaying[0].second, 300);
  EXPECT_TRUE(bought.rewardShown.empty()) << "the old man shows himself";
  const auto listed = history();
  ASSERT_EQ(listed["data"]["rewards"].size(), 1u) << listed.dump();
  EXPECT_EQ(listed["data"]["rewards"][0]["itemType"], 3);
  EXPECT_EQ(listed["data"]["rewards"][0]["customize"], "The Old Man") << "what the mail says it contained";
  EXPECT_TRUE(server.payments().claimable(user).empty());

  // Restart: he is still on duty, and nothing is granted again.
  const GameRun again = play("wait 1.2\n" + logIn() + "wait 12\nquit\n");
  ASSERT_EQ(again.status, 0) << again.errors;
  EXPECT_TRUE(again.hiredAtStart);
  EXPECT_EQ(again.offerGrants, 0);
  EXPECT_EQ(again.lastDiamonds, 300);
}

}  // namespace
