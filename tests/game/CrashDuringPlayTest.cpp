// The game as a player starts it (the program, through its launcher scene), buying and
// collecting, killed without warning at random moments: the store it leaves always opens cleanly,
// holds whole sets of keys, never goes back below a level it once held, and loses at most one
// autosave interval of play.
#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "economy/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "framework/core/SDateManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReturningPlayer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 50;
constexpr int kLanes = 5;  // games killed side by side
constexpr const char* kRow0 = "Canvas/Panels/GoodPanel/Content/Row0/background/";
constexpr double kMarkGap = 5.2;  // seconds of play between two marks the script leaves

double realNow() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

double mtimeOf(const fs::path& file) {
  struct stat st {};
  if (stat(file.c_str(), &st) != 0) return 0;
  return static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) * 1e-9;
}

// Keys written together: each family is there whole or not at all.
std::vector<std::vector<std::string>> keyFamilies() {
  std::vector<std::vector<std::string>> out;
  for (const char* t : {"GOOD", "BAD"})
    for (int n = 0; n < 10; ++n) {
      const std::string T = t, k = std::to_string(n);
      out.push_back({T + "incomeObject" + k, T + "incomeObjectIncome" + k + "d", T + "incomeObjectIncome" + k + "m",
                     T + "incomeObjectSpeed" + k, T + "bufforProgressKey" + k, T + "gatherKey" + k});
    }
  for (int n = 0; n < 10; ++n) {
    const std::string k = std::to_string(n);
    out.push_back({"PRESTIGEincomeObject" + k, "PRESTIGEincomeObjectIncome" + k + "d",
                   "PRESTIGEincomeObjectIncome" + k + "m"});
  }
  out.push_back({"walletcashd", "walletcashm", "walletcashGoldd", "walletcashGoldm", "walletprestiged",
                 "walletprestigem", "wallettokens"});
  std::vector<std::string> moment;
  for (const char* part : {"year", "mon", "day", "hour", "min", "sec"}) moment.push_back(std::string("lastTime") + part);
  out.push_back(moment);
  out.push_back({"onlineTimeKey", "active_time_key"});
  return out;
}

// The moment of the last save in Unix seconds (local wall time, whole seconds); 0 when none.
double savedMoment(const eng::SettingsStore& s) {
  if (!s.hasKey("lastTimeyear")) return 0;
  eng::LocalDateTime t{s.getInt("lastTimeyear"), s.getInt("lastTimemon"), s.getInt("lastTimeday"),
                       s.getInt("lastTimehour"), s.getInt("lastTimemin"), s.getInt("lastTimesec")};
  return static_cast<double>(eng::DeviceClock::fromLocal(t));
}

struct Round {
  std::string script;
  std::vector<std::pair<double, fs::path>> marks;  // seconds of play at the mark, and its file
};

// Buys the first good business (when not bought yet), then collects and buys again, leaving a
// mark (a screenshot) every kMarkGap seconds of play; the device clock starts `offset` seconds
// ahead, past every moment the earlier rounds saved.
Round makeRound(const fs::path& marks, double offset, bool listOpen, bool bought) {
  Round r;
  std::string& s = r.script;
  if (offset > 0) s += "clock +" + std::to_string(static_cast<long long>(offset)) + "\n";
  double t = 0;
  auto mark = [&] {
    const fs::path file = marks / ("mark-" + std::to_string(r.marks.size()) + ".png");
    s += "screenshot " + file.string() + "\n";
    r.marks.emplace_back(t, file);
  };
  auto wait = [&](double seconds) {
    s += "wait " + std::to_string(seconds) + "\n";
    t += seconds;
  };
  mark();
  wait(3);  // the launcher hands over to the game and its fade ends
  s += pgtest::kStartRequestsDone;
  if (!listOpen) {
    s += "tap Canvas/BottomBar/GoodTab\n";
    wait(1);
  }
  if (!bought) {
    s += std::string("tap ") + kRow0 + "beforePack/buyBefore\n";
    wait(1.2);
  }
  for (int i = 0; i < 2000; ++i) {
    s += std::string("tap ") + kRow0 + "LeftObjects/CollectButton\n";
    wait(1.1);
    s += std::string("tap ") + kRow0 + "buy\n";
    wait(0.2);
    if (i % 4 == 3) mark();
  }
  return r;
}

// Starts the program on its own data folder with the script; output goes nowhere. Everything the
// child needs is made before fork, so it only calls what is safe between fork and exec.
pid_t startGame(const fs::path& dataDir, const fs::path& script) {
  const std::string data = dataDir.string(), play = script.string();
  std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
  for (char** e = environ; *e; ++e)
    if (!std::string_view(*e).starts_with("SDL_VIDEODRIVER=") && !std::string_view(*e).starts_with("SDL_AUDIODRIVER="))
      env.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const char* argv[] = {PG_GAME_EXE, "--headless", "--data-dir", data.c_str(), "--script", play.c_str(), nullptr};
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execve(PG_GAME_EXE, const_cast<char* const*>(argv), envp.data());
    _exit(127);
  }
  return pid;
}

// One game that is started, killed and checked round after round, beside the others.
struct Lane {
  fs::path data, marks, script;
  std::map<std::string, int> highest;  // every level seen saved
  Round round;
  double offset = 0;
  pid_t pid = -1;
  std::size_t awaited = 0;  // the mark after which the kill comes; 0: counted from the start
  std::chrono::steady_clock::time_point killAt{};
  bool killScheduled = false;
};

TEST(CrashDuringPlay, KilledAtRandomMomentsTheStoreStaysWholeAndLosesAtMostOneAutosave) {
  using Clock = std::chrono::steady_clock;
  eng::Log::setConsole(false);
  pgtest::TempDir dir;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  // Marks 1 to 8 span the first autosave and most of the interval to the second.
  std::uniform_int_distribution<int> killAtMark(1, 8), afterMarkMs(0, 200), duringStartMs(0, 800);
  // A few games at a time keep the test short; each keeps its own store from round to round.
  std::vector<Lane> lanes(kLanes);
  for (int i = 0; i < kLanes; ++i) {
    const fs::path base = dir.path() / ("lane" + std::to_string(i));
    lanes[i].data = base / "data";
    lanes[i].marks = base / "marks";
    lanes[i].script = base / "play.txt";
    // A player past the intro comic, the privacy notice and the tutorial: the launcher opens the
    // game itself and nothing covers it.
    fs::create_directories(lanes[i].data);
    eng::SettingsStore seen;
    ASSERT_TRUE(seen.open(lanes[i].data / "settings.db"));
    seen.setInt("isComicWasDisplay", 1);
    seen.setInt("isPrivacyPolicyAccepted", 1);
    seen.setInt("tutorial_mission", pgtest::kTutorialMissions);
    ASSERT_TRUE(seen.save());
  }
  int roundsWithPlay = 0;
  for (int wave = 0; wave < kRounds / kLanes; ++wave) {
    SCOPED_TRACE("wave " + std::to_string(wave));
    for (Lane& lane : lanes) {
      bool listOpen = false, bought = false;
      lane.offset = 0;
      if (fs::exists(lane.data / "settings.db")) {
        eng::SettingsStore before;
        ASSERT_TRUE(before.open(lane.data / "settings.db"));
        listOpen = before.getInt("DownPanelOpen", -1) == 2;
        bought = before.getInt("GOODincomeObject0") > 0;
        if (const double m = savedMoment(before); m > 0) lane.offset = std::max(0.0, m - realNow() + 5);
      }
      fs::remove_all(lane.marks);
      fs::create_directories(lane.marks);
      lane.round = makeRound(lane.marks, lane.offset, listOpen, bought);
      std::ofstream(lane.script) << lane.round.script;
      // Most kills land at a random point of play, found by its mark (so a slow start or a busy
      // machine does not move them) and a random part of a second after it; some land during
      // the start itself.
      const bool duringStart = std::uniform_int_distribution<int>(0, 4)(rng) == 0;
      lane.awaited = duringStart ? 0 : static_cast<std::size_t>(killAtMark(rng));
      lane.killScheduled = duringStart;
      lane.pid = startGame(lane.data, lane.script);
      ASSERT_GT(lane.pid, 0);
      lane.killAt = Clock::now() + std::chrono::milliseconds(duringStart ? duringStartMs(rng) : 0);
    }
    const auto giveUp = Clock::now() + std::chrono::seconds(30);
    for (int running = kLanes; running > 0;) {
      running = 0;
      for (Lane& lane : lanes) {
        if (lane.pid < 0) continue;
        ++running;
        if (!lane.killScheduled && (fs::exists(lane.round.marks[lane.awaited].second) || Clock::now() > giveUp)) {
          lane.killScheduled = true;
          lane.killAt = Clock::now() + std::chrono::milliseconds(afterMarkMs(rng));
        }
        if (!lane.killScheduled || Clock::now() < lane.killAt) continue;
        ASSERT_EQ(kill(lane.pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(lane.pid, &status, 0), lane.pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself, status " << status;
        lane.pid = -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    for (Lane& lane : lanes) {
      if (!fs::exists(lane.data / "settings.db")) continue;  // killed before it wrote anything
      eng::LogCapture log;
      eng::SettingsStore s;
      ASSERT_TRUE(s.open(lane.data / "settings.db"));
      EXPECT_EQ(log.count(eng::LogLevel::Warning) + log.count(eng::LogLevel::Error), 0)
          << log.lines().front().message;

      for (const auto& family : keyFamilies()) {
        int present = 0;
        for (const auto& k : family) present += s.hasKey(k);
        EXPECT_TRUE(present == 0 || present == static_cast<int>(family.size())) << family.front() << ": " << present;
      }
      if (s.hasKey(SDateManager::SaveKey)) {
        SDateManager::GameTimeData record;
        EXPECT_TRUE(SDateManager::DecodeRecord(s.getString(SDateManager::SaveKey), record));
      }
      for (const auto& k : s.keys()) {
        if (k.find("incomeObject") == std::string::npos || !std::isdigit(static_cast<unsigned char>(k.back())) ||
            k.find("Speed") != std::string::npos)
          continue;
        const int level = s.getInt(k);
        EXPECT_GE(level, lane.highest[k]) << k;
        lane.highest[k] = std::max(lane.highest[k], level);
      }

      // Play reached at the kill: at most the last mark written plus one gap. The round's clock
      // started (offset on) no later than its first mark was written.
      double reached = -1;
      for (const auto& [t, file] : lane.round.marks)
        if (fs::exists(file)) reached = t;
      if (reached < 4) continue;  // killed before the game took over from the launcher
      ++roundsWithPlay;
      const double start = mtimeOf(lane.round.marks.front().second) + lane.offset;
      const double lost = start + reached + kMarkGap - savedMoment(s);
      // One interval, the flush that follows a save within a second, and whole seconds stored.
      EXPECT_LE(lost, GameManager::SAVE_INTERVAL + kMarkGap + 3) << "play reached " << reached << " s";
    }
  }
  EXPECT_GT(roundsWithPlay, kRounds / 2);  // the kills did land during play
  int bought = 0;
  for (Lane& lane : lanes) bought = std::max(bought, lane.highest["GOODincomeObject0"]);
  EXPECT_GT(bought, 1);  // and the script did buy
  eng::Log::setConsole(true);
}

}  // namespace
