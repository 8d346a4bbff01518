/*
 * Drives a whole run of the program, from options to exit code. A run loads the script, starts the
 * engine, loops, writes the final screenshot and dump, then shuts down. Each pass of the loop
 * first lets the script act, then ticks the engine, so commands take effect on the coming frame.
 * The script's waits are counters that the tick lowers and the next script step tests. Window,
 * input and drawing are reached through optional hooks, and a failed command or capture is
 * remembered in one flag that decides the exit code.
 */
#include "engine/app/App.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "engine/app/AppScript.h"
#include "engine/app/SceneDump.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Renderer.h"
#include "engine/store/Prefs.h"

namespace eng {

namespace {
// A signal handler may do very little; it sets this flag and the loop polls it between ticks.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

// "0.5", "10": seconds as a script writes them.
std::string secondsText(double s) {
  std::ostringstream out;
  out << s;
  return out.str();
}

// Ends the run cleanly (quit hooks, settings saved) on Ctrl-C or a termination request.
class SignalGuard {
 public:
  // Clears the flag so a signal from an earlier run doesn't end this one at once, and keeps the
  // previous handlers for the destructor.
  SignalGuard() {
    g_stop = 0;
    oldInt_ = std::signal(SIGINT, onSignal);
    oldTerm_ = std::signal(SIGTERM, onSignal);
  }
  ~SignalGuard() {
    std::signal(SIGINT, oldInt_);
    std::signal(SIGTERM, oldTerm_);
  }

 private:
  void (*oldInt_)(int);
  void (*oldTerm_)(int);
};
}  // namespace

App::App(AppOptions options, AppHooks hooks) : options_(std::move(options)), hooks_(std::move(hooks)) {}

// Defined here, where Engine is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
App::~App() = default;

// An environment variable that is set but empty counts as unset. Without XDG_DATA_HOME and HOME,
// the folder falls under the working directory.
std::filesystem::path App::dataDir(const AppOptions& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "plume-gala";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "plume-gala";
  return std::filesystem::path(".") / "plume-gala-data";
}

int App::main(int argc, const char* const* argv, AppHooks hooks) {
  AppOptions options;
  std::string error;
  if (!AppOptions::parse(argc, argv, options, error)) {
    std::fprintf(stderr, "plume-gala: %s\n%s", error.c_str(), AppOptions::usage());
    return kUsage;
  }
  if (options.help) {
    std::fputs(AppOptions::usage(), stdout);
    return kOk;
  }
  App app(std::move(options), std::move(hooks));
  return app.run();
}

// insert() reports true only for a name not seen before, so a hook called every frame warns once.
void App::warnMissing(const char* hook) {
  if (warned_.insert(hook).second)
    Log::warning(std::string("App: no ") + hook + " hook is wired; " + hook + " does nothing in this build");
}

// On false, `error` holds the reason and run() logs it; the steps already done are still undone by
// run()'s normal ending.
bool App::start(std::string& error) {
  if (hooks_.checkSettings && !hooks_.checkSettings(error)) return false;
  // Switched before setup and the first scene, so code that reads the device clock there already
  // sees the virtual time, which begins at the real present.
  if (options_.headless) DeviceClock::useVirtual(DeviceClock::nowUtc());

  // The error_code form reports failure without throwing; a run without a usable data folder goes
  // on.
  std::error_code ec;
  const auto dir = dataDir(options_);
  std::filesystem::create_directories(dir, ec);
  if (ec)
    Log::error("App: cannot create the data folder " + dir.string() + ": " + ec.message());
  else if (!Prefs::open(dir))
    Log::warning("App: the settings store in " + dir.string() + " could not be opened; settings last this run only");

  if (hooks_.setup) hooks_.setup(*engine_);
  if (hooks_.openWindow) {
    if (!hooks_.openWindow(options_.width, options_.height, options_.headless)) {
      error = options_.headless ? "the offscreen surface could not be made" : "the window could not be opened";
      return false;
    }
    // Nothing reads a headless frame but a screenshot, which draws the frame it reads.
    if (Renderer* renderer = Renderer::current(); renderer && options_.headless)
      renderer->setDrawOnDemand(!options_.drawEveryFrame);
  } else {
    warnMissing("openWindow");
  }

  // Must precede buildIndex(). A missing index matters only when no scene was named in the
  // options.
  const bool indexed = SceneLoader::install(*engine_);
  std::string first = options_.scene;
  if (first.empty()) {
    if (!indexed || engine_->buildIndex().empty()) {
      error = "no first scene: give --scene NAME or list scenes in assets/scenes/index.json";
      return false;
    }
    first = engine_->buildIndex().front();
  }
  if (!engine_->loadSceneNow(first)) {
    error = "the first scene \"" + first + "\" could not be loaded";
    return false;
  }
  if (hooks_.started) hooks_.started(*engine_);
  return true;
}

// The script is loaded before the engine exists, so a bad one returns kUsage with nothing to tear
// down.
int App::run() {
  if (!options_.script.empty()) {
    std::string error;
    if (!AppScript::load(options_.script, script_, error)) {
      Log::error("Script error: " + error);
      return kUsage;
    }
  }
  SignalGuard signals;
  engine_ = std::make_unique<Engine>();
  std::string error;
  const bool started = start(error);
  if (started) {
    loop();
    // Written after the loop but before quit(), while the last scene is still there to capture.
    if (!options_.screenshot.empty() && !takeScreenshot(options_.screenshot)) failed_ = true;
    if (!options_.dump.empty() && !dumpScene(options_.dump)) failed_ = true;
  } else {
    Log::error("App: " + error);
  }
  // The game asks to end with Engine::requestQuit; components hear it here, and the store saves.
  engine_->quit();
  // Runs while the engine object still exists, also after a failed start, so the hook must cope
  // with a window that was never opened.
  if (hooks_.shutdown) hooks_.shutdown();
  engine_.reset();
  if (!started) return kFailed;
  return failed_ ? kFailed : kOk;
}

void App::loop() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  const auto frameBudget = std::chrono::duration<double>(1.0 / 60);
  while (true) {
    // Counts ticks, paused ones included, and is tested before the first tick, so a limit of 0
    // runs none.
    if (options_.frames && ticks_ >= *options_.frames) break;
    if (engine_->quitRequested() || g_stop) break;
    if (!stepScript()) break;
    float delta = kHeadlessDelta;
    if (!options_.headless) {
      if (hooks_.pumpEvents) {
        if (!hooks_.pumpEvents()) break;
      } else {
        warnMissing("pumpEvents");
      }
      const auto now = Clock::now();
      // A long stall, such as a dragged window, reaches the game as one capped step rather than a
      // jump.
      delta = std::min(static_cast<float>(std::chrono::duration<double>(now - last).count()), Time::kMaxDelta);
      last = now;
    }
    tick(delta);
    if (!options_.headless) {
      if (hooks_.present) hooks_.present();
      else warnMissing("present");
      // No faster than 60 frames a second when the renderer does not wait for the display.
      const auto spent = Clock::now() - last;
      // `spent` covers the tick and present: after 5 ms of work this sleeps about 11.7 ms. The
      // next delta includes the sleep.
      if (spent < frameBudget) std::this_thread::sleep_for(frameBudget - spent);
    }
  }
}

// The waits below run down on paused ticks too, so a script can pause, wait two seconds and
// resume.
void App::tick(float delta) {
  ++ticks_;
  if (engine_->paused()) {
    // In the background: no frames, but the device clock still moves.
    if (DeviceClock::isVirtual()) DeviceClock::advance(delta);
  } else {
    engine_->frame(delta);
    ++framesRun_;
  }
  if (waitFrames_ > 0) --waitFrames_;
  if (waitSeconds_ > 0) {
    waitSeconds_ -= delta;
    if (waitSeconds_ < 1e-6) waitSeconds_ = 0;  // sixty 1/60 s frames make one second
  }
  if (waitUntil_) waitUntilLeft_ -= delta;
}

// Returns false so stepScript() can return it directly. The loop then ends, but run() still writes
// the requested screenshot and dump before giving kFailed.
bool App::scriptFailed(const ScriptCommand& c, const std::string& why) {
  Log::error("Script line " + std::to_string(c.line) + ": " + why);
  failed_ = true;
  return false;
}

bool App::dumpScene(const std::string& file) {
  std::string error;
  if (SceneDump::write(*engine_, file, error)) return true;
  Log::error("App: scene dump " + error);
  return false;
}

// For WaitFor, `shown` must be true; for WaitGone it must be false, so an object that doesn't
// exist satisfies WaitGone at once.
bool App::waitOver(const ScriptCommand& c) const {
  if (c.kind == ScriptCommand::Kind::WaitScene) return engine_->activeScene().name == c.text;
  // An object on its way out counts as gone: a closed dialog is destroyed at the end of a frame.
  const GameObject* target = engine_->find(c.text);
  const bool shown = target && target->activeInHierarchy() && !target->destroyRequested();
  return shown == (c.kind == ScriptCommand::Kind::WaitFor);
}

bool App::stepScript() {
  if (waitFrames_ > 0 || waitSeconds_ > 0) return true;
  if (waitUntil_) {
    // The condition is tested before the time left, so a target that appears on the last tick
    // still passes.
    if (!waitOver(*waitUntil_)) {
      if (waitUntilLeft_ > 1e-6) return true;
      const ScriptCommand& w = *waitUntil_;
      const std::string after = " after " + secondsText(w.seconds) + " s";
      if (w.kind == ScriptCommand::Kind::WaitScene)
        return scriptFailed(w, "scene \"" + w.text + "\" was not active" + after + " (the active scene is \"" +
                                   engine_->activeScene().name + "\")");
      return scriptFailed(w, "object \"" + w.text + "\" was " +
                                 (w.kind == ScriptCommand::Kind::WaitFor ? "not active" : "still active") + after);
    }
    waitUntil_.reset();
  }
  // Commands that don't wait run back to back in one step, with no frame between them. `next_`
  // moves on before the command runs, so one that waits is not started again.
  while (next_ < script_.size()) {
    const ScriptCommand& c = script_[next_++];
    switch (c.kind) {
      case ScriptCommand::Kind::Tap: {
        // A tap on what is not there must not land on whatever lies under its place.
        const GameObject* target = engine_->find(c.text);
        if (!target) return scriptFailed(c, "no object \"" + c.text + "\" to tap");
        if (!target->activeInHierarchy()) return scriptFailed(c, "object \"" + c.text + "\" is inactive; not tapped");
        if (hooks_.tap) {
          hooks_.tap(c.text);
        } else {
          warnMissing("tap");
        }
        break;
      }
      case ScriptCommand::Kind::Expect: {
        const GameObject* target = engine_->find(c.text);
        if (!target) return scriptFailed(c, "expected object \"" + c.text + "\" does not exist");
        if (!target->activeInHierarchy()) return scriptFailed(c, "expected object \"" + c.text + "\" is inactive");
        break;
      }
      case ScriptCommand::Kind::Drag: {
        // The move is spread over the frames of its time at 60 frames a second; the next command
        // runs once the finger is lifted.
        const int steps = std::max(1, static_cast<int>(std::lround(c.seconds / kHeadlessDelta)));
        if (!hooks_.drag) {
          warnMissing("drag");
          break;
        }
        hooks_.drag(c.x, c.y, c.x2, c.y2, steps);
        waitFrames_ = steps + 1;
        return true;
      }
      case ScriptCommand::Kind::Type:
        if (!hooks_.type) {
          warnMissing("type");
        } else if (!hooks_.type(c.text)) {
          return scriptFailed(c, "no input field has the focus to type \"" + c.text + "\" into");
        }
        break;
      case ScriptCommand::Kind::WaitScene:
      case ScriptCommand::Kind::WaitFor:
      case ScriptCommand::Kind::WaitGone:
        if (waitOver(c)) break;
        // Reached only when the condition isn't met yet; the command is kept for its timeout
        // message.
        waitUntil_ = c;
        waitUntilLeft_ = c.seconds;
        return true;
      case ScriptCommand::Kind::Dump:
        // A failed dump marks the run failed but lets the script go on, unlike scriptFailed().
        if (!dumpScene(c.text)) failed_ = true;
        break;
      case ScriptCommand::Kind::TapPoint:
        if (hooks_.tapPoint) hooks_.tapPoint(c.x, c.y);
        else warnMissing("tapPoint");
        break;
      case ScriptCommand::Kind::Key:
        if (hooks_.key) hooks_.key(c.text);
        else warnMissing("key");
        break;
      case ScriptCommand::Kind::Wait:
        waitSeconds_ = c.seconds;
        // A wait of zero falls through to the next command in the same step.
        if (waitSeconds_ > 0) return true;
        break;
      case ScriptCommand::Kind::Frames:
        // A count of 3 lets exactly three ticks pass before the next command. A count of 0 still
        // lets one pass, because the step returns here.
        waitFrames_ = c.count;
        return true;
      case ScriptCommand::Kind::Pause:
        engine_->pause(true);
        break;
      case ScriptCommand::Kind::Resume:
        engine_->pause(false);
        break;
      case ScriptCommand::Kind::Clock:
        // Moves the device clock at once, without running frames or using up any wait.
        DeviceClock::advance(c.seconds);
        break;
      case ScriptCommand::Kind::Screenshot:
        if (!takeScreenshot(c.text)) failed_ = true;
        break;
      case ScriptCommand::Kind::Quit:
        // Ends the loop without marking failure; commands after it never run.
        return false;
    }
  }
  // A headless script run ends with its script unless --frames bounds it.
  return !(options_.headless && !options_.script.empty() && !options_.frames);
}

// A missing hook falls through to the error as well, so a requested screenshot that can't be taken
// counts as a failure.
bool App::takeScreenshot(const std::string& file) {
  if (!hooks_.screenshot) {
    warnMissing("screenshot");
  } else if (hooks_.screenshot(file)) {
    return true;
  }
  Log::error("App: screenshot \"" + file + "\" was not written");
  return false;
}

}  // namespace eng
