/*
 * Keeps the frame counters and a wall clock that reads as a base plus an offset, held within the
 * clock's range. The base is the system clock in real mode and g_virtualNow in virtual mode.
 * Moving the clock changes only the offset, while frames change only the virtual base, so the two
 * never overwrite each other. Choosing either mode drops the offset.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Math.h"

namespace eng {
namespace {
bool g_virtual = false;
double g_virtualNow = 0;
double g_offset = 0;

double clampUtc(double t) { return std::clamp(t, DeviceClock::kEarliestUtc, DeviceClock::kLatestUtc); }

// Calendar conversions take only seconds the clock can show.
std::time_t toTimeT(std::int64_t unixSeconds) {
  return static_cast<std::time_t>(std::clamp<std::int64_t>(unixSeconds, static_cast<std::int64_t>(DeviceClock::kEarliestUtc),
                                                           static_cast<std::int64_t>(DeviceClock::kLatestUtc)));
}

double systemNow() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// std::tm counts years from 1900 and months from 0, so March 2024 is held as 124 and 2; toTm
// undoes the same shifts.
LocalDateTime fromTm(const std::tm& t) {
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::tm toTm(const LocalDateTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  // A negative value lets mktime work out whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  return tm;
}
}  // namespace

void Time::beginFrame(float unscaledDelta, double realtime) {
  delta_ = unscaledDelta;
  // Uses the scale in force when the frame begins: 0.02 s at scale 0.5 adds 0.01. A scale set
  // during a frame reaches time_ only with the next one.
  time_ += static_cast<double>(unscaledDelta) * scale_;
  unscaledTime_ += unscaledDelta;
  realtime_ = realtime;
  ++frames_;
}

void Time::reset() {
  delta_ = 0;
  scale_ = 1;
  time_ = unscaledTime_ = realtime_ = 0;
  frames_ = 0;
}

double DeviceClock::nowUtc() { return clampUtc((g_virtual ? g_virtualNow : systemNow()) + g_offset); }
// Rounds down rather than towards zero, so times before 1970 fall in the right unit: -0.5 ms
// becomes -1, not 0.
std::int64_t DeviceClock::nowUtcMillis() { return saturatingCast<std::int64_t>(std::floor(nowUtc() * 1000.0)); }

LocalDateTime DeviceClock::localNow() { return toLocal(saturatingCast<std::int64_t>(std::floor(nowUtc()))); }

LocalDateTime DeviceClock::toLocal(std::int64_t unixSeconds) {
  std::time_t t = toTimeT(unixSeconds);
  std::tm tm{};
  // localtime_r need not look at TZ itself, so this picks up a zone changed while the program
  // runs.
  tzset();
  localtime_r(&t, &tm);
  return fromTm(tm);
}

LocalDateTime DeviceClock::toUtc(std::int64_t unixSeconds) {
  std::time_t t = toTimeT(unixSeconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return fromTm(tm);
}

std::int64_t DeviceClock::fromLocal(const LocalDateTime& t) {
  std::tm tm = toTm(t);
  tzset();
  // mktime normalises fields that are out of range, so 32 January counts as 1 February.
  return static_cast<std::int64_t>(std::mktime(&tm));
}

std::int64_t DeviceClock::fromUtc(const LocalDateTime& t) {
  std::tm tm = toTm(t);
  tm.tm_isdst = 0;
  return static_cast<std::int64_t>(timegm(&tm));
}

void DeviceClock::useVirtual(double startUtc) {
  g_virtual = true;
  // A start that is not finite becomes 0, the Unix epoch, since clamping would let a NaN through.
  g_virtualNow = std::isfinite(startUtc) ? clampUtc(startUtc) : 0;
  g_offset = 0;
}

void DeviceClock::useReal() {
  g_virtual = false;
  g_offset = 0;
}

bool DeviceClock::isVirtual() { return g_virtual; }
void DeviceClock::advance(double seconds) {
  if (!std::isfinite(seconds)) return;
  // Moves past the clock's ends stop there, so a later move back starts from the end.
  const double base = g_virtual ? g_virtualNow : systemNow();
  // With the clock 10 s before its end, a move of 60 s adds only 10 to the offset, and a move of
  // -5 then reads 5 s before the end.
  g_offset = clampUtc(base + g_offset + seconds) - base;
}
void DeviceClock::set(double utc) {
  // Expressed as a move from the present reading, so the base stays untouched and time runs on
  // from utc in either mode.
  if (std::isfinite(utc)) advance(clampUtc(utc) - nowUtc());
}
void DeviceClock::reset() { useReal(); }

void DeviceClock::onFrame(float unscaledDelta) {
  if (g_virtual) g_virtualNow = clampUtc(g_virtualNow + unscaledDelta);
}

}  // namespace eng
