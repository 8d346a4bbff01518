/*
 * Checks that a date saved under a prefix comes back from its integer settings, with defaults for
 * missing fields and out-of-range values brought back into range. The tests save or delete
 * settings in the shared store and compare what loadDate returns; the fixture empties that store
 * before and after each one.
 */
#include "world/DateSaver.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

namespace {

class DateSaverTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Prefs::reset(); }
  void TearDown() override { eng::Prefs::reset(); }
};

const eng::LocalDateTime kDefaults{2016, 1, 1, 1, 1, 1};

TEST_F(DateSaverTest, NothingStoredReadsAsTheDefaults) {
  EXPECT_EQ(DateSaver::loadDate("lastTime"), kDefaults);
}

TEST_F(DateSaverTest, SaveLoadEraseUseSixSettingsUnderThePrefix) {
  const eng::LocalDateTime t{2019, 2, 28, 12, 0, 0};
  DateSaver::saveDate(t, "lastTime");
  for (const char* k : {"lastTimeyear", "lastTimemon", "lastTimeday", "lastTimehour", "lastTimemin", "lastTimesec"})
    EXPECT_TRUE(eng::Prefs::HasKey(k)) << k;
  EXPECT_EQ(eng::Prefs::GetInt("lastTimeyear"), 2019);
  EXPECT_EQ(DateSaver::loadDate("lastTime"), t);
  EXPECT_EQ(DateSaver::loadDate("other"), kDefaults) << "prefixes are independent";
  DateSaver::eraseDate("lastTime");
  EXPECT_FALSE(eng::Prefs::HasKey("lastTimeyear"));
  EXPECT_EQ(DateSaver::loadDate("lastTime"), kDefaults);
}

TEST_F(DateSaverTest, MissingFieldsTakeTheirOwnDefaults) {
  DateSaver::saveDate({2020, 2, 29, 23, 59, 58}, "k");
  eng::Prefs::DeleteKey("kyear");  // 29 February stays valid in the default leap year 2016
  eng::Prefs::DeleteKey("kmin");
  EXPECT_EQ(DateSaver::loadDate("k"), (eng::LocalDateTime{2016, 2, 29, 23, 1, 58}));
}

TEST_F(DateSaverTest, EditedSettingsAreBroughtIntoRangeWithALogLine) {
  // The console switch is global, so the test's last line turns it on again.
  eng::Log::setConsole(false);
  eng::LogCapture log;
  DateSaver::saveDate({2019, 2, 31, 25, -3, 61}, "k");
  // Day 31 becomes 28, the last of February 2019; hour 25 becomes 23, minute -3 becomes 0 and
  // second 61 becomes 59.
  EXPECT_EQ(DateSaver::loadDate("k"), (eng::LocalDateTime{2019, 2, 28, 23, 0, 59}));
  EXPECT_TRUE(log.contains("\"k\""));
  eng::Log::setConsole(true);
}

}  // namespace
