// Headless runs of the app over a tiny scene: frame bounds, scripts, pause, clock, hooks, exit codes.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "tests/support/EngineFixture.h"

namespace {

// What the components saw during a run. It lives outside them because the engine and its objects
// are gone by the time run() returns and the test checks the results.
struct RunRecord {
  int updates = 0;
  std::vector<bool> pauses;
  bool quit = false;
  double clockAtQuit = 0;
  std::int64_t frameCountAtQuit = 0;
};
// Shared by all tests and components here. SetUp clears it, and a test that runs several apps must
// clear it before each further run, or the update counts add up.
RunRecord g_run;

// Reports updates, pauses and the quit to g_run. One counter in a scene is assumed, since the
// updates of several would be summed.
struct AppCounter : eng::Component {
  int quitAfter = 0;  // > 0: the game asks to end after this many updates
  void update() override {
    ++g_run.updates;
    // The update is counted before the comparison, so with quitAfter 4 the fourth update asks for
    // the end and is itself part of the count.
    if (quitAfter > 0 && g_run.updates >= quitAfter) eng::Engine::current().requestQuit();
  }
  void onApplicationPause(bool paused) override { g_run.pauses.push_back(paused); }
  void onApplicationQuit() override {
    g_run.quit = true;
    // Clock and frame count are read inside the quit callback, while the engine still exists;
    // after the run there is no engine to ask.
    g_run.clockAtQuit = eng::DeviceClock::nowUtc();
    g_run.frameCountAtQuit = eng::Time::frameCount();
  }
};

// Loads "Other" after this many updates; 0: never.
struct AppSwitch : eng::Component {
  int loadAfter = 0;
  int seen = 0;
  void update() override {
    // The test for 0 comes first, so a disabled switch does not even count. Comparing with ==
    // makes the load happen once, although updates may go on afterwards.
    if (loadAfter > 0 && ++seen == loadAfter) eng::Engine::current().loadScene("Other");
  }
};
// Keeps its object across scene loads.
struct AppKeeper : eng::Component {
  void awake() override { eng::DontDestroyOnLoad(gameObject()); }
};

// Gives each test a temporary asset folder with small scenes, a virtual clock at a known start and
// an empty record. Root folder, clock and console logging are global, so TearDown puts them back.
class AppRun : public pgtest::AppRunTest {
 protected:
  void SetUp() override {
    eng::Log::setConsole(false);
    // Registering the field is what lets "quitAfter" in a scene file set the member; the same goes
    // for "loadAfter" below.
    eng::Registry::instance().add<AppCounter>("AppCounter").field("quitAfter", &AppCounter::quitAfter);
    eng::Registry::instance().add<AppSwitch>("AppSwitch").field("loadAfter", &AppSwitch::loadAfter);
    eng::Registry::instance().add<AppKeeper>("AppKeeper");
    oldRoot_ = eng::Resources::root();
    eng::Resources::setRoot(dir_.path() / "assets");
    // The first entry is the scene that runs when the options name none. Quits and Play are not
    // listed, yet the tests start them by name.
    write("assets/scenes/index.json", R"(["Tiny", "Other"])");
    write("assets/scenes/Tiny.json", R"({ "objects": [ { "name": "Root", "components": [ { "type": "AppCounter" } ] } ] })");
    write("assets/scenes/Quits.json",
          R"({ "objects": [ { "name": "Root", "components": [ { "type": "AppCounter", "quitAfter": 4 } ] } ] })");
    // Holds what the wait, expect and dump tests need: an inactive child, a switch to Other after
    // ten updates and an object that outlives the switch. Changing the 10 changes the frame counts
    // expected in those tests.
    write("assets/scenes/Play.json", R"({ "objects": [
        { "name": "Root", "components": [ { "type": "AppCounter" }, { "type": "AppSwitch", "loadAfter": 10 } ],
          "children": [ { "name": "Off", "active": false } ] },
        { "name": "Keeper", "components": [ { "type": "AppKeeper" } ] } ] })");
    write("assets/scenes/Other.json", R"({ "objects": [ { "name": "OtherRoot" } ] })");
    g_run = {};
    // With a virtual clock the time at quit depends on the frames and clock commands alone, so it
    // can be compared with a computed value.
    eng::DeviceClock::useVirtual(1'000'000.0);
  }
  void TearDown() override {
    eng::Resources::setRoot(oldRoot_);
    eng::DeviceClock::reset();
    eng::Log::setConsole(true);
  }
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

// Runs one script through nearly every kind of step and records the hook calls as strings, so a
// single comparison checks their order and arguments.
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
    // The update count is noted with the screenshot to show when it was taken: 5 frames plus 0.5 s
    // at 60 per second make 35.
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
  // "frames 5", then 0.5 s of waiting as 30 frames, then "frames 100". The waiting while paused
  // adds no updates, and the frames after "quit" are not reached.
  EXPECT_EQ(g_run.updates, 5 + 30 + 100);
  EXPECT_EQ(app.framesRun(), 135);
  // Ticks also count the turns of the loop in which the game is paused: waiting 1 s there takes 60
  // ticks without running a frame.
  EXPECT_EQ(app.ticks(), 135 + 60);
  EXPECT_EQ(g_run.pauses, (std::vector<bool>{true, false}));
  // The terms follow the script: 5 frames, the paused second, the hour added by "clock", the half
  // second of waiting and the last 100 frames. Paused time counts for the clock though not for the
  // updates.
  EXPECT_NEAR(g_run.clockAtQuit, 1'000'000.0 + 5.0 / 60 + 1 + 3600 + 0.5 + 100.0 / 60, 1e-3);
  EXPECT_EQ(seen, (std::vector<std::string>{"window 540x960 headless", "tap Root", "point 10,20", "key escape",
                                            "shot a.png after 35"}));
}

// Three ways to end a run: the game asks for it, the script runs out, or the frame limit comes
// first.
TEST_F(AppRun, RunEndsWhenTheGameQuitsOrTheScriptEnds) {
  // The limit of 1000 lies far above the 4 updates after which the scene quits, so the count shows
  // which of the two ended the run.
  eng::AppOptions o = headless(1000);
  o.scene = "Quits";
  eng::App quits(o, {});
  EXPECT_EQ(quits.run(), eng::App::kOk);
  EXPECT_EQ(g_run.updates, 4);
  EXPECT_TRUE(g_run.quit);

  // Without this reset the next count would start at 4, and the quit flag would still be set from
  // the run before.
  g_run = {};
  eng::App scripted(headless(std::nullopt, "frames 3\n"), {});
  EXPECT_EQ(scripted.run(), eng::App::kOk);
  EXPECT_EQ(g_run.updates, 3);

  g_run = {};
  eng::App bounded(headless(2, "frames 50\n"), {});  // --frames bounds a longer script
  EXPECT_EQ(bounded.run(), eng::App::kOk);
  EXPECT_EQ(g_run.updates, 2);
}

// Every row must give its exit code and log its line. An unusable script counts as a usage error,
// while a failure during the run gives kFailed.
TEST_F(AppRun, FailuresGiveExitCodesAndClearLines) {
  struct Case {
    const char* name;
    std::string scene;
    std::string script;
    bool screenshotHook;
    int code;
    const char* line;
  };
  // An empty scene means the first one in the index. Many scripts end in "frames 50" as a
  // tripwire: if the failing command did not stop the run, the counter would reach 50.
  const Case cases[] = {
      {"missing scene", "Nope", "", false, eng::App::kFailed, "App: the first scene \"Nope\" could not be loaded"},
      {"bad script", "", "frames 1\nfly\n", false, eng::App::kUsage, "play.txt:2: unknown command \"fly\""},
      {"tap of a missing object", "", "tap Nowhere\nframes 50\n", false, eng::App::kFailed,
       "Script line 1: no object \"Nowhere\" to tap"},
      {"tap of an inactive object", "Play", "tap Root/Off\nframes 50\n", false, eng::App::kFailed,
       "Script line 1: object \"Root/Off\" is inactive; not tapped"},
      {"expect of a missing object", "Play", "frames 1\nexpect Root/Nope\nframes 50\n", false, eng::App::kFailed,
       "Script line 2: expected object \"Root/Nope\" does not exist"},
      {"expect of an inactive object", "Play", "expect Root/Off\nframes 50\n", false, eng::App::kFailed,
       "Script line 1: expected object \"Root/Off\" is inactive"},
      {"wait-scene that times out", "", "wait-scene Other 0.5\nframes 50\n", false, eng::App::kFailed,
       "Script line 1: scene \"Other\" was not active after 0.5 s (the active scene is \"Tiny\")"},
      {"wait-for that times out", "", "wait-for Nope 0.5\nframes 50\n", false, eng::App::kFailed,
       "Script line 1: object \"Nope\" was not active after 0.5 s"},
      {"wait-gone that times out", "", "wait-gone Root 0.5\nframes 50\n", false, eng::App::kFailed,
       "Script line 1: object \"Root\" was still active after 0.5 s"},
      {"type without a focused field", "", "type abc\nframes 50\n", false, eng::App::kFailed,
       "Script line 1: no input field has the focus to type \"abc\" into"},
      {"screenshot without a renderer", "", "screenshot x.png\n", false, eng::App::kFailed,
       "App: screenshot \"x.png\" was not written"},
      {"failed screenshot", "", "screenshot x.png\n", true, eng::App::kFailed,
       "App: screenshot \"x.png\" was not written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::AppOptions o = headless(std::nullopt, c.script);
    // A row without a script would have nothing to end it if its scene did load, so one frame
    // bounds it.
    if (c.script.empty()) o.frames = 1;
    o.scene = c.scene;
    eng::AppHooks hooks;
    // With the flag off the hook stays empty, with it on the hook reports failure; both must lead
    // to the same message and exit code.
    if (c.screenshotHook) hooks.screenshot = [](const std::string&) { return false; };
    // Answering false tells the app that nothing took the text, which is what the row about the
    // focused field relies on.
    hooks.type = [](std::string_view) { return false; };
    eng::LogCapture log;
    g_run = {};
    eng::App app(o, hooks);
    EXPECT_EQ(app.run(), c.code);
    EXPECT_TRUE(log.contains(c.line));
    // A failed command ends the run there: the frames after it do not run.
    if (c.script.ends_with("frames 50\n")) {
      EXPECT_LT(g_run.updates, 50);
    }
    // The engine must be taken down on the failing paths as well, or the next row would start with
    // one already there.
    EXPECT_FALSE(eng::Engine::exists());
  }
}

TEST_F(AppRun, ADataFolderThatCannotBeMadeIsLoggedWithItsReasonAndTheGameRunsInMemory) {
  // A plain file stands where the path needs a folder, so creating "blocker/data" fails with the
  // system's reason "Not a directory". The run must log that and still end with kOk.
  write("blocker", "a file where a folder should go");
  eng::AppOptions o = headless(3);
  o.dataDir = (dir_.path() / "blocker" / "data").string();
  eng::LogCapture log;
  eng::App app(o, {});
  EXPECT_EQ(app.run(), eng::App::kOk);
  EXPECT_TRUE(log.contains("App: cannot create the data folder " + o.dataDir + ": Not a directory"))
      << (log.lines().empty() ? "" : log.lines()[0].message);
}

// With exceptions turned off, unreadable or broken input gives a discarded value instead of a
// throw. It is not an array, so the caller's assertion fails with a clear place.
nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// Finds the dumped object with this path, or returns null. The pointer refers into the dump passed
// in, so that must outlive it; a temporary would leave it dangling.
const nlohmann::json* entry(const nlohmann::json& dump, const std::string& path) {
  for (const auto& e : dump)
    if (e.value("path", "") == path) return &e;
  return nullptr;
}

TEST_F(AppRun, WaitForAndWaitGoneRunFramesUntilTheObjectShowsOrGoes) {
  // An object that is inactive counts as gone, so the first wait ends at once. The second lasts
  // until the switch loads Other after ten updates. By then Root has left with its scene, so the
  // third adds no frames either, and the total stays 10.
  eng::AppOptions o = headless(std::nullopt, "wait-gone Root/Off\n"  // inactive: no frame runs
                                             "wait-for OtherRoot 5\n"
                                             "wait-gone Root\n");  // left with its scene
  o.scene = "Play";
  eng::App app(o, {});
  ASSERT_EQ(app.run(), eng::App::kOk);
  // "Other" is loaded at the end of the tenth frame; both waits end there.
  EXPECT_EQ(app.framesRun(), 10);
}

TEST_F(AppRun, ScriptsDragTypeWaitForScenesExpectAndDump) {
  std::vector<std::string> seen;
  eng::AppHooks hooks;
  // The hook receives the duration already turned into frames: 0.05 s at 60 per second is 3.
  hooks.drag = [&](float x1, float y1, float x2, float y2, int frames) {
    seen.push_back("drag " + std::to_string(int(x1)) + "," + std::to_string(int(y1)) + " to " + std::to_string(int(x2)) +
                   "," + std::to_string(int(y2)) + " in " + std::to_string(frames) + " at update " +
                   std::to_string(g_run.updates));
  };
  hooks.type = [&](std::string_view text) {
    seen.push_back("type " + std::string(text) + " at update " + std::to_string(g_run.updates));
    return true;
  };
  // The first dump is taken before the scene switch, the second after it and the third by the dump
  // option when the run ends.
  const auto d1 = dir_.path() / "d1.json", d2 = dir_.path() / "d2.json", d3 = dir_.path() / "d3.json";
  eng::AppOptions o = headless(std::nullopt,
                               "expect Root\n"
                               "wait-scene Play\n"  // already active: no frame runs
                               "dump " + d1.string() + "\n"
                               "drag 10 20 30 40 0.05\n"
                               "type Ann Lee\n"
                               "wait-scene Other 5\n"
                               "expect OtherRoot\n"
                               "expect Keeper\n"
                               "dump " + d2.string() + "\n");
  o.scene = "Play";
  o.dump = d3.string();
  eng::App app(o, hooks);
  ASSERT_EQ(app.run(), eng::App::kOk);
  // The drag's three moves and the lift take four frames before the next command.
  EXPECT_EQ(seen, (std::vector<std::string>{"drag 10,20 to 30,40 in 3 at update 0", "type Ann Lee at update 4"}));
  // "Other" is loaded at the end of the tenth frame; the wait ends there.
  EXPECT_EQ(app.framesRun(), 10);

  const nlohmann::json first = readJson(d1);
  ASSERT_TRUE(first.is_array());
  // Root, its child and the kept object. Inactive objects are listed too, with "active" set to
  // false.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0], nlohmann::json::parse(R"({"path": "Root", "active": true, "components": ["AppCounter", "AppSwitch"]})"));
  EXPECT_EQ(first[1], nlohmann::json::parse(R"({"path": "Root/Off", "active": false, "components": []})"));
  // The kept object is listed after the active scene's.
  EXPECT_EQ(first[2], nlohmann::json::parse(R"({"path": "Keeper", "active": true, "components": ["AppKeeper"]})"));
  const nlohmann::json second = readJson(d2);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0]["path"], "OtherRoot");
  EXPECT_NE(entry(second, "Keeper"), nullptr);
  // Root went away with the Play scene, while Keeper came from the same scene and stayed because
  // it was marked to survive loads.
  EXPECT_EQ(entry(second, "Root"), nullptr);
  EXPECT_EQ(readJson(d3), second);  // --dump: the same at the end of the run
}

TEST_F(AppRun, MainParsesArgumentsAndMissingHooksWarnOnce) {
  const std::string data = (dir_.path() / "data").string();
  // The first element stands for the program name and is not parsed as an option; otherwise the
  // valid call below would fail as well. The count passed to main must match the array.
  const char* bad[] = {"plume-gala", "--frames", "x"};
  EXPECT_EQ(eng::App::main(3, bad, {}), eng::App::kUsage);

  write("play.txt", "key escape\nkey escape\nframes 2\n");
  const std::string script = (dir_.path() / "play.txt").string();
  // The array holds bare pointers into script and data, so both strings have to stay alive and
  // unchanged until main returns.
  const char* ok[] = {"plume-gala", "--headless", "--script", script.c_str(), "--data-dir", data.c_str()};
  eng::LogCapture log;
  EXPECT_EQ(eng::App::main(6, ok, {}), eng::App::kOk);
  EXPECT_EQ(g_run.updates, 2);
  // The script presses a key twice, but the absent hook is reported once. It does not fail the
  // run, which still reaches its two frames.
  EXPECT_EQ(log.countContaining("no key hook"), 1);
  EXPECT_EQ(log.countContaining("no openWindow hook"), 1);
}

// Checks the order of precedence for the data folder by taking away the stronger source each time.
// It changes the environment of the whole test process, so the old value is put back at the end.
TEST(AppDataDir, OptionThenXdgThenHome) {
  eng::AppOptions o;
  o.dataDir = "/x/y";
  EXPECT_EQ(eng::App::dataDir(o), "/x/y");
  o.dataDir.clear();
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // The value is copied because the pointer from getenv may become invalid once setenv or unsetenv
  // changes the variable.
  const std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(eng::App::dataDir(o), "/xdg/plume-gala");
  unsetenv("XDG_DATA_HOME");
  if (const char* home = std::getenv("HOME")) {
    EXPECT_EQ(eng::App::dataDir(o), std::filesystem::path(home) / ".local/share/plume-gala");
  }
  // If the variable was not set at the start, the unsetenv above has already restored that state.
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

}  // namespace
