/*
 * Reads an input script into a list of ScriptCommand values without running any of them. load()
 * fetches the file and passes its text to parse(), which goes line by line: cut the comment, trim,
 * split off the command name, then check the arguments that command takes. Small helpers work on
 * views into the script text, and text is copied into a command when it is kept. The first bad
 * line ends the parse with its number, which load() turns into a file and line prefix.
 */
#include "engine/app/AppScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Time.h"

namespace eng {

namespace {
// The clock's whole range: no move of it is longer.
constexpr double kMaxClockMove = DeviceClock::kLatestUtc - DeviceClock::kEarliestUtc;
// Screen points far outside any screen; past them a point is a typo (and past a float, undefined).
constexpr double kMaxPoint = 1e6;

// The carriage return is stripped at the back because parse() splits on '\n' alone and load()
// reads in binary, so lines of a CRLF file still end in one.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// from_chars refuses a leading plus, so it is removed first to let "+3600" through. It does accept
// "inf" and "nan", which the isfinite check turns away. `out` may have been written even when this
// returns false, as with "5x".
bool parseNumber(std::string_view s, double& out) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// The words are views into the caller's text and must not outlive it. Trimming before each word
// lets a run of blanks count as one separator.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  while (!(s = trim(s)).empty()) {
    const auto end = s.find_first_of(" \t");
    out.push_back(s.substr(0, end));
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
  }
  return out;
}
}  // namespace

// Commands gather in a local list that replaces `out` after the last line has parsed, so a failure
// leaves the caller's list untouched.
bool AppScript::parse(std::string_view text, std::vector<ScriptCommand>& out, std::string& error) {
  std::vector<ScriptCommand> commands;
  int lineNo = 0;
  // The <= gives the text after the last newline its own turn, even when it is empty. When no
  // newline is left, pos becomes size + 1, which ends the loop.
  for (std::size_t pos = 0; pos <= text.size();) {
    ++lineNo;
    const auto nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    // The cut comes before the command is known, so a '#' inside typed text or a path starts a
    // comment too.
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    const auto sp = line.find_first_of(" \t");
    const std::string_view name = line.substr(0, sp);
    const std::string_view rest = sp == std::string_view::npos ? std::string_view{} : trim(line.substr(sp));
    const auto args = words(rest);
    // load() cuts the five characters of "line " off this message, so the prefix and that cut must
    // change together. Returning false lets callers write `return fail(...)`.
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNo) + ": " + why;
      return false;
    };
    ScriptCommand c;
    c.line = lineNo;
    if (name == "tap") {
      double x = 0, y = 0;
      // Exactly two numbers make a point; anything else that is not empty is a path. "tap 10 20"
      // is a point, while "tap 10" names an object called "10".
      if (args.size() == 2 && parseNumber(args[0], x) && parseNumber(args[1], y)) {
        if (std::fabs(x) > kMaxPoint || std::fabs(y) > kMaxPoint)
          return fail("tap point " + std::string(args[0]) + " " + std::string(args[1]) + " is far outside the screen");
        c.kind = ScriptCommand::Kind::TapPoint;
        c.x = static_cast<float>(x);
        c.y = static_cast<float>(y);
      } else if (!rest.empty()) {
        c.kind = ScriptCommand::Kind::Tap;
        c.text = std::string(rest);  // a path may hold spaces
      } else {
        return fail("tap needs an object path or a point X Y");
      }
    } else if (name == "key" || name == "screenshot") {
      // A single word is required, so a screenshot file name cannot hold blanks.
      if (args.size() != 1) return fail(std::string(name) + " needs one " + (name == "key" ? "key name" : "file"));
      c.kind = name == "key" ? ScriptCommand::Kind::Key : ScriptCommand::Kind::Screenshot;
      c.text = std::string(args[0]);
    } else if (name == "wait") {
      if (args.size() != 1 || !parseNumber(args[0], c.seconds) || c.seconds < 0)
        return fail("wait needs a number of seconds (0 or more)");
      c.kind = ScriptCommand::Kind::Wait;
    } else if (name == "frames") {
      double n = 0;
      // The count is read as a double, so "1e3" means 1000 frames and "2.5" fails the floor test.
      // The upper bound keeps the cast to int below in range.
      if (args.size() != 1 || !parseNumber(args[0], n) || n < 1 || n != std::floor(n) || n > 1e9)
        return fail("frames needs a whole number of frames (1 or more)");
      c.kind = ScriptCommand::Kind::Frames;
      c.count = static_cast<int>(n);
    } else if (name == "clock") {
      if (args.size() != 1) return fail("clock needs a signed number of seconds, e.g. clock +3600");
      std::string_view v = args[0];
      double unit = 1;
      // "+2h" leaves "+2" with unit 3600, giving 7200 seconds; "-90m" gives -5400. A lone "h"
      // leaves nothing to parse and fails at the number check.
      switch (v.empty() ? '\0' : v.back()) {
        case 's': unit = 1; v.remove_suffix(1); break;
        case 'm': unit = 60; v.remove_suffix(1); break;
        case 'h': unit = 3600; v.remove_suffix(1); break;
        case 'd': unit = 86400; v.remove_suffix(1); break;
        default: break;
      }
      if (!parseNumber(v, c.seconds)) return fail("clock needs a signed number of seconds, e.g. clock +3600");
      c.seconds *= unit;
      // Checked with the unit applied: "+1e306d" is a fine number but no move of a clock.
      if (!(std::fabs(c.seconds) <= kMaxClockMove))
        return fail("clock moves at most " + std::to_string(static_cast<long long>(kMaxClockMove)) +
                    " seconds (the clock's whole range), not " + std::string(args[0]));
      c.kind = ScriptCommand::Kind::Clock;
    } else if (name == "pause" || name == "resume" || name == "quit") {
      if (!args.empty()) return fail(std::string(name) + " takes no argument");
      c.kind = name == "pause" ? ScriptCommand::Kind::Pause
               : name == "resume" ? ScriptCommand::Kind::Resume
                                  : ScriptCommand::Kind::Quit;
    } else if (name == "drag") {
      double v[5] = {};
      bool ok = args.size() == 5;
      // Stops at the first bad number, and never starts when the word count is wrong, so args is
      // not read past its end.
      for (std::size_t i = 0; ok && i < 5; ++i) ok = parseNumber(args[i], v[i]);
      if (!ok || v[4] < 0) return fail("drag needs X1 Y1 X2 Y2 SECONDS (seconds 0 or more)");
      c.kind = ScriptCommand::Kind::Drag;
      c.x = static_cast<float>(v[0]);
      c.y = static_cast<float>(v[1]);
      c.x2 = static_cast<float>(v[2]);
      c.y2 = static_cast<float>(v[3]);
      c.seconds = v[4];
    } else if (name == "type" || name == "expect") {
      // The rest of the line: typed text and paths may hold spaces.
      if (rest.empty()) return fail(name == "type" ? "type needs the text to type" : "expect needs an object path");
      c.kind = name == "type" ? ScriptCommand::Kind::Type : ScriptCommand::Kind::Expect;
      c.text = std::string(rest);
    } else if (name == "wait-scene") {
      // The default goes in first; parseNumber overwrites it when a second word is given.
      c.seconds = kWaitSceneTimeout;
      if (args.empty() || args.size() > 2 || (args.size() == 2 && (!parseNumber(args[1], c.seconds) || c.seconds <= 0)))
        return fail("wait-scene needs a scene name and may take a time-out in seconds (more than 0)");
      c.kind = ScriptCommand::Kind::WaitScene;
      c.text = std::string(args[0]);
    } else if (name == "wait-for" || name == "wait-gone") {
      // The path is a single word here, unlike for tap and expect, because a second word is read
      // as the time-out.
      c.seconds = kWaitSceneTimeout;
      if (args.empty() || args.size() > 2 || (args.size() == 2 && (!parseNumber(args[1], c.seconds) || c.seconds <= 0)))
        return fail(std::string(name) + " needs an object path and may take a time-out in seconds (more than 0)");
      c.kind = name == "wait-for" ? ScriptCommand::Kind::WaitFor : ScriptCommand::Kind::WaitGone;
      c.text = std::string(args[0]);
    } else if (name == "dump") {
      if (args.size() != 1) return fail("dump needs one file");
      c.kind = ScriptCommand::Kind::Dump;
      c.text = std::string(args[0]);
    } else {
      return fail("unknown command \"" + std::string(name) + "\"");
    }
    commands.push_back(std::move(c));
  }
  out = std::move(commands);
  return true;
}

// is_directory gets an error code, so a file that does not exist throws nothing and goes on to the
// "cannot be read" branch.
bool AppScript::load(const std::string& file, std::vector<ScriptCommand>& out, std::string& error) {
  // A folder opens as a stream that reads nothing, which would run as an empty script.
  if (std::error_code ec; std::filesystem::is_directory(file, ec)) {
    error = file + ": is a folder, not a script";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file + ": cannot be read";
    return false;
  }
  std::stringstream buf;
  buf << in.rdbuf();
  if (!parse(buf.str(), out, error)) {
    error = file + ":" + error.substr(5);  // "line N: ..." -> "FILE:N: ..."
    return false;
  }
  return true;
}

}  // namespace eng
