// Every way into the game starts the framework, the SDK answers with the start-up's build
// settings, a broken build-settings file stops the start with one error naming it, and the
// program finds its data from any folder, also when installed.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "framework/core/SDateManager.h"
#include "framework/core/SPlayer.h"
#include "framework/shell/GameConfig.h"
#include "framework/shell/UserLoginObj.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/Sdk.h"
#include "tests/support/GameScene.h"

namespace {

struct Started {
  bool playerInit = false;
  bool clockInit = false;
  bool timerFired = false;
  bool startupKept = false;
  int productIdOfSdk = -1;
};

// Runs the game headless from `scene` (empty: the first scene of the build index) for 90 frames.
Started runFrom(const std::string& scene, const std::filesystem::path& data) {
  Started seen;
  eng::AppOptions options;
  options.headless = true;
  options.frames = 90;
  options.scene = scene;
  options.dataDir = data.string();
  const eng::AppHooks hooks = pgtest::watchedGameHooks([&seen](eng::Engine&) {
    eng::Engine& e = eng::Engine::current();
    // Looked up, not through SManager, which would make the player object itself.
    eng::GameObject* player = e.find("SPlayer");
    SPlayer* p = player ? player->getComponent<SPlayer>() : nullptr;
    if (p && p->isInit() && !seen.playerInit) {
      seen.playerInit = true;
      SPlayer::timer().SetTimer(0.5f, [&seen] { seen.timerFired = true; });
    }
    seen.clockInit = SDateManager::instance().isInit();
    seen.startupKept = UserLoginObj::instance() && UserLoginObj::instance()->gameObject()->scene() == &e.persistentScene();
    seen.productIdOfSdk = nlohmann::json::parse(Sdk::GetHeader()).value("product_id", -1);
  });
  eng::App app(options, hooks);
  EXPECT_EQ(app.run(), eng::App::kOk);
  return seen;
}

TEST(GameStart, EveryWayInStartsThePlayerClockAndTimers) {
  GameConfig shipped;
  std::string error;
  ASSERT_TRUE(GameConfig::TryLoad("config/game_config.json", shipped, error)) << error;
  for (const std::string scene : {"", "Launcher", "Usa"}) {
    SCOPED_TRACE("scene \"" + scene + "\"");
    pgtest::TempDir data;
    const Started seen = runFrom(scene, data.path());
    EXPECT_TRUE(seen.playerInit);
    EXPECT_TRUE(seen.clockInit);
    EXPECT_TRUE(seen.timerFired);
    EXPECT_TRUE(seen.startupKept);
    EXPECT_EQ(seen.productIdOfSdk, shipped.ProductId());
  }
}

#if defined(PG_GAME_BINARY) && defined(PG_CMAKE) && defined(PG_BUILD_DIR)
struct Result {
  int status = -1;
  std::string output;
};

// Runs a shell command line; its exit status and what it wrote to stdout and stderr.
Result sh(const std::string& command) {
  Result r;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
  const int status = pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class Program : public ::testing::Test {
 protected:
  // A copy of the program's folder: the shipped assets, and config/ as the case leaves it.
  void SetUp() override {
    std::filesystem::create_directory_symlink(pgtest::sourceDir() / "assets", home.path() / "assets");
    std::filesystem::copy(pgtest::sourceDir() / "config", home.path() / "config");
  }
  // Runs the built program from the folder `cwd` with the program folder `home` (or none).
  Result play(const std::filesystem::path& binary, const std::filesystem::path& cwd, bool withHome) {
    return sh("cd " + quoted(cwd) + " && env -u PG_SOURCE_DIR SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
              (withHome ? "PG_SOURCE_DIR=" + quoted(home.path()) + " " : "") + quoted(binary) +
              " --headless --frames 5 --data-dir " + quoted(data.path()));
  }
  pgtest::TempDir home, data, elsewhere;
};

TEST_F(Program, ABrokenBuildSettingsFileStopsTheStartNamingIt) {
  struct Case {
    const char* file;
    const char* content;  // nullptr: the file is missing
    const char* fault;
  };
  const Case cases[] = {
      {"game_config.json", nullptr, ": cannot be read"},
      {"game_config.json", "{ \"productId\": ", ": bad JSON"},
      {"game_config.json", "{ \"productId\": \"12\" }", "\"productId\" has the wrong type"},
      {"sdk_bridge.json", nullptr, ": cannot open the file"},
      {"sdk_bridge.json", "[1, 2]", ": not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + (c.content ? c.content : "missing"));
    std::filesystem::remove_all(home.path() / "config");
    std::filesystem::copy(pgtest::sourceDir() / "config", home.path() / "config");
    const auto file = home.path() / "config" / c.file;
    if (c.content)
      std::ofstream(file) << c.content;
    else
      std::filesystem::remove(file);
    const Result r = play(PG_GAME_BINARY, elsewhere.path(), true);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_EQ(count(r.output, "[error]"), 1) << r.output;
    EXPECT_EQ(count(r.output, file.string()), 1) << r.output;
    EXPECT_NE(r.output.find(c.fault), std::string::npos) << r.output;
  }
}

TEST_F(Program, RunsFromAnyFolderAndFromAnInstalledCopy) {
  // From an unrelated folder: the source tree the program was built from.
  Result r = play(PG_GAME_BINARY, elsewhere.path(), false);
  EXPECT_EQ(r.status, 0) << r.output;

  pgtest::TempDir prefix;
  r = sh(std::string(PG_CMAKE) + " --install " + quoted(PG_BUILD_DIR) + " --prefix " + quoted(prefix.path()));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto installed = prefix.path() / "bin" / "plume-gala";
  ASSERT_TRUE(std::filesystem::exists(prefix.path() / "share/plume-gala/assets/scenes/Usa.json"));
  r = play(installed, elsewhere.path(), false);
  EXPECT_EQ(r.status, 0) << r.output;
  // The installed copy reads its own data, not the source tree's.
  std::filesystem::remove(prefix.path() / "share/plume-gala/config/game_config.json");
  r = play(installed, elsewhere.path(), false);
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find((prefix.path() / "share/plume-gala/config/game_config.json").string()), std::string::npos)
      << r.output;
}
#endif

}  // namespace
