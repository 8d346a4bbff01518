/*
 * Splits a local calendar moment into six integers in the settings store and puts it back
 * together. Saving, loading and erasing build the same prefixed names, so a moment is found only
 * under the key it was saved with. Loading checks the fields against the calendar before returning
 * them.
 */
#include "world/DateSaver.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

namespace {

// Gregorian rule: 2000 and 2016 are leap years, 1900 is not.
bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysIn(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must be 1 to 12, since it indexes the table.
  return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

}  // namespace

void DateSaver::saveDate(const eng::LocalDateTime& t, std::string_view key) {
  const std::string k(key);
  eng::Prefs::SetInt(k + yearKey, t.year);
  eng::Prefs::SetInt(k + monthKey, t.month);
  eng::Prefs::SetInt(k + dayKey, t.day);
  eng::Prefs::SetInt(k + hourKey, t.hour);
  eng::Prefs::SetInt(k + minuteKey, t.minute);
  eng::Prefs::SetInt(k + secondKey, t.second);
}

eng::LocalDateTime DateSaver::loadDate(std::string_view key) {
  const std::string k(key);
  eng::LocalDateTime t;
  t.year = eng::Prefs::GetInt(k + yearKey, 2016);
  t.month = eng::Prefs::GetInt(k + monthKey, 1);
  t.day = eng::Prefs::GetInt(k + dayKey, 1);
  t.hour = eng::Prefs::GetInt(k + hourKey, 1);
  t.minute = eng::Prefs::GetInt(k + minuteKey, 1);
  t.second = eng::Prefs::GetInt(k + secondKey, 1);
  // Settings edited outside the game: keep the moment usable rather than failing on it.
  eng::LocalDateTime c = t;
  c.year = std::clamp(c.year, 1, 9999);
  c.month = std::clamp(c.month, 1, 12);
  // The day limit depends on year and month, so those two are clamped first: 2023-02-31 becomes
  // 2023-02-28.
  c.day = std::clamp(c.day, 1, daysIn(c.year, c.month));
  c.hour = std::clamp(c.hour, 0, 23);
  c.minute = std::clamp(c.minute, 0, 59);
  c.second = std::clamp(c.second, 0, 59);
  // Missing settings load defaults that are already in range, so an empty store does not trigger
  // the warning.
  if (!(c == t))
    eng::Log::warning("DateSaver: stored moment \"" + k + "\" is not a calendar moment; brought into range");
  return c;
}

void DateSaver::eraseDate(std::string_view key) {
  const std::string k(key);
  for (const std::string* s : {&yearKey, &monthKey, &dayKey, &hourKey, &minuteKey, &secondKey})
    eng::Prefs::DeleteKey(k + *s);
}
