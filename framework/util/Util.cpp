#include "framework/util/Util.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/util/DemangledName.h"

namespace {

Util::LogSink& logSink() {
  static Util::LogSink sink;
  return sink;
}

Util::MoneyFormatter& moneyFormatter() {
  static Util::MoneyFormatter formatter;
  return formatter;
}

[[maybe_unused]] const bool g_resetRegistered = [] {
  eng::Engine::addResetHook([] { Util::Reset(); });
  return true;
}();

// printf-style fixed-point text; it follows the C library's number locale, as GetDotChar does.
std::string fixed(double value, int decimals) {
  const int n = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  if (n <= 0) return "0";
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
  text.resize(static_cast<std::size_t>(n));
  return text;
}

// Drops trailing zeros after the decimal separator, then a bare separator ("1.50" -> "1.5").
std::string trimZeros(std::string text, char dot) {
  if (text.find(dot) == std::string::npos) return text;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == dot) text.pop_back();
  return text;
}

// Thousands grouped with ","; the sign stays in front.
std::string grouped(std::int64_t v) {
  const bool negative = v < 0;
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  std::string digits = std::to_string(magnitude);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return negative ? "-" + text : text;
}

std::string two(std::int64_t v) { return v <= 9 && v >= 0 ? "0" + std::to_string(v) : std::to_string(v); }

std::string dateText(const eng::LocalDateTime& t, const char* pattern) {
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern, t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

const eng::GameObject* findByTag(const eng::GameObject& obj, std::string_view tag) {
  if (!obj.activeInHierarchy()) return nullptr;
  if (obj.tag == tag) return &obj;
  for (const auto& child : obj.children())
    if (const eng::GameObject* found = findByTag(*child, tag)) return found;
  return nullptr;
}

}  // namespace

// --- log -----------------------------------------------------------------------------------------

void Util::SetLogSink(LogSink sink) { logSink() = std::move(sink); }

void Util::sink(eng::LogLevel level, const std::string& text) {
  if (const LogSink& installed = logSink()) {
    installed(level, text);
    return;
  }
  eng::Log::write(level, text);
}

std::string Util::ToLogMessage(std::string_view tag, const std::vector<std::any>& values) {
  std::string text(tag);
  text += "->";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) text += ", ";
    text += AnyText(values[i]);
  }
  return text;
}

std::string Util::PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3 / 2);
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

bool Util::IsIOS() { return eng::Platform::current() == eng::Platform::IPhone; }
bool Util::IsAndroid() { return eng::Platform::current() == eng::Platform::Android; }

void Util::HideMeshRenderByTag(std::string_view tag) {
  const eng::GameObject* found = nullptr;
  if (eng::Engine::exists()) {
    eng::Engine& engine = eng::Engine::current();
    for (eng::Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
      for (const auto& root : scene->roots())
        if ((found = findByTag(*root, tag))) break;
      if (found) break;
    }
  }
  if (!found) {
    eng::Log::info("HideMeshRenderByTag, not found tag:" + std::string(tag));
    return;
  }
  // The sprite renderer is this engine's renderer of world objects.
  if (auto* renderer = found->getComponent<eng::SpriteRenderer>()) renderer->setEnabled(false);
}

std::string Util::FloatText(double value, bool isFloat) {
  char buf[64];
  std::to_chars_result r = isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value))
                                   : std::to_chars(buf, buf + sizeof buf, value);
  std::string text(buf, r.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

std::string Util::AnyText(const std::any& value) {
  if (!value.has_value()) return "null";
  const std::type_info& t = value.type();
  if (t == typeid(std::string)) return std::any_cast<const std::string&>(value);
  if (t == typeid(const char*)) return ValueText(std::any_cast<const char*>(value));
  if (t == typeid(std::string_view)) return std::string(std::any_cast<std::string_view>(value));
  if (t == typeid(bool)) return ValueText(std::any_cast<bool>(value));
  if (t == typeid(char)) return ValueText(std::any_cast<char>(value));
  if (t == typeid(int)) return ValueText(std::any_cast<int>(value));
  if (t == typeid(unsigned)) return ValueText(std::any_cast<unsigned>(value));
  if (t == typeid(long)) return ValueText(std::any_cast<long>(value));
  if (t == typeid(unsigned long)) return ValueText(std::any_cast<unsigned long>(value));
  if (t == typeid(long long)) return ValueText(std::any_cast<long long>(value));
  if (t == typeid(unsigned long long)) return ValueText(std::any_cast<unsigned long long>(value));
  if (t == typeid(short)) return ValueText(std::any_cast<short>(value));
  if (t == typeid(float)) return ValueText(std::any_cast<float>(value));
  if (t == typeid(double)) return ValueText(std::any_cast<double>(value));
  if (t == typeid(std::nullptr_t)) return "null";
  return TypeName(t);
}

std::string Util::TypeName(const std::type_info& type) {
  if (type == typeid(int)) return "Int32";
  if (type == typeid(unsigned)) return "UInt32";
  if (type == typeid(std::int64_t) || type == typeid(long long)) return "Int64";
  if (type == typeid(std::uint64_t) || type == typeid(unsigned long long)) return "UInt64";
  if (type == typeid(short)) return "Int16";
  if (type == typeid(float)) return "Single";
  if (type == typeid(double)) return "Double";
  if (type == typeid(bool)) return "Boolean";
  if (type == typeid(char)) return "Char";
  if (type == typeid(std::string) || type == typeid(const char*) || type == typeid(std::string_view))
    return "String";
  return DemangledName(type);
}

void Util::Reset() {
  IsLog = true;
  IsTestMode = false;
  s_isCheckDotChar = false;
  s_dotChar = '.';
  logSink() = nullptr;
  moneyFormatter() = nullptr;
}

// --- time ----------------------------------------------------------------------------------------

std::int64_t Util::localTimeStamp() {
  return eng::saturatingCast<std::int64_t>(std::floor(eng::DeviceClock::nowUtc()));
}

std::int64_t Util::localTimeStampMill() {
  return eng::DeviceClock::nowUtcMillis();
}

std::int64_t Util::DateToTimeStamp(const eng::LocalDateTime& localDate) {
  return eng::DeviceClock::fromLocal(localDate);
}

std::int64_t Util::DateToTimeStamp(std::chrono::system_clock::time_point date) {
  return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

std::int64_t Util::DateToTimeStampMill(const eng::LocalDateTime& localDate) {
  return eng::DeviceClock::fromLocal(localDate) * 1000;
}

std::int64_t Util::DateToTimeStampMill(std::chrono::system_clock::time_point date) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

eng::LocalDateTime Util::TimeStampToDate(std::int64_t secondTick) {
  // toLocal re-reads the time zone (tzset) on every call.
  return eng::DeviceClock::toLocal(secondTick);
}

std::string Util::ConvertTimestampToDateTime(std::int64_t timestamp) {
  return dateText(eng::DeviceClock::toUtc(timestamp), "%04d/%02d/%02d %02d:%02d:%02d");
}

std::string Util::TimeStampFormat(std::int64_t timeStamp) {
  return dateText(TimeStampToDate(timeStamp), "%04d-%02d-%02d %02d:%02d:%02d");
}

std::string Util::TimeStampFormatDate(std::int64_t timeStamp) {
  const eng::LocalDateTime t = TimeStampToDate(timeStamp);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
  return buf;
}

std::string Util::TimeLogStr(std::int64_t timeSecond) {
  if (timeSecond == 0) return "0";
  return dateText(TimeStampToDate(timeSecond), "%04d/%02d/%02d/%02d:%02d:%02d");
}

std::string Util::FormatSeconds(std::int64_t s, int maxCount) {
  const std::int64_t days = s / 86400, hours = (s % 86400) / 3600, minutes = (s % 3600) / 60,
                     secs = s % 60;
  std::string text;
  int n = 0;
  auto part = [&](std::int64_t value, int unit) {
    text += std::to_string(value) + s_timeFormatStrList[unit] + " ";
    ++n;
  };
  if (maxCount > 0 && s >= 86400) part(days, 0);
  if (n < maxCount && (hours > 0 || days > 0)) part(hours, 1);
  if (n < maxCount && (minutes > 0 || hours > 0)) part(minutes, 2);
  if (n < maxCount && (secs > 0 || minutes > 0)) return text + std::to_string(secs) + s_timeFormatStrList[3];
  if (n > 0 || secs > 0) return text;
  return "0s";
}

std::string Util::FormatSecondsWithDay(std::int64_t s) {
  std::string text;
  if (s > 86399) text = std::to_string(s / 86400) + "D ";
  const std::int64_t r = s % 86400;
  return text + two(r / 3600) + ":" + two((r % 3600) / 60) + ":" + two(r % 60);
}

void Util::FormatSeconds(std::int64_t s, std::string& hourStr, std::string& minStr, std::string& secStr) {
  const std::int64_t hour = s / 3600;
  hourStr = s <= 35999 ? "0" + std::to_string(hour) : std::to_string(hour);
  minStr = two((s % 3600) / 60);
  secStr = two(s % 60);
}

void Util::FormatSeconds(std::int64_t s, std::string& minStr, std::string& secStr) {
  const std::int64_t minute = s / 60;
  minStr = s < 600 ? "0" + std::to_string(minute) : std::to_string(minute);
  secStr = two(s % 60);
}

// --- numbers -------------------------------------------------------------------------------------

char Util::GetDotChar() {
  if (!s_isCheckDotChar) {
    s_isCheckDotChar = true;
    s_dotChar = fixed(3.1415, 2).find(',') != std::string::npos ? ',' : '.';
  }
  return s_dotChar;
}

std::string Util::NumberToString(double value, int keepCount, bool isTrimZero) {
  const char dot = GetDotChar();
  if (keepCount == 0) return fixed(std::trunc(value) + 0.1, 0);
  if (keepCount >= 1 && keepCount <= 4) {
    static constexpr double kPowers[] = {1, 10, 100, 1000, 10000};
    const double p = kPowers[keepCount];
    // trunc in double, not a cast to a 64-bit integer: the same cut, without overflow for huge values.
    const double v = std::trunc(value * p) * (1 / p) + 1 / (10 * p);
    const std::string text = fixed(v, keepCount);
    return isTrimZero ? trimZeros(text, dot) : text;
  }
  const double p = std::pow(10.0, keepCount);
  const double v = std::floor(p * value) / p + 0.1 / p;
  if (keepCount < 0) return FloatText(v, false);  // no pattern for a negative count: default text
  const std::string text = fixed(v, keepCount);
  return isTrimZero ? trimZeros(text, dot) : text;
}

std::string Util::ToThousandsString(std::int64_t v) { return v <= 0 ? "0" : grouped(v); }

std::string Util::ToThousandAtomString(std::int64_t atomValue, int keepCount) {
  if (atomValue == 0) return "0";
  if (atomValue >= -9999 && atomValue <= 9999)
    return NumberToString(static_cast<double>(atomValue) * 0.0001, keepCount, true);
  const std::int64_t whole = atomValue / 10000;
  std::string text = grouped(whole);
  const std::int64_t rest = atomValue - whole * 10000;
  if (rest == 0) return text;
  const std::string f = NumberToString(static_cast<double>(rest) * 0.0001, keepCount, true);
  const std::size_t dot = f.find('.');
  return dot == std::string::npos ? text : text + f.substr(dot);
}

std::string Util::ToThousandString(double v) {
  const double atoms = v * 10000;
  // Beyond the 64-bit range the value is clamped instead of overflowing.
  constexpr double kLimit = 9.2e18;
  const std::int64_t clamped = atoms >= kLimit    ? std::numeric_limits<std::int64_t>::max()
                               : atoms <= -kLimit ? std::numeric_limits<std::int64_t>::min()
                               : std::isnan(atoms) ? 0
                                                   : static_cast<std::int64_t>(atoms);
  return ToThousandAtomString(clamped, 3);
}

std::string Util::ToKMBTUnitString(std::int64_t v) { return ToKMBTUnitString(std::to_string(v)); }

std::string Util::ToKMBTUnitString(std::string_view numberStr) {
  const std::size_t L = numberStr.size();
  if (L < 4) return std::string(numberStr);
  if (L / 3 >= 5) return std::string(numberStr.substr(0, L - 12)) + "t";
  const char u = UnitList[L / 3];
  const char d = GetDotChar();
  const std::string_view c = numberStr;
  switch (L % 3) {
    case 1: return std::string{c[0], d, c[1], c[2], u};
    case 2: return std::string{c[0], c[1], d, c[2], u};
    default: return std::string{c[0], c[1], c[2], UnitList[L / 3 - 1]};
  }
}

std::optional<std::int64_t> Util::KMBTStringToLong(std::string_view str) {
  if (str.empty()) return 0;
  const char last = str.back();
  for (int i = 1; i <= 4; ++i) {
    if (last != UnitList[i]) continue;
    auto fail = [&](std::string_view why) -> std::optional<std::int64_t> {
      eng::Log::error("format failed：" + std::string(str) + ", " + std::string(why));
      return std::nullopt;
    };
    const char* kFormat = "Input string was not in a correct format.";
    const char* kOverflow = "Value was either too large or too small for an Int64.";
    std::string_view rest = str.substr(0, str.size() - 1);
    auto space = [](char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); };
    while (!rest.empty() && space(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && space(rest.back())) rest.remove_suffix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
      negative = rest.front() == '-';
      rest.remove_prefix(1);
    }
    if (rest.empty()) return fail(kFormat);
    // Accumulated as a negative number so that the most negative value parses too.
    std::int64_t value = 0;
    for (char ch : rest) {
      if (ch < '0' || ch > '9') return fail(kFormat);
      const int digit = ch - '0';
      if (value < (std::numeric_limits<std::int64_t>::min() + digit) / 10) return fail(kOverflow);
      value = value * 10 - digit;
    }
    if (!negative) {
      if (value == std::numeric_limits<std::int64_t>::min()) return fail(kOverflow);
      value = -value;
    }
    for (int k = 0; k < i; ++k) {
      if (value > std::numeric_limits<std::int64_t>::max() / 1000 ||
          value < std::numeric_limits<std::int64_t>::min() / 1000)
        return fail(kOverflow);
      value *= 1000;
    }
    return value;
  }
  return 0;
}

std::string Util::ToUsdStrAuto(std::int64_t value) {
  return trimZeros(fixed(static_cast<double>(value / 10) * 0.001, 3), GetDotChar());
}

void Util::SetMoneyFormatter(MoneyFormatter formatter) { moneyFormatter() = std::move(formatter); }

std::string Util::CurrencyToRateMoneyString(double value, int keepCount) {
  return CurrencyToRateMoneyString(value, keepCount, true);
}

std::string Util::CurrencyToRateMoneyString(double value, int /*keepCount*/, bool trim) {
  if (const MoneyFormatter& formatter = moneyFormatter()) return formatter(value, trim);
  eng::Log::warning("Util.CurrencyToRateMoneyString: no currency is installed; the amount is written plainly");
  return NumberToString(value, 2, trim);
}

// --- lists ---------------------------------------------------------------------------------------

bool Util::HasArrayKey(const std::vector<int>& arr, int cashIndex) {
  for (int v : arr)
    if (v == cashIndex) return true;
  return false;
}

bool Util::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}
