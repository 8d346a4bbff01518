#pragma once
// The engine log: every line of the system goes through here, with a level, an optional stack
// trace per level, hooks that see every line, and a capture sink for tests.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error, Exception };
enum class StackTrace { None, Full };

struct LogLine {
  LogLevel level;
  std::string message;
  std::string stackTrace;  // empty unless the level's stack-trace setting is Full
};

class Log {
 public:
  using Hook = std::function<void(const LogLine&)>;

  static void info(std::string_view message);
  static void warning(std::string_view message);
  static void error(std::string_view message);
  static void exception(std::string_view message);
  static void write(LogLevel level, std::string_view message);

  static void setStackTrace(LogLevel level, StackTrace mode);
  static StackTrace stackTrace(LogLevel level);

  // Hooks run for every line, in the order added, on the thread that logged.
  static int addHook(Hook hook);
  static void removeHook(int id);

  // Console echo (stderr); on by default, tests may turn it off to keep output short.
  static void setConsole(bool on);

  // A value from outside (a stored setting, a reply) as a log line may echo it: at most
  // `limit` bytes, cut on a character boundary, with "..." and the full length when cut.
  static std::string excerpt(std::string_view value, std::size_t limit = 200);

  // Restores the stack-trace defaults (engine reset between tests); hooks stay.
  static void reset();
};

// Records every line while it lives. Tests use it to check exact log texts.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view text) const;  // some line contains the text
  int count(LogLevel level) const;
  int countContaining(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  int hook_;
};

}  // namespace eng
