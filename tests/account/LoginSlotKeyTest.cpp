// The login reply's account id names a stored key only when it is a plain number, so a server
// (or a peer posing as one) cannot overwrite the game's own settings through it.
#include <gtest/gtest.h>

#include "account/LoginNetManager.h"
#include "engine/store/Prefs.h"
#include "sdk/bridge/SdkSettings.h"
#include "tests/engine/net/LocalServer.h"
#include "tests/engine/net/NetTest.h"

namespace {

// Runs a local HTTPS server whose login reply carries the current value of id. The handler reads
// it at each request, so a test sets id first and then calls login().
class LoginSlotKeyTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    certs = nettest::makeCertificates(dir.path(), "IP:127.0.0.1");
    server = std::make_unique<nettest::LocalServer>(certs);
    server->routes().Post("/hpay/sys/login", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(nlohmann::json{{"code", 200}, {"data", {{"id", id}, {"liveUserId", "live"}}}}.dump(), "application/json");
    });
    server->start();
    eng::HttpClient::setCaFile(certs.caFile);
    const std::string host = "https://127.0.0.1:" + std::to_string(server->port());
    SdkSettings::SetAppConfigSource([host] {
      SdkAppConfig app;
      app.H5TssUrl = host;
      return app;
    });
  }
  // Waits for the callback before returning, since the callback writes to a local variable.
  void login() {
    bool done = false;
    LoginNetSendLogin data;
    data.email = "x@example.org";
    data.password = "whatever";
    ASSERT_TRUE(LoginNetManager::instance()->SendLogin(data, [&](const auto&) { done = true; }, false));
    ASSERT_TRUE(pumpUntil([&] { return done; }));
  }
  pgtest::TempDir dir;
  nettest::Certificates certs;
  std::unique_ptr<nettest::LocalServer> server;
  std::string id;
};

TEST_F(LoginSlotKeyTest, OnlyADecimalIdBecomesAKey) {
  eng::Prefs::SetString("user_last_account", "kept@example.org");
  id = "user_last_account";
  login();
  // The login itself succeeds; only the use of the id as a key is refused, so both the stored text
  // and the login index stay as they were.
  EXPECT_TRUE(LoginNetManager::instance()->isLogin());
  EXPECT_EQ(eng::Prefs::GetString("user_last_account"), "kept@example.org");
  EXPECT_EQ(eng::Prefs::GetInt("cur_login_index"), 0);

  id = "1000042";
  login();
  EXPECT_EQ(eng::Prefs::GetInt("1000042"), 1);
  EXPECT_EQ(eng::Prefs::GetInt("cur_login_index"), 1);
}

}  // namespace
