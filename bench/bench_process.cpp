// The game program timed as a whole, start to exit (wall time, and the processor time the game
// used as counter cpu_ms), each run on a fresh data folder:
//   --help (the floor: process start, libraries loaded, nothing run), against
//   --headless --frames 1 (start-up, the first scene's load and first frame, exit), the same for a
//   returning player (past the intro comic and the privacy notice: the launcher opens the game), and
//   --headless --frames 3600 (one minute of game time) as tests and balancing runs play it,
//   against the same with --draw-every-frame (every frame drawn, as headless runs once did).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"

extern char** environ;

namespace {

// Runs the game with these arguments and a fresh --data-dir; false when it did not exit with 0.
// Adds the child's processor time (user and system) to `cpuSeconds`.
bool runGame(std::vector<std::string> args, double& cpuSeconds, bool returning = false) {
  std::random_device rd;
  const auto dir = std::filesystem::temp_directory_path() / ("pg-bench-run-" + std::to_string(rd()));
  if (returning) {
    std::filesystem::create_directories(dir);
    eng::SettingsStore store;
    if (!store.open(dir / "settings.db")) return false;
    store.setInt("isComicWasDisplay", 1);
    store.setInt("isPrivacyPolicyAccepted", 1);
    store.setInt("tutorial_mission", 9);  // past the last of "Usa"'s nine missions: the tutorial is over
    if (!store.save()) return false;
  }
  args.insert(args.begin(), PG_GAME_BINARY);
  args.push_back("--data-dir");
  args.push_back(dir.string());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  int status = 1;
  rusage usage{};
  if (spawned == 0) wait4(pid, &status, 0, &usage);
  cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return spawned == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void timeRuns(benchmark::State& state, const std::vector<std::string>& args, bool returning = false) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  double cpu = 0;
  for (auto _ : state)
    if (!runGame(args, cpu, returning)) {
      state.SkipWithError("the game did not exit cleanly");
      break;
    }
  // Processor time of the game itself: on a busy machine the wall time also holds the waits
  // for a core.
  state.counters["cpu_ms"] = cpu * 1000 / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}

void BM_Process_Help(benchmark::State& s) { timeRuns(s, {"--help"}); }
void BM_Process_HeadlessFrames1(benchmark::State& s) { timeRuns(s, {"--headless", "--frames", "1"}); }
void BM_Process_ReturningPlayerFrames1(benchmark::State& s) { timeRuns(s, {"--headless", "--frames", "1"}, true); }
void BM_Process_HeadlessFrames3600(benchmark::State& s) { timeRuns(s, {"--headless", "--frames", "3600"}); }
void BM_Process_HeadlessFrames3600DrawnEveryFrame(benchmark::State& s) {
  timeRuns(s, {"--headless", "--frames", "3600", "--draw-every-frame"});
}

BENCHMARK(BM_Process_Help)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(3);
BENCHMARK(BM_Process_HeadlessFrames1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(3);
BENCHMARK(BM_Process_ReturningPlayerFrames1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(3);
BENCHMARK(BM_Process_HeadlessFrames3600)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Process_HeadlessFrames3600DrawnEveryFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
