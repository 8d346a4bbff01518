/*
 * Sends each line to stderr and to the registered hooks, from settings held in one mutex-guarded
 * state. The level functions all lead to write, which copies what it needs under the lock and
 * delivers after releasing it. LogCapture is a client of the same hook list and answers its counts
 * from the lines it stored.
 */
#include "engine/core/Log.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>

namespace eng {
namespace {

struct LogState {
  std::mutex mutex;
  // Indexed by the numeric value of LogLevel, so a new level needs another slot here and a case in
  // levelName.
  std::array<StackTrace, 4> traces{StackTrace::None, StackTrace::None, StackTrace::None, StackTrace::None};
  std::vector<std::pair<int, Log::Hook>> hooks;
  int nextHook = 1;
  bool console = true;
};

LogState& state() {
  // Built on first use, so code that logs during static initialisation finds it ready whatever the
  // order of the source files.
  static LogState s;
  return s;
}

std::string captureStack() {
  void* frames[32];
  int n = backtrace(frames, 32);
  // The result is one allocated block holding the strings as well, so a single free releases it.
  // It may be null on failure: the loop then does not run, and free accepts null.
  char** symbols = backtrace_symbols(frames, n);
  std::string out;
  for (int i = 3; symbols && i < n; ++i) {  // skip the log's own frames
    out += symbols[i];
    out += '\n';
  }
  std::free(symbols);
  return out;
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "?";
}

}  // namespace

void Log::write(LogLevel level, std::string_view message) {
  LogState& s = state();
  LogLine line{level, std::string(message), {}};
  std::vector<Hook> hooks;
  bool console;
  {
    std::lock_guard lock(s.mutex);
    if (s.traces[static_cast<int>(level)] == StackTrace::Full) line.stackTrace = captureStack();
    hooks.reserve(s.hooks.size());
    // Copied so the hooks can run unlocked. The mutex is not recursive, so a hook that logs or
    // removes itself would deadlock under it. A hook removed meanwhile may still get this line.
    for (auto& [id, hook] : s.hooks) hooks.push_back(hook);
    console = s.console;
  }
  if (console) std::fprintf(stderr, "[%s] %s\n", levelName(level), line.message.c_str());
  for (auto& hook : hooks) hook(line);
}

std::string Log::excerpt(std::string_view value, std::size_t limit) {
  if (value.size() <= limit) return std::string(value);
  // value[cut] is the first byte dropped, in range since the value is longer than the limit. With
  // limit 4, "abcé" has 5 bytes and the cut falls inside the é, so it moves back to 3 and gives
  // "abc... (5 bytes)". The suffix comes on top of the limit.
  std::size_t cut = limit;
  // Not inside a UTF-8 sequence: back up over continuation bytes.
  while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
  return std::string(value.substr(0, cut)) + "... (" + std::to_string(value.size()) + " bytes)";
}

void Log::info(std::string_view m) { write(LogLevel::Info, m); }
void Log::warning(std::string_view m) { write(LogLevel::Warning, m); }
void Log::error(std::string_view m) { write(LogLevel::Error, m); }
void Log::exception(std::string_view m) { write(LogLevel::Exception, m); }

void Log::setStackTrace(LogLevel level, StackTrace mode) {
  std::lock_guard lock(state().mutex);
  state().traces[static_cast<int>(level)] = mode;
}

StackTrace Log::stackTrace(LogLevel level) {
  std::lock_guard lock(state().mutex);
  return state().traces[static_cast<int>(level)];
}

int Log::addHook(Hook hook) {
  std::lock_guard lock(state().mutex);
  int id = state().nextHook++;
  state().hooks.emplace_back(id, std::move(hook));
  return id;
}

void Log::removeHook(int id) {
  std::lock_guard lock(state().mutex);
  auto& h = state().hooks;
  h.erase(std::remove_if(h.begin(), h.end(), [id](auto& e) { return e.first == id; }), h.end());
}

void Log::setConsole(bool on) {
  std::lock_guard lock(state().mutex);
  state().console = on;
}

// The console setting is left as it is, like the hooks.
void Log::reset() {
  std::lock_guard lock(state().mutex);
  state().traces.fill(StackTrace::None);
}

// The hook keeps a pointer to this object, so the destructor must remove it. lines_ is declared
// before hook_ and thus exists by the time a line can arrive.
LogCapture::LogCapture() : hook_(Log::addHook([this](const LogLine& l) { lines_.push_back(l); })) {}
LogCapture::~LogCapture() { Log::removeHook(hook_); }

bool LogCapture::contains(std::string_view text) const { return countContaining(text) > 0; }

int LogCapture::count(LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](auto& l) { return l.level == level; }));
}

// Counts lines, not occurrences: a line holding the text twice adds 1, and an empty text matches
// every line.
int LogCapture::countContaining(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](auto& l) { return l.message.find(text) != std::string::npos; }));
}

}  // namespace eng
