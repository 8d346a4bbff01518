#pragma once
// The main loop: makes the engine, opens the settings store and the window, loads the first scene
// and runs frames until the window closes, --frames is reached, the script or the game quits.
// Windowed runs use real time (each delta capped at Time::kMaxDelta); headless runs use a virtual
// device clock and fixed 1/60 s frames. While paused no frames run; time still passes.
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/app/AppHooks.h"
#include "engine/app/AppOptions.h"
#include "engine/app/ScriptCommand.h"

namespace eng {

class Engine;

class App {
 public:
  static constexpr float kHeadlessDelta = 1.0f / 60;
  // Exit codes of run() and main().
  static constexpr int kOk = 0;
  static constexpr int kFailed = 1;  // the run could not start or a screenshot failed
  static constexpr int kUsage = 2;   // bad options or script

  App(AppOptions options, AppHooks hooks);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Runs the whole program; returns an exit code. The engine exists only during the run.
  int run();
  // Parses argv, prints usage on errors or --help, runs.
  static int main(int argc, const char* const* argv, AppHooks hooks);

  // Frames run so far (not counting paused ticks) and loop ticks, for tests and logs.
  long framesRun() const { return framesRun_; }
  long ticks() const { return ticks_; }

  // Where the settings store lives: --data-dir, else $XDG_DATA_HOME/plume-gala, else
  // ~/.local/share/plume-gala.
  static std::filesystem::path dataDir(const AppOptions& options);

 private:
  bool start(std::string& error);
  void loop();
  // Runs script commands until one must wait; false once the run should end.
  bool stepScript();
  bool waitOver(const ScriptCommand& c) const;  // a wait-scene, wait-for or wait-gone is met
  void tick(float delta);
  void warnMissing(const char* hook);
  bool takeScreenshot(const std::string& file);
  bool dumpScene(const std::string& file);
  // Logs "Script line N: why", marks the run failed; false (the run ends).
  bool scriptFailed(const ScriptCommand& c, const std::string& why);

  AppOptions options_;
  AppHooks hooks_;
  std::unique_ptr<Engine> engine_;
  std::vector<ScriptCommand> script_;
  std::size_t next_ = 0;
  int waitFrames_ = 0;
  double waitSeconds_ = 0;
  std::optional<ScriptCommand> waitUntil_;  // a wait-scene, wait-for or wait-gone in progress
  double waitUntilLeft_ = 0;                // its time left
  bool scriptQuit_ = false;
  bool failed_ = false;
  long framesRun_ = 0;
  long ticks_ = 0;
  std::set<std::string> warned_;
};

}  // namespace eng
