// Headless runs of the app over a tiny scene: frame bounds, scripts, pause, clock, hooks, exit codes.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "tests/support/EngineFixture.h"

namespace {

struct RunRecord {
  int updates = 0;
  std::vector<bool> pauses;
  bool quit = false;
  double clockAtQuit = 0;
  std::int64_t frameCountAtQuit = 0;
};
RunRecord g_run;

struct AppCounter : eng::Component {
  int quitAfter = 0;  // > 0: the game asks to end after this many updates
  void update() override {
    ++g_run.updates;
    if (quitAfter > 0 && g_run.updates >= quitAfter) eng::Engine::current().requestQuit();
  }
  void onApplicationPause(bool paused) override { g_run.pauses.push_back(paused); }
  void onApplicationQuit() override {
    g_run.quit = true;
    g_run.clockAtQuit = eng::DeviceClock::nowUtc();
    g_run.frameCountAtQuit = eng::Time::frameCount();
  }
};

class AppRun : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setConsole(false);
    eng::Registry::instance().add<AppCounter>("AppCounter").field("quitAfter", &AppCounter::quitAfter);
    oldRoot_ = eng::Resources::root();
    eng::Resources::setRoot(dir_.path() / "assets");
    write("assets/scenes/index.json", R"(["Tiny", "Other"])");
    write("assets/scenes/Tiny.json", R"({ "objects": [ { "name": "Root", "components": [ { "type": "AppCounter" } ] } ] })");
    write("assets/scenes/Quits.json",
          R"({ "objects": [ { "name": "Root", "components": [ { "type": "AppCounter", "quitAfter": 4 } ] } ] })");
    g_run = {};
    eng::DeviceClock::useVirtual(1'000'000.0);
  }
  void TearDown() override {
    eng::Resources::setRoot(oldRoot_);
    eng::DeviceClock::reset();
    eng::Log::setConsole(true);
  }
  void write(const std::string& rel, const std::string& text) {
    auto p = dir_.path() / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  eng::AppOptions headless(std::optional<int> frames = std::nullopt, std::string script = {}) {
    eng::AppOptions o;
    o.headless = true;
    o.frames = frames;
    o.dataDir = (dir_.path() / "data").string();
    if (!script.empty()) {
      write("play.txt", script);
      o.script = (dir_.path() / "play.txt").string();
    }
    return o;
  }
  pgtest::TempDir dir_;
  std::filesystem::path oldRoot_;
};

TEST_F(AppRun, HeadlessRunsExactlyNFramesOfTheFirstIndexedScene) {
  eng::App app(headless(10), {});
  EXPECT_EQ(app.run(), eng::App::kOk);
  EXPECT_EQ(app.framesRun(), 10);
  EXPECT_EQ(g_run.updates, 10);
  EXPECT_TRUE(g_run.quit);
  EXPECT_EQ(g_run.frameCountAtQuit, 10);
  EXPECT_NEAR(g_run.clockAtQuit, 1'000'000.0 + 10.0 / 60, 1e-6);  // fixed 1/60 s virtual frames
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "data"));
  EXPECT_FALSE(eng::Engine::exists());
}

TEST_F(AppRun, ScriptDrivesFramesPauseClockAndHooks) {
  std::vector<std::string> seen;
  eng::AppHooks hooks;
  hooks.openWindow = [&](int w, int h, bool headless) {
    seen.push_back("window " + std::to_string(w) + "x" + std::to_string(h) + (headless ? " headless" : ""));
    return true;
  };
  hooks.tap = [&](std::string_view path) { seen.push_back("tap " + std::string(path)); };
  hooks.tapPoint = [&](float x, float y) { seen.push_back("point " + std::to_string(int(x)) + "," + std::to_string(int(y))); };
  hooks.key = [&](std::string_view k) { seen.push_back("key " + std::string(k)); };
  hooks.screenshot = [&](const std::string& f) {
    seen.push_back("shot " + f + " after " + std::to_string(g_run.updates));
    return true;
  };
  eng::App app(headless(std::nullopt,
                        "frames 5\n"
                        "tap Root\n"
                        "tap 10 20\n"
                        "key escape\n"
                        "pause\n"
                        "wait 1      # in the background: no frames, the clock still moves\n"
                        "clock +3600\n"
                        "resume\n"
                        "wait 0.5\n"
                        "screenshot a.png\n"
                        "frames 100\n"
                        "quit\n"
                        "frames 100\n"),
               hooks);
  EXPECT_EQ(app.run(), eng::App::kOk);
  EXPECT_EQ(g_run.updates, 5 + 30 + 100);
  EXPECT_EQ(app.framesRun(), 135);
  EXPECT_EQ(app.ticks(), 135 + 60);
  EXPECT_EQ(g_run.pauses, (std::vector<bool>{true, false}));
  EXPECT_NEAR(g_run.clockAtQuit, 1'000'000.0 + 5.0 / 60 + 1 + 3600 + 0.5 + 100.0 / 60, 1e-3);
  EXPECT_EQ(seen, (std::vector<std::string>{"window 540x960 headless", "tap Root", "point 10,20", "key escape",
                                            "shot a.png after 35"}));
}

TEST_F(AppRun, RunEndsWhenTheGameQuitsOrTheScriptEnds) {
  eng::AppOptions o = headless(1000);
  o.scene = "Quits";
  eng::App quits(o, {});
  EXPECT_EQ(quits.run(), eng::App::kOk);
  EXPECT_EQ(g_run.updates, 4);
  EXPECT_TRUE(g_run.quit);

  g_run = {};
  eng::App scripted(headless(std::nullopt, "frames 3\n"), {});
  EXPECT_EQ(scripted.run(), eng::App::kOk);
  EXPECT_EQ(g_run.updates, 3);

  g_run = {};
  eng::App bounded(headless(2, "frames 50\n"), {});  // --frames bounds a longer script
  EXPECT_EQ(bounded.run(), eng::App::kOk);
  EXPECT_EQ(g_run.updates, 2);
}

TEST_F(AppRun, FailuresGiveExitCodesAndClearLines) {
  struct Case {
    const char* name;
    std::string scene;
    std::string script;
    bool screenshotHook;
    int code;
    const char* line;
  };
  const Case cases[] = {
      {"missing scene", "Nope", "", false, eng::App::kFailed, "App: the first scene \"Nope\" could not be loaded"},
      {"bad script", "", "frames 1\nfly\n", false, eng::App::kUsage, "play.txt:2: unknown command \"fly\""},
      {"tap of a missing object", "", "tap Nowhere\nframes 1\n", false, eng::App::kFailed,
       "Script line 1: no object \"Nowhere\" to tap"},
      {"screenshot without a renderer", "", "screenshot x.png\n", false, eng::App::kFailed,
       "App: screenshot \"x.png\" was not written"},
      {"failed screenshot", "", "screenshot x.png\n", true, eng::App::kFailed,
       "App: screenshot \"x.png\" was not written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::AppOptions o = headless(std::nullopt, c.script);
    if (c.script.empty()) o.frames = 1;
    o.scene = c.scene;
    eng::AppHooks hooks;
    if (c.screenshotHook) hooks.screenshot = [](const std::string&) { return false; };
    eng::LogCapture log;
    eng::App app(o, hooks);
    EXPECT_EQ(app.run(), c.code);
    EXPECT_TRUE(log.contains(c.line));
    EXPECT_FALSE(eng::Engine::exists());
  }
}

TEST_F(AppRun, ADataFolderThatCannotBeMadeIsLoggedWithItsReasonAndTheGameRunsInMemory) {
  write("blocker", "a file where a folder should go");
  eng::AppOptions o = headless(3);
  o.dataDir = (dir_.path() / "blocker" / "data").string();
  eng::LogCapture log;
  eng::App app(o, {});
  EXPECT_EQ(app.run(), eng::App::kOk);
  EXPECT_TRUE(log.contains("App: cannot create the data folder " + o.dataDir + ": Not a directory"))
      << (log.lines().empty() ? "" : log.lines()[0].message);
}

TEST_F(AppRun, MainParsesArgumentsAndMissingHooksWarnOnce) {
  const std::string data = (dir_.path() / "data").string();
  const char* bad[] = {"plume-gala", "--frames", "x"};
  EXPECT_EQ(eng::App::main(3, bad, {}), eng::App::kUsage);

  write("play.txt", "key escape\nkey escape\nframes 2\n");
  const std::string script = (dir_.path() / "play.txt").string();
  const char* ok[] = {"plume-gala", "--headless", "--script", script.c_str(), "--data-dir", data.c_str()};
  eng::LogCapture log;
  EXPECT_EQ(eng::App::main(6, ok, {}), eng::App::kOk);
  EXPECT_EQ(g_run.updates, 2);
  EXPECT_EQ(log.countContaining("no key hook"), 1);
  EXPECT_EQ(log.countContaining("no openWindow hook"), 1);
}

TEST(AppDataDir, OptionThenXdgThenHome) {
  eng::AppOptions o;
  o.dataDir = "/x/y";
  EXPECT_EQ(eng::App::dataDir(o), "/x/y");
  o.dataDir.clear();
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(eng::App::dataDir(o), "/xdg/plume-gala");
  unsetenv("XDG_DATA_HOME");
  if (const char* home = std::getenv("HOME")) {
    EXPECT_EQ(eng::App::dataDir(o), std::filesystem::path(home) / ".local/share/plume-gala");
  }
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

}  // namespace
