/*
 * Checks the two Vec3 motions, shakes and waypoint paths, by stepping frames and sampling the
 * position they write back. Shakes draw from a random source seeded through Tweens, so runs are
 * comparable only if the seed is set before each one. Paths begin at the position the getter
 * returns, which makes it the first point of their length and samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Tweens;
using eng::Vec3;

class ShakePathTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Tweens::install(*engine);
  }
  // Positions of a shake of (10, 20, 30) over 1 s from a seeded draw, one per 0.05 s.
  std::vector<Vec3> shakeRun(std::uint32_t seed, bool planeOnly) {
    // Seeding right before creating the shake makes the run independent of earlier draws.
    Tweens::setSeed(seed);
    Vec3 p{100, 200, 5};
    std::vector<Vec3> trail;
    Tweens::Shake([&] { return p; }, [&](Vec3 v) { p = v; }, 1.0f, Vec3{10, 20, 30}, 10, 90, true, planeOnly);
    // 21 frames of 0.05 s cover 1.05 s, so the last sample lies past the one-second end and the
    // shake is finished before p goes out of scope.
    for (int i = 0; i < 21; ++i) {
      frames(1, 0.05f);
      trail.push_back(p);
    }
    return trail;
  }
};

float len(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

TEST_F(ShakePathTest, ShakeOverAFixedSeedRepeatsStaysInBoundsFadesAndEndsAtTheStart) {
  const auto a = shakeRun(42, false);
  const auto b = shakeRun(42, false);
  const auto c = shakeRun(7, false);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  const Vec3 origin{100, 200, 5};
  // early takes the largest offset of samples 0 to 5 (up to 0.30 s) and late that of samples 15 to
  // 20 (from 0.80 s). Samples between them are multiplied by zero and count for neither.
  float early = 0, late = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Vec3 d = a[i] - origin;
    EXPECT_LE(std::fabs(d.x), 10.001f);
    EXPECT_LE(std::fabs(d.y), 20.001f);
    EXPECT_LE(std::fabs(d.z), 30.001f);
    (i < 6 ? early : late) = std::max(i < 6 ? early : late, len(d) * (i < 6 || i > 14 ? 1.0f : 0.0f));
  }
  EXPECT_GT(early, late);  // fade-out: the last jolts are smaller than the first
  EXPECT_EQ(a.back(), origin);
  // Shows that a full shake does move z, without which the plane-only test would prove little.
  bool movedZ = false;
  for (const Vec3& p : a) movedZ = movedZ || p.z != 5;
  EXPECT_TRUE(movedZ);
}

TEST_F(ShakePathTest, PlaneShakeLeavesZAlone) {
  for (const Vec3& p : shakeRun(42, true)) EXPECT_EQ(p.z, 5);
}

TEST_F(ShakePathTest, LinearPathRunsAtConstantSpeedThroughItsWaypoints) {
  Vec3 p{0, 0, 0};
  // The segments measure 10 and 30, so 40 units in 4 s is 10 units per second. A path giving each
  // segment equal time would not reach the first waypoint until 2 s.
  auto path = Tweens::Path([&] { return p; }, [&](Vec3 v) { p = v; }, {{10, 0, 0}, {10, 30, 0}}, 4.0f);
  frames(1, 1.0f);  // a quarter of the length 40
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 0, 1e-4);
  frames(1, 1.0f);
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 10, 1e-4);
  frames(2, 1.0f);
  EXPECT_EQ(p, (Vec3{10, 30, 0}));
  EXPECT_FLOAT_EQ(path->length(), 40);
}

TEST_F(ShakePathTest, CurvedPathPassesEveryWaypointWithSubdivisionsPerSegment) {
  Vec3 p{0, 0, 0};
  auto path = Tweens::Path([&] { return p; }, [&](Vec3 v) { p = v; }, {{10, 10, 0}, {20, 0, 0}}, 1.0f,
                           eng::PathType::CatmullRom, eng::PathMode::Full3D, 8);
  frames(1, 0.01f);
  // One start point plus eight samples for each of two segments: index 8 is the first waypoint and
  // index 16 the last.
  ASSERT_EQ(path->samples().size(), 1u + 2 * 8);
  EXPECT_EQ(path->samples()[8], (Vec3{10, 10, 0}));
  EXPECT_EQ(path->samples().back(), (Vec3{20, 0, 0}));
  // The curve bulges above the straight segments near the middle waypoint.
  EXPECT_GT(path->samples()[4].y, 5.0f);
  frames(200, 0.01f);
  EXPECT_EQ(p, (Vec3{20, 0, 0}));
}

TEST_F(ShakePathTest, PathModeKeepsTheAxesItDoesNotWrite) {
  Vec3 p{0, 7, 9};
  Tweens::Path([&] { return p; }, [&](Vec3 v) { p = v; }, {{10, 10, 10}}, 1.0f, eng::PathType::Linear,
               eng::PathMode::Sidescroller2D);
  frames(2, 1.0f);
  // Sidescroller2D writes x and y, so z keeps 9 although the waypoint says 10.
  EXPECT_EQ(p, (Vec3{10, 10, 9}));
  auto low = Tweens::Path([&] { return p; }, [&](Vec3 v) { p = v; }, {{1, 1, 1}}, 1.0f, eng::PathType::Linear,
                          eng::PathMode::Full3D, 0);
  // A subdivision count of 0 is raised to 1.
  EXPECT_EQ(low->subdivisions(), 1);
}

}  // namespace
