/*
 * Checks the conversions between Unix seconds and calendar dates, the reading of the current time
 * and the texts for durations. The time zone and the device clock belong to the whole process, so
 * the tests that change them run on a fixture that puts both back after each test. The duration
 * tests at the end depend on neither and use no fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/util/Util.h"

namespace {

// Runs each test under chosen time zones and puts the process's zone back afterwards.
class UtilTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied, because a later setenv may invalidate the pointer from getenv. saved_ stays empty
    // when TZ was not set, which tells TearDown to unset it rather than set it to an empty text.
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  void TearDown() override {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    // Makes the C library read TZ again; without it local conversions could go on using the test's
    // last zone.
    tzset();
    eng::DeviceClock::reset();
  }
  static void zone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }
  std::optional<std::string> saved_;
};

TEST_F(UtilTimeTest, UtcTextIsTheSameInEveryTimeZone) {
  for (const char* tz : {"UTC0", "JST-9", "EST5EDT", "Asia/Kolkata", "America/Los_Angeles"}) {
    zone(tz);
    EXPECT_EQ(Util::ConvertTimestampToDateTime(0), "1970/01/01 00:00:00") << tz;
    // 1767225600 is midnight at the start of 2026 in UTC, and 3723 is 3600 + 120 + 3 seconds, so
    // 01:02:03.
    EXPECT_EQ(Util::ConvertTimestampToDateTime(1767225600 + 3723), "2026/01/01 01:02:03") << tz;
  }
}

TEST_F(UtilTimeTest, LocalDatesFollowTheTimeZone) {
  struct Case {
    const char* tz;
    const char* format;
    const char* date;
    const char* log;
  };
  // The offset in such a zone text counts westwards: JST-9 is nine hours ahead of UTC and EST5
  // five behind, so second 0 still falls on the last day of 1969 there.
  const std::vector<Case> cases = {
      {"UTC0", "1970-01-01 00:00:00", "1970-01-01", "1970/01/01/00:00:01"},
      {"JST-9", "1970-01-01 09:00:00", "1970-01-01", "1970/01/01/09:00:01"},
      {"EST5", "1969-12-31 19:00:00", "1969-12-31", "1969/12/31/19:00:01"},
  };
  for (const Case& c : cases) {
    zone(c.tz);
    EXPECT_EQ(Util::TimeStampFormat(0), c.format) << c.tz;
    EXPECT_EQ(Util::TimeStampFormatDate(0), c.date) << c.tz;
    EXPECT_EQ(Util::TimeLogStr(1), c.log) << c.tz;
    // Zero gives a bare 0 instead of a date, which is why the log text above is taken at second 1.
    EXPECT_EQ(Util::TimeLogStr(0), "0");
  }
}

TEST_F(UtilTimeTest, LocalDateAndTimeStampRoundTrip) {
  for (const char* tz : {"UTC0", "JST-9", "America/New_York"}) {
    zone(tz);
    // The last moment is in July 2025, when New York keeps summer time, so the way back must find
    // the offset that held on that date and not a fixed one.
    for (std::int64_t t : {std::int64_t{0}, std::int64_t{1767225600}, std::int64_t{1751328000 + 12345}}) {
      const eng::LocalDateTime local = Util::TimeStampToDate(t);
      EXPECT_EQ(Util::DateToTimeStamp(local), t) << tz << " " << t;
      EXPECT_EQ(Util::DateToTimeStampMill(local), t * 1000) << tz << " " << t;
    }
  }
  zone("JST-9");
  EXPECT_EQ(Util::TimeStampToDate(0), (eng::LocalDateTime{1970, 1, 1, 9, 0, 0}));
}

TEST_F(UtilTimeTest, StampsOfAnInstantTruncateToWholeUnits) {
  using namespace std::chrono;
  // The 750 milliseconds would round up to the next second; the expected whole seconds show that
  // they are cut.
  const system_clock::time_point t{milliseconds(1767225600750)};
  EXPECT_EQ(Util::DateToTimeStamp(t), 1767225600);
  EXPECT_EQ(Util::DateToTimeStampMill(t), 1767225600750);
}

TEST_F(UtilTimeTest, NowComesFromTheDeviceClock) {
  // A fraction of .75 is exact in a double, so the milliseconds can be compared for equality.
  eng::DeviceClock::useVirtual(1767225600.75);
  EXPECT_EQ(Util::localTimeStamp(), 1767225600);
  EXPECT_EQ(Util::localTimeStampMill(), 1767225600750);
  eng::DeviceClock::advance(86400);
  EXPECT_EQ(Util::localTimeStamp(), 1767225600 + 86400);
}

TEST(UtilDurationTest, PartsUpToACount) {
  struct Case {
    std::int64_t seconds;
    int maxCount;
    const char* expected;
  };
  // The count limits the parts, largest first: 90061 is 1d 1h 1m 1s, and with 2 only 1d 1h is
  // left. When nothing remains after a part, one zero part follows and the text ends (86400 gives
  // 1d 0h). Parts other than seconds carry a space behind them, even at the end. Zero seconds give
  // 0s even with a count of 0.
  const std::vector<Case> cases = {
      {90061, 4, "1d 1h 1m 1s"}, {3600, 4, "1h 0m "}, {0, 4, "0s"},     {59, 4, "59s"},
      {90061, 2, "1d 1h "},      {86400, 4, "1d 0h "}, {5, 0, ""},      {61, 1, "1m "},
      {3661, 4, "1h 1m 1s"},     {60, 4, "1m 0s"},     {0, 0, "0s"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Util::FormatSeconds(c.seconds, c.maxCount), c.expected) << c.seconds << "/" << c.maxCount;
}

TEST(UtilDurationTest, ClockTexts) {
  struct Case {
    std::int64_t seconds;
    const char* withDay;
    const char* h;
    const char* m;
    const char* s;
    const char* totalMin;
  };
  // 93784 is 86400 + 7200 + 180 + 4. The day text splits the day off, the three-part form counts
  // on to 26 hours, and the two-part form puts everything above the seconds into 1563 minutes. Two
  // digits are the least width, not a limit.
  const std::vector<Case> cases = {
      {86400, "1D 00:00:00", "24", "00", "00", "1440"},
      {93784, "1D 02:03:04", "26", "03", "04", "1563"},
      {9, "00:00:09", "00", "00", "09", "00"},
      {86399, "23:59:59", "23", "59", "59", "1439"},
      {3725, "01:02:05", "01", "02", "05", "62"},
      {599, "00:09:59", "00", "09", "59", "09"},
      {600, "00:10:00", "00", "10", "00", "10"},
      {36000, "10:00:00", "10", "00", "00", "600"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Util::FormatSecondsWithDay(c.seconds), c.withDay) << c.seconds;
    std::string h, m, s;
    Util::FormatSeconds(c.seconds, h, m, s);
    EXPECT_EQ(h + "|" + m + "|" + s, std::string(c.h) + "|" + c.m + "|" + c.s) << c.seconds;
    std::string mm, ss;
    // The number of output strings picks the overload: with two there is no place for hours, so
    // the minutes hold the total.
    Util::FormatSeconds(c.seconds, mm, ss);
    EXPECT_EQ(mm, c.totalMin) << c.seconds;
    EXPECT_EQ(ss, c.s) << c.seconds;
  }
}

}  // namespace
