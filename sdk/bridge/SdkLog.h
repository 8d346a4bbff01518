#pragma once
// The log sink of the SDK code and of the framework's log helpers. Every line starts with
// "UBridge:"; a line that is not forced is dropped unless SDK logging (SdkTest::NeedLog) is on.
#include <any>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"

class SdkLog {
 public:
  static inline const std::string LogTag = "UBridge:";

  // Information line. A first argument of type bool is the force flag.
  template <class... P> static void Log(const P&... parts) { write(eng::LogLevel::Info, false, makeMsg(parts...)); }
  template <class... P> static void Log(bool isForceLog, const P&... parts) {
    write(eng::LogLevel::Info, isForceLog, makeMsg(parts...));
  }
  template <class... P> static void LogWarning(const P&... parts) {
    write(eng::LogLevel::Warning, false, makeMsg(parts...));
  }
  template <class... P> static void LogWarning(bool isForceLog, const P&... parts) {
    write(eng::LogLevel::Warning, isForceLog, makeMsg(parts...));
  }
  template <class... P> static void LogError(const P&... parts) { write(eng::LogLevel::Error, false, makeMsg(parts...)); }
  template <class... P> static void LogError(bool isForceLog, const P&... parts) {
    write(eng::LogLevel::Error, isForceLog, makeMsg(parts...));
  }

  // "UBridge:" and the text of each part, with no separator. A missing part adds nothing;
  // flags are "True"/"False".
  template <class... P> static std::string makeMsg(const P&... parts) {
    std::string out = LogTag;
    (append(out, parts), ...);
    return out;
  }

  // The text form of one part, as the log lines print it.
  static void append(std::string& out, std::string_view s) { out += s; }
  static void append(std::string& out, const std::string& s) { out += s; }
  static void append(std::string& out, const char* s) {
    if (s) out += s;
  }
  static void append(std::string& out, std::nullptr_t) { (void)out; }
  static void append(std::string& out, bool b) { out += b ? "True" : "False"; }
  static void append(std::string& out, const std::any& a);
  template <class T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, int> = 0>
  static void append(std::string& out, T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
  }
  template <class T> static void append(std::string& out, const std::optional<T>& v) {
    if (v) append(out, *v);
  }

 private:
  static void write(eng::LogLevel level, bool isForceLog, const std::string& text);
};
