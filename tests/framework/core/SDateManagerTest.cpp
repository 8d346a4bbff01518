// The game clock: request back-off, accepted and ignored answers, the stored record, the second
// tick, and the day change at local midnight in zones west and east of UTC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "framework/core/SDataManager.h"
#include "framework/core/SDateManager.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr std::int64_t kJan1 = 1'767'225'600;  // 2026-01-01 00:00:00 UTC

// Sets TZ for the test's lifetime.
class ScopedTz {
 public:
  explicit ScopedTz(const char* zone) {
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    // The C library keeps its own zone state, and tzset makes it read the changed variable. The
    // destructor needs the same call after restoring.
    tzset();
  }
  ~ScopedTz() {
    // An unset TZ and an empty one mean different things to the C library, so the optional keeps
    // them apart.
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

class SDateManagerTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    clock().CheckInit();
    // The source answers inside the request call itself. It reads the answer member at that
    // moment, so a test can change what the next request receives; the initial 0 counts as no
    // time.
    clock().AddRequestServerTimeImpl(this, [this] {
      requestTicks.push_back(tick);
      clock().OnTimeResponse(answer);
    });
    // This only arms the schedule: the first recorded request comes at tick 1, not at tick 0.
    clock().SendGetTimeRequest();
  }
  static SDateManager& clock() { return SDateManager::instance(); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) {
      // Counted before the clock runs, so a request made during this tick is recorded under its
      // number.
      ++tick;
      clock().OnSecondTick();
    }
  }
  std::int64_t answer = 0;  // what the time source answers
  int tick = 0;
  std::vector<int> requestTicks;
};

TEST_F(SDateManagerTest, WithoutTimeRequestsBackOffUpToOneMinute) {
  ticks(600);
  std::vector<int> gaps;
  // The first gap is measured from tick 0, the later ones from the request before.
  for (std::size_t i = 0; i < requestTicks.size(); ++i) gaps.push_back(requestTicks[i] - (i ? requestTicks[i - 1] : 0));
  // After the first request, each gap is the interval for the number of requests already made: one
  // request waits 1 tick, two wait 2, fourteen wait 59, then 60 from there on. The eighteen gaps
  // add up to 493 ticks, so 600 ticks leave room for one more, hence the GE check.
  const std::vector<int> expected = {1, 1, 2, 3, 5, 8, 11, 15, 20, 25, 31, 37, 44, 51, 59, 60, 60, 60};
  ASSERT_GE(gaps.size(), expected.size());
  EXPECT_EQ(std::vector<int>(gaps.begin(), gaps.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(clock().curTime(), 0);
  EXPECT_FALSE(SDateManager::requestTimeOk());
}

TEST_F(SDateManagerTest, IntervalTableMatchesTheSchedule) {
  const std::pair<int, float> table[] = {{0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 5},   {5, 8},
                                         {6, 11},  {7, 15},  {8, 20},  {9, 25},  {10, 31}, {11, 37},
                                         {12, 44}, {13, 51}, {14, 59}, {15, 60}, {40, 60}};
  // The count is printed on failure because all rows share this one line. The row for 40 shows the
  // ceiling of 60 holds well past 15.
  for (auto [count, interval] : table) EXPECT_EQ(SDateManager::CalcRequestTimeInterval(count), interval) << count;
}

TEST_F(SDateManagerTest, FirstAnswerAfterThreeFailuresMovesToTheLongSchedule) {
  ticks(4);  // requests at ticks 1, 2, 4: all unanswered
  ASSERT_EQ(clock().requestCount(), 3);
  answer = kJan1;
  // Three requests have been made, so the fourth waits 3 ticks after tick 4. Sending it raises the
  // count to 4 and its accepted answer adds 10, giving 14, whose interval is 59.
  ticks(3);  // the fourth request (tick 7) is answered
  EXPECT_EQ(clock().requestCount(), 14);
  EXPECT_EQ(clock().requestInterval(), 59);
  EXPECT_EQ(clock().curTime(), kJan1);
  EXPECT_TRUE(SDateManager::requestTimeOk());
  const std::size_t before = requestTicks.size();
  // One tick short of the interval nothing is sent; the tick after it sends the next request.
  ticks(58);
  EXPECT_EQ(requestTicks.size(), before);
  ticks(1);
  EXPECT_EQ(requestTicks.size(), before + 1);
}

TEST_F(SDateManagerTest, AnswersBeforeTheMinimumOrGoingBackAreIgnored) {
  clock().OnTimeResponse(kJan1);
  ASSERT_EQ(clock().curTime(), kJan1);
  struct Case {
    std::int64_t answer;
    std::int64_t expected;
  };
  // The rows run in sequence on one clock, so each expected value depends on the rows before it.
  // The last row moves the time to kJan1 + 5, and a row added after it would start from there.
  const Case cases[] = {
      {0, kJan1},                         // no time
      {SDateManager::kMinValidTime - 1, kJan1},  // before 2019-04-12
      {kJan1 - 1, kJan1},                 // backwards
      {kJan1, kJan1},                     // the same time is fine
      {kJan1 + 5, kJan1 + 5},
  };
  for (const Case& c : cases) {
    clock().OnTimeResponse(c.answer);
    EXPECT_EQ(clock().curTime(), c.expected) << c.answer;
  }
}

TEST_F(SDateManagerTest, RecordIsSavedAtOnceThenEverySecondAndRoundTrips) {
  clock().OnTimeResponse(kJan1);
  SDateManager::GameTimeData stored;
  ASSERT_TRUE(SDateManager::DecodeRecord(eng::Prefs::GetString(SDateManager::SaveKey), stored));
  EXPECT_EQ(stored.time, kJan1);
  EXPECT_TRUE(SDataManager::needFlushData());

  // Each tick adds one second to both time and playTime and rewrites the record, while createTime
  // stays as it was.
  ticks(3);
  ASSERT_TRUE(SDateManager::DecodeRecord(eng::Prefs::GetString(SDateManager::SaveKey), stored));
  EXPECT_EQ(stored.time, kJan1 + 3);
  EXPECT_EQ(stored.playTime, 3);
  EXPECT_EQ(stored.createTime, clock().data().createTime);
  EXPECT_NE(stored.createTime, 0);

  // The same text read back, and what the next start of the clock loads.
  const std::string text = SDateManager::EncodeRecord({1'700'000'000, 1'600'000'000, 42, 7});
  SDateManager::GameTimeData back;
  ASSERT_TRUE(SDateManager::DecodeRecord(text, back));
  EXPECT_EQ(back.time, 1'700'000'000);
  EXPECT_EQ(back.createTime, 1'600'000'000);
  EXPECT_EQ(back.playTime, 42);
  EXPECT_EQ(back.loginTime, 7);
  EXPECT_EQ(SDateManager::EncodeRecord({1555100000, 0, 0, 0}), "MTU1NTEwMDAwMCwwLDAsMA==");
  // A record whose padding was cut off reads the same.
  SDateManager::GameTimeData unpadded;
  ASSERT_TRUE(SDateManager::DecodeRecord("MTcwMDAwMDAwMCwxNjAwMDAwMDAwLDQyLDc", unpadded));
  EXPECT_EQ(unpadded.createTime, 1'600'000'000);
  EXPECT_EQ(unpadded.loginTime, 7);
}

TEST_F(SDateManagerTest, StoredRecordLoadsAtStartAndABadOneFallsBackToDefaults) {
  // The singleton belongs to the engine, so a new engine gives a clock that has not loaded
  // anything. The record has to be stored before CheckInit, which is where it is read.
  engine.reset();
  engine = std::make_unique<eng::Engine>();
  eng::Prefs::SetString(SDateManager::SaveKey, SDateManager::EncodeRecord({1'700'000'000, 1'600'000'000, 42, 7}));
  SDateManager::instance().CheckInit();
  EXPECT_EQ(SDateManager::instance().data().playTime, 42);
  EXPECT_EQ(SDateManager::instance().data().createTime, 1'600'000'000);
  // The next day change is worked out from the loaded time, before any answer has arrived.
  EXPECT_GT(SDateManager::instance().nextNewDay(), 1'700'000'000);

  // Damaged texts: cut Base64, fields that are not integers, too few fields.
  for (const std::string& bad : {SDateManager::EncodeRecord({1'700'000'000, 1, 2, 3}).substr(0, 6) + "!!",
                                std::string("YSxiLGMsZA=="), std::string("MTcwMDAwMDAwMCwx")}) {
    // Each damaged text needs its own fresh clock, because CheckInit loads the record only once
    // per clock.
    engine.reset();
    engine = std::make_unique<eng::Engine>();
    eng::Prefs::SetString(SDateManager::SaveKey, bad);
    eng::LogCapture log;
    SDateManager::instance().CheckInit();
    // A bad record is dropped as a whole: even the first text field that might be readable is not
    // kept. Time goes to the minimum, playTime to 0, and createTime still gets a non-zero value.
    EXPECT_EQ(SDateManager::instance().data().time, SDateManager::kMinValidTime) << bad;
    EXPECT_EQ(SDateManager::instance().data().playTime, 0) << bad;
    EXPECT_NE(SDateManager::instance().data().createTime, 0) << bad;
    EXPECT_EQ(log.count(eng::LogLevel::Error), 1) << bad;
  }
}

TEST_F(SDateManagerTest, RecordHoldingTheIntegerLimitsIsBroughtIntoRangeAndRuns) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  const auto latest = static_cast<std::int64_t>(eng::DeviceClock::kLatestUtc);
  // Each field is corrected by itself, so the third row keeps its good time and loginTime.
  // Counters are held between 0 and latest, but a time that is too large drops to the minimum:
  // left at latest, the clock would ignore kJan1 as going back.
  const struct {
    SDateManager::GameTimeData stored;
    SDateManager::GameTimeData loaded;
  } cases[] = {
      {{kMax, kMax, kMax, kMax}, {SDateManager::kMinValidTime, latest, latest, latest}},
      {{kMin, kMin, kMin, kMin}, {SDateManager::kMinValidTime, 0, 0, 0}},
      {{1'700'000'000, kMin, kMax, 5}, {1'700'000'000, 0, latest, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SDateManager::EncodeRecord(c.stored));
    engine.reset();
    engine = std::make_unique<eng::Engine>();
    eng::Prefs::SetString(SDateManager::SaveKey, SDateManager::EncodeRecord(c.stored));
    eng::LogCapture log;
    SDateManager& dm = SDateManager::instance();
    dm.CheckInit();
    EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
    EXPECT_EQ(dm.data().time, c.loaded.time);
    // A 0 in the table means createTime is not compared for that row.
    if (c.loaded.createTime != 0) {
      EXPECT_EQ(dm.data().createTime, c.loaded.createTime);
    }
    EXPECT_EQ(dm.data().playTime, c.loaded.playTime);
    EXPECT_EQ(dm.data().loginTime, c.loaded.loginTime);
    // The first frames and seconds run on it without overflowing (the sanitizer would stop here).
    dm.OnTimeResponse(kJan1);
    // In the rows where playTime was loaded as latest, it is already at its ceiling, so these
    // ticks check that counting on does not push it past.
    for (int i = 0; i < 3; ++i) dm.OnSecondTick();
    EXPECT_EQ(dm.curTime(), kJan1 + 3);
    EXPECT_LE(dm.data().playTime, latest);
  }
  // An answer past the clock's range is no time.
  SDateManager::instance().OnTimeResponse(kMax);
  // This is still the clock of the last row, standing at kJan1 + 3 after its three ticks.
  EXPECT_EQ(SDateManager::instance().curTime(), kJan1 + 3);
}

TEST_F(SDateManagerTest, OfflineTimeOfTenSecondsSavesAtOnce) {
  clock().OnTimeResponse(kJan1);
  ticks(1);  // saved at kJan1 + 1
  const std::string saved = eng::Prefs::GetString(SDateManager::SaveKey);
  clock().SetCurrentTime(kJan1 + 5);  // 4 s after the last save: waits for the tick
  EXPECT_EQ(eng::Prefs::GetString(SDateManager::SaveKey), saved);
  // The gap is counted from the last saved time: kJan1 + 20 minus kJan1 + 1 is 19. Counted from
  // the unsaved kJan1 + 5 it would be 15.
  clock().SetCurrentTime(kJan1 + 20);  // 19 s: saved now
  EXPECT_EQ(clock().offlineTime(), 19);
  SDateManager::GameTimeData stored;
  ASSERT_TRUE(SDateManager::DecodeRecord(eng::Prefs::GetString(SDateManager::SaveKey), stored));
  EXPECT_EQ(stored.time, kJan1 + 20);
}

TEST_F(SDateManagerTest, LongFramesCountAsHalfASecondAtMost) {
  clock().OnTimeResponse(kJan1);
  for (int i = 0; i < 6; ++i) {
    // Each three-second frame counts as 0.5 s, so six of them give exactly 3 s and leave no
    // remainder to disturb the next loop.
    engine->frame(3.0f);
    clock().Update();
  }
  EXPECT_EQ(clock().curTime(), kJan1 + 3);
  for (int i = 0; i < 10; ++i) {
    engine->frame(0.25f);
    clock().Update();
  }
  EXPECT_EQ(clock().curTime(), kJan1 + 3 + 2);  // 2.5 s gathered: two ticks
}

TEST_F(SDateManagerTest, ResumeForgetsTheTimeAndRequestsAtOnce) {
  clock().OnTimeResponse(kJan1);
  const std::size_t before = requestTicks.size();
  // The request goes out inside this call and its answer is still 0, so the time stays forgotten.
  // The count restarts from 0 and this request makes it 1.
  clock().EnterForeground();
  EXPECT_EQ(requestTicks.size(), before + 1);
  EXPECT_EQ(clock().curTime(), 0);
  EXPECT_EQ(clock().requestCount(), 1);
  EXPECT_FALSE(SDateManager::requestTimeOk());
}

// Day change at local midnight. Moments are given as local wall times in each zone.
struct DayCase {
  const char* zone;
  eng::LocalDateTime localMoment;
  std::int64_t utcOffsetSeconds;  // local minus UTC at that moment
};

class SDateManagerDayTest : public SDateManagerTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(SDateManagerDayTest, NextDayChangeIsTheComingLocalMidnight) {
  const DayCase& c = GetParam();
  // The zone has to be in place before any local conversion below, and it is restored when the
  // test body ends.
  ScopedTz tz(c.zone);
  const std::int64_t moment = eng::DeviceClock::fromLocal(c.localMoment);
  // fromUtc reads the same wall time as if it were UTC, and taking off the offset gives the real
  // moment. For New York, 21:30 on 31 December minus (-5 h) is 02:30 UTC on 1 January. A mismatch
  // means the zone data is missing, so the test stops here.
  ASSERT_EQ(moment, eng::DeviceClock::fromUtc(c.localMoment) - c.utcOffsetSeconds) << "time zone data for " << c.zone;
  const std::int64_t next = SDateManager::GetNextNewDayWithLocalTime(moment);
  const eng::LocalDateTime local = eng::DeviceClock::toLocal(next);
  EXPECT_EQ(local.hour, 0);
  EXPECT_EQ(local.minute, 0);
  EXPECT_EQ(local.second, 0);
  EXPECT_GT(next, moment);
  // A full day is the most this allows, which holds because no case falls on a 25-hour day. One
  // second past midnight in New York gives 86399.
  EXPECT_LE(next - moment, 86400);

  // The clock changes day exactly there, once, and saves.
  int newDays = 0;
  clock().AddNewDayCallback(this, [&] { ++newDays; });
  clock().OnTimeResponse(next - 3);  // the first time starts a day too (record from 2019)
  // The day raised by the first answer is discarded, so that only the change at midnight is
  // counted.
  newDays = 0;
  ASSERT_EQ(clock().nextNewDay(), next);
  EXPECT_EQ(clock().countdownNewDay(), 3);
  // These bring the clock to next - 1. The third tick reaches next itself, and the day changes on
  // that second, not the one after.
  ticks(2);
  EXPECT_EQ(newDays, 0);
  ticks(1);
  EXPECT_EQ(newDays, 1);
  EXPECT_EQ(clock().curTime(), next);
  const eng::LocalDateTime following = eng::DeviceClock::toLocal(clock().nextNewDay());
  EXPECT_EQ(following.hour, 0);
  // The following day may be an hour shorter or longer when daylight saving changes, so a fixed 24
  // hours is not assumed.
  EXPECT_GE(clock().nextNewDay() - next, 23 * 3600);
  EXPECT_LE(clock().nextNewDay() - next, 25 * 3600);
  ticks(5);
  EXPECT_EQ(newDays, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, SDateManagerDayTest,
    ::testing::Values(
        // West of UTC, between UTC midnight and local midnight: the coming local midnight.
        DayCase{"America/New_York", {2025, 12, 31, 21, 30, 0}, -5 * 3600},
        DayCase{"America/New_York", {2026, 1, 1, 0, 0, 1}, -5 * 3600},
        DayCase{"America/Los_Angeles", {2026, 7, 4, 23, 59, 58}, -7 * 3600},
        DayCase{"Asia/Tokyo", {2026, 1, 1, 8, 0, 0}, 9 * 3600},
        DayCase{"Asia/Tokyo", {2026, 1, 1, 23, 0, 0}, 9 * 3600},
        DayCase{"Asia/Kolkata", {2026, 3, 31, 5, 15, 0}, 5 * 3600 + 1800},
        DayCase{"Asia/Kolkata", {2026, 3, 31, 23, 59, 0}, 5 * 3600 + 1800},
        DayCase{"UTC", {2026, 2, 28, 12, 0, 0}, 0}),
    [](const auto& info) {
      // Zones repeat in the list and test names must be unique, so the index is added. The loop
      // then replaces characters such as "/", as GoogleTest accepts only letters, digits and
      // underscores here.
      std::string name = std::string(info.param.zone) + "_" + std::to_string(info.index);
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
