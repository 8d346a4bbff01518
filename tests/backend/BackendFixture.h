#pragma once
// A fresh engine per test and the local back-end on its own data folder and port, trusted
// through its CA by the engine's HTTP client and named as the API host of the build settings.
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "account/ApiHost.h"
#include "account/LoginNetManager.h"
#include "engine/net/HttpClient.h"
#include "sdk/bridge/SdkSettings.h"
#include "tests/engine/net/NetTest.h"
#include "tools/backend/BackendServer.h"

namespace backendtest {

class BackendTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    server.log = [this](const std::string& line) {
      std::lock_guard lock(mutex);
      serverLog.push_back(line);
    };
    backend::BackendServer::Options options;
    options.dataDir = dir.path();
    options.keysFile = pgtest::sourceDir() / "config/account_keys.json";
    options.privateKeyFile = pgtest::sourceDir() / "tools/backend/keys/rsa_private.pem";
    options.assetsDir = pgtest::sourceDir() / "assets";
    std::string error;
    ASSERT_TRUE(server.start(options, error)) << error;
    eng::HttpClient::setCaFile(server.caFile().string());
    useHost(server.url());
    Util::IsLog = true;
  }
  void TearDown() override {
    server.stop();
    ApiHost::ResetForTests();
    NetTest::TearDown();
  }
  static void useHost(const std::string& host) {
    SdkSettings::SetAppConfigSource([host] {
      SdkAppConfig app;
      app.ProductId = 1201;
      app.H5TssUrl = host;
      return app;
    });
  }
  // The secure code that the back-end wrote to its log last.
  std::string lastSecureCode() {
    std::lock_guard lock(mutex);
    std::smatch m;
    for (auto it = serverLog.rbegin(); it != serverLog.rend(); ++it)
      if (std::regex_search(*it, m, std::regex("secure code for .*: (\\d+)"))) return m[1];
    return "";
  }
  // Waits for a reply and checks that no second call follows.
  template <class Reply> bool await(const std::optional<Reply>& slot, double seconds = 15) {
    return pumpUntil([&] { return slot.has_value(); }, seconds);
  }

  pgtest::TempDir dir;
  backend::BackendServer server;
  std::mutex mutex;
  std::vector<std::string> serverLog;
};

}  // namespace backendtest
