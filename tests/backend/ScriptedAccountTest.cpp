// The account dialogs as a player uses them: the game program, headless, driven by a script of
// taps and typed text, against the local back-end program over TLS through the real HTTP client.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "account/AccountKeys.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReturningPlayer.h"
#include "tools/backend/BackendStore.h"

#if defined(PG_GAME_EXE) && defined(PG_BACKEND_EXE)
namespace {

namespace fs = std::filesystem;

constexpr const char* kEmail = "gala.player@example.org";
constexpr const char* kPassword = "Tulip-Meadow-42";

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The environment of a child: no SDL device, and no session bus, so the credential store keeps
// the password in the child's memory and never in the keyring of whoever runs the tests.
std::vector<std::string> childEnvironment() {
  std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
  for (char** e = environ; *e; ++e) {
    const std::string_view v(*e);
    if (v.starts_with("SDL_VIDEODRIVER=") || v.starts_with("SDL_AUDIODRIVER=") ||
        v.starts_with("DBUS_SESSION_BUS_ADDRESS=") || v.starts_with("XDG_RUNTIME_DIR="))
      continue;
    env.emplace_back(v);
  }
  return env;
}

// Starts a program with its standard output and error in `output`. Everything the child needs is
// made before fork, so it only calls what is safe between fork and exec.
pid_t spawn(std::vector<std::string> args, const fs::path& output) {
  std::vector<std::string> env = childEnvironment();
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string out = output.string();
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd >= 0) {
      dup2(fd, 1);
      dup2(fd, 2);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return pid;
}

int exitStatus(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The back-end program on its own data folder, stopped as the script does it (SIGTERM).
class BackendProcess {
 public:
  explicit BackendProcess(const fs::path& dataDir) : dataDir_(dataDir) {
    fs::create_directories(dataDir);
    pid_ = spawn({PG_BACKEND_EXE, "--data-dir", dataDir.string()}, dataDir.parent_path() / "backend.log");
  }
  ~BackendProcess() { stop(); }
  BackendProcess(const BackendProcess&) = delete;
  BackendProcess& operator=(const BackendProcess&) = delete;

  // The port it listens on, once it wrote it; 0 when it ended or took too long.
  int awaitPort() {
    for (int i = 0; i < 600; ++i) {
      std::ifstream in(dataDir_ / "port");
      int port = 0;
      if (in >> port && port > 0) return port;
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return 0;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
  }
  int stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    const int status = exitStatus(pid_);
    pid_ = -1;
    return status;
  }

 private:
  fs::path dataDir_;
  pid_t pid_ = -1;
};

struct GameRun {
  int status = -1;
  std::string output;
};

TEST(ScriptedAccount, SignUpThenLogOutAndLogInByEmailThroughTheGameProgramOverTls) {
  pgtest::TempDir dir;
  const fs::path backendDir = dir.path() / "backend", dataDir = dir.path() / "game";
  BackendProcess backend(backendDir);
  ASSERT_TRUE(pgtest::seedTutorialOver(dataDir));  // nothing covers the account button
  const int port = backend.awaitPort();
  ASSERT_GT(port, 0) << readFile(dir.path() / "backend.log");
  const std::string host = "https://127.0.0.1:" + std::to_string(port);

  int runs = 0;
  auto play = [&](const std::string& script) {
    const fs::path file = dir.path() / ("play" + std::to_string(++runs) + ".txt");
    const fs::path out = dir.path() / ("game" + std::to_string(runs) + ".log");
    std::ofstream(file) << script;
    GameRun r;
    r.status = exitStatus(spawn({PG_GAME_EXE, "--headless", "--scene", "Usa", "--api-host", host, "--ca-file",
                                 (backendDir / "ca.pem").string(), "--data-dir", dataDir.string(), "--script",
                                 file.string()},
                                out));
    r.output = readFile(out);
    return r;
  };
  // A tap lands on the next frame and typed text on the one after; the frames let each arrive
  // before the next command moves the focus. "Usa" fades in over its first second. Headless frames
  // run faster than the back-end replies, so replies are awaited by what they show, with a long
  // bound in game time.
  const std::string R = "UIRoot/DialogLayer/";
  auto typeInto = [&](const std::string& field, const std::string& text) {
    return "tap " + R + field + "\nframes 3\ntype " + text + "\nframes 2\n";
  };
  const std::string openAccountPage = "tap Canvas/TopBar/AccountBtn\nwait-for " + R + "AccountPage\n";
  // The login dialog closes once the server accepted the login; its button has a click gate.
  const std::string logInByEmail = "tap " + R + "AccountPage/noUser/login\nwait-for " + R + "LoginPage\nwait 0.6\n" +
                                   typeInto("LoginPage/content/email/inputEmail", kEmail) +
                                   typeInto("LoginPage/content/password/inputPassword", kPassword) + "tap " + R +
                                   "LoginPage/LoginBtn\nwait-gone " + R + "LoginPage 600\n";

  // Sign-up, confirmation, then the automatic login in the login dialog that opens and closes.
  const GameRun signUp = play("wait 1.2\n" + openAccountPage + "tap " + R + "AccountPage/noUser/signUp\n"
                              "wait-for " + R + "RegisterPage\n" +
                              typeInto("RegisterPage/content/email/inputEmail", kEmail) +
                              typeInto("RegisterPage/content/password/inputPassword", kPassword) + "tap " + R +
                              "RegisterPage/AgreeToggle\nframes 3\n"
                              "tap " + R + "RegisterPage/SignBtn\n"
                              "wait-for " + R + "ConfirmPage\n"
                              "tap " + R + "ConfirmPage/Confirm\n"
                              "wait-for " + R + "LoginPage 600\n"
                              "wait-gone " + R + "LoginPage 600\n" +
                              openAccountPage + "expect " + R + "AccountPage/haveLogin\nquit\n");
  EXPECT_EQ(signUp.status, 0) << signUp.output;

  // Without a keyring the password lived in the first run's memory only, so the second run starts
  // logged out: it logs in, logs out on the account page and logs in again.
  const GameRun again = play("wait 1.2\n" + openAccountPage + "expect " + R + "AccountPage/noUser\n" +
                             logInByEmail + openAccountPage + "expect " + R + "AccountPage/haveLogin\n"
                             "tap " + R + "AccountPage/haveLogin/Logout\n"
                             "wait-for " + R + "AccountPage/noUser 600\n" +
                             logInByEmail + openAccountPage + "expect " + R + "AccountPage/haveLogin\nquit\n");
  EXPECT_EQ(again.status, 0) << again.output;

  EXPECT_EQ(backend.stop(), 0);
  const std::string backendLog = readFile(dir.path() / "backend.log");
  EXPECT_NE(backendLog.find("registered"), std::string::npos) << backendLog;
  {
    backend::BackendStore store;
    std::string error;
    ASSERT_TRUE(store.open(backendDir / "backend.db", error)) << error;
    EXPECT_TRUE(store.hasEmail(kEmail));
    EXPECT_TRUE(store.login(kEmail, "", kPassword).has_value());
  }

  AccountKeys keys;
  std::string error;
  ASSERT_TRUE(AccountKeys::Load(pgtest::sourceDir() / "config/account_keys.json", keys, error)) << error;
  std::vector<std::pair<std::string, std::string>> captured = {
      {"first run", signUp.output}, {"second run", again.output}, {"back-end log", backendLog}};
  for (const auto& entry : fs::directory_iterator(dataDir))
    if (entry.path().filename().string().starts_with("settings.db"))
      captured.emplace_back(entry.path().filename().string(), readFile(entry.path()));
  ASSERT_GT(captured.size(), 3u) << "no settings store in " << dataDir;
  for (const auto& [where, text] : captured)
    for (const std::string& secret : {std::string(kPassword), keys.KAVEL_AES_KEY, keys.KAVEL_AES_INITVECTOR,
                                      keys.SIGN_KEY, keys.PUBLIC_KEY_RSA_XML}) {
      ASSERT_FALSE(secret.empty());
      EXPECT_EQ(text.find(secret), std::string::npos) << "a secret in the " << where;
    }
}

}  // namespace
#endif
