#include "engine/net/UrlOpener.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/NoCase.h"

extern char** environ;

namespace eng {
namespace {

struct OpenerState {
  bool recorder = false;
  bool hookAdded = false;
  std::vector<std::string> opened;
};

OpenerState& state() {
  static OpenerState s;
  if (!s.hookAdded) {
    s.hookAdded = true;
    Engine::addResetHook([] { state().opened.clear(); });
  }
  return s;
}

// The address as a log can show it: control characters escaped, long ones cut.
std::string printable(std::string_view url) {
  std::string out;
  for (char c : url.substr(0, 200)) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", u);
      out += buf;
    } else {
      out += c;
    }
  }
  if (url.size() > 200) out += "...";
  return out;
}

// Why the address is refused; empty when it may be opened.
std::string refusal(std::string_view url) {
  if (url.empty()) return "empty address";
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return "control character in address";
  }
  if (url.front() == '-') return "address starts with '-'";
  std::string_view rest;
  if (startsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else if (startsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else
    return "only http and https addresses are opened";
  if (rest.empty() || rest.find_first_of("/?#") == 0) return "address has no host";
  return {};
}

// Full path of an executable found on PATH, or empty. Empty PATH entries (the current folder)
// are skipped on purpose.
std::string findInPath(const char* name) {
  const char* env = std::getenv("PATH");
  const std::string path = env && *env ? env : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find(':', start), path.size());
    if (end > start) {
      std::string candidate = path.substr(start, end - start) + "/" + name;
      struct stat st {};
      if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
        return candidate;
    }
    start = end + 1;
  }
  return {};
}

// Starts xdg-open on the address in a detached grandchild, so no zombie is left behind and the
// game never waits on the browser. Only async-signal-safe calls run after fork.
bool launch(const std::string& url) {
  const std::string program = findInPath("xdg-open");
  if (program.empty()) {
    Log::warning("Cannot open the address: xdg-open was not found");
    return false;
  }
  std::string arg0 = "xdg-open";
  std::string arg1 = url;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  const pid_t child = ::fork();
  if (child < 0) {
    Log::warning("Cannot open the address: fork failed");
    return false;
  }
  if (child == 0) {
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::setsid();
      const int devnull = ::open("/dev/null", O_RDONLY);
      if (devnull >= 0) ::dup2(devnull, 0);
      ::close_range(3, ~0U, 0);  // the game's sockets and files stay with the game
      ::execve(program.c_str(), argv, environ);
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Log::warning("Cannot open the address: xdg-open could not be started");
    return false;
  }
  return true;
}

}  // namespace

bool UrlOpener::isOpenable(std::string_view url) { return refusal(url).empty(); }

bool UrlOpener::open(std::string_view url) {
  auto& s = state();
  if (const std::string why = refusal(url); !why.empty()) {
    Log::warning("Refused to open \"" + printable(url) + "\": " + why);
    return false;
  }
  if (s.recorder) {
    s.opened.emplace_back(url);
    return true;
  }
  return launch(std::string(url));
}

void UrlOpener::useRecorder(bool on) {
  auto& s = state();
  s.recorder = on;
  s.opened.clear();
}

bool UrlOpener::recording() { return state().recorder; }

const std::vector<std::string>& UrlOpener::opened() { return state().opened; }

}  // namespace eng
