// The device clock stays within the calendar's range whatever it is moved by, so every time read
// from it converts to dates and integers without overflow.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace {

// The virtual clock is process-wide state, so each test starts it at a fixed time and hands it
// back afterwards.
class DeviceClockTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::DeviceClock::useVirtual(1'767'225'600.0); }
  void TearDown() override { eng::DeviceClock::reset(); }
};

TEST_F(DeviceClockTest, MovesPastTheRangeStopAtItsEnds) {
  using eng::DeviceClock;
  const double inf = std::numeric_limits<double>::infinity();
  // A finite move, however large, stops at the end it heads for. NaN and infinity are ignored and
  // leave the clock where it was.
  const struct {
    double move;
    double now;
  } cases[] = {
      {1e300, DeviceClock::kLatestUtc},
      {-1e300, DeviceClock::kEarliestUtc},
      {std::nan(""), 1'767'225'600.0},
      {inf, 1'767'225'600.0},
      {3600, 1'767'229'200.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move);
    // Set anew for each case, so moves do not add up.
    DeviceClock::useVirtual(1'767'225'600.0);
    DeviceClock::advance(c.move);
    EXPECT_DOUBLE_EQ(DeviceClock::nowUtc(), c.now);
    EXPECT_EQ(DeviceClock::nowUtcMillis(), static_cast<std::int64_t>(c.now) * 1000);
    const eng::LocalDateTime utc = DeviceClock::toUtc(static_cast<std::int64_t>(c.now));
    EXPECT_GE(utc.year, 1);
    EXPECT_LE(utc.year, 9999);
  }
  // Back from the end: the clock moves from where it stopped.
  DeviceClock::advance(1e300);
  // Works only if the clock holds the end value itself: in a stored sum near 1e300 a step of 86400
  // would be lost to rounding.
  DeviceClock::advance(-86400);
  EXPECT_DOUBLE_EQ(DeviceClock::nowUtc(), DeviceClock::kLatestUtc - 86400);
  // toUtc limits its own argument too, so values that never came from the clock still give a year
  // from 1 to 9999.
  EXPECT_EQ(DeviceClock::toUtc(std::numeric_limits<std::int64_t>::max()).year, 9999);
  EXPECT_EQ(DeviceClock::toUtc(std::numeric_limits<std::int64_t>::min()).year, 1);
}

TEST(SaturatingCast, ClampsToTheTargetRangeAndMapsNanToZero) {
  EXPECT_EQ(eng::saturatingCast<int>(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(eng::saturatingCast<int>(-1e300), std::numeric_limits<int>::min());
  EXPECT_EQ(eng::saturatingCast<int>(std::nan("")), 0);
  // In range, the fraction is cut towards zero, not rounded down to -3.
  EXPECT_EQ(eng::saturatingCast<int>(-2.9), -2);
  EXPECT_EQ(eng::saturatingCast<std::int64_t>(9.3e18), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(eng::saturatingCast<std::int64_t>(std::numeric_limits<float>::infinity()),
            std::numeric_limits<std::int64_t>::max());
  // The largest float below 2^31, where floats lie 128 apart. It fits an int and must come through
  // unchanged, although the int maximum itself rounds up to 2^31 as a float.
  EXPECT_EQ(eng::saturatingCast<int>(2147483520.0f), 2147483520);
}

}  // namespace
