// How the phone is held: the reading's direction, the one-second hold, the event and the roll of
// the cameras, and the debug buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/render/DebugGui.h"
#include "tests/support/EngineFixture.h"
#include "world/Orientation.h"

namespace {

// Feeds invented accelerometer readings to a PhoneOrientation and checks the direction it names,
// the orientation it settles on and what an OrientationManager makes of it. Each test calls
// build(); the timed ones then use hold(), which sets a reading and runs frames of this length.
// The accepted orientation is static and read through the class, while events are gathered in
// raised and the roll is read from the cameras' z angles. Readings count on Android; on the
// desktop the debug buttons set the orientation.
constexpr float kDt = 0.05f;

// Takes the shorter way round, since a settled roll may differ from its target by a whole turn:
// 359.5 against 0 gives 0.5.
float turnBetween(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::fmin(d, 360.0f - d);
}

class OrientationTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    eng::Platform::set(eng::Platform::Android);
  }

  void build() {
    phone = eng::CreateObject("Phone")->addComponent<PhoneOrientation>();
    camA = eng::CreateObject("CameraA");
    camB = eng::CreateObject("CameraB");
    // The first camera gets a tilt the second lacks, so a later x of 10 on the second shows it
    // follows the first one's whole rotation, not z alone.
    camA->transform.localEulerAngles = {10, 20, 0};
    manager = eng::CreateObject("Orientation")->addComponent<OrientationManager>();
    manager->cameras = {eng::Ref<eng::GameObject>(camA), eng::Ref<eng::GameObject>(camB)};
    manager->OnOrientationChenge.add([this](int o, bool portrait) { raised.emplace_back(o, portrait); });
  }

  void hold(eng::Vec3 g, float seconds) {
    eng::Input::injectAcceleration(g);
    frames(static_cast<int>(std::lround(seconds / kDt)), kDt);
  }

  PhoneOrientation* phone = nullptr;
  OrientationManager* manager = nullptr;
  eng::GameObject* camA = nullptr;
  eng::GameObject* camB = nullptr;
  std::vector<std::pair<int, bool>> raised;
};

TEST_F(OrientationTest, TheReadingNamesTheDirectionWithinFortyFiveDegrees) {
  build();
  // A direction wins when its share of the reading's length exceeds cos 45°, about 0.707. For
  // {0.5, -0.6, 0.3} the length is 0.837 and 0.6 / 0.837 = 0.717, so upright still wins.
  struct Case {
    eng::Vec3 g;
    int expected;
  } cases[] = {
      {{0, -1, 0}, 0},         {{-1, 0, 0}, 1},     {{0, 1, 0}, 2},       {{1, 0, 0}, 3},
      {{0, 0, -1}, 4},         {{0, 0, 0}, 0},      // a zero reading
      {{0.5f, -0.6f, 0.3f}, 0},                     // 44 degrees off upright
      {{0.6f, -0.5f, 0.3f}, 3},                     // 44 degrees off +x
      {{0.7f, -0.7f, 0}, 4},                        // exactly between: neither
  };
  for (const Case& c : cases) {
    eng::Input::injectAcceleration(c.g);
    EXPECT_EQ(phone->curDir(), c.expected) << c.g.x << " " << c.g.y << " " << c.g.z;
  }
}

TEST_F(OrientationTest, EachReadingHeldForASecondRollsTheCameras) {
  build();  // created lying flat: orientation 4, the same picture as upright
  EXPECT_EQ(PhoneOrientation::curOrientation, 4);
  const eng::Vec3 readings[] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}};
  for (int i = 0; i < 4; ++i) {
    const int expected = (i + 1) % 4;
    hold(readings[i], 0.9f);
    EXPECT_NE(PhoneOrientation::curOrientation, expected) << "taken over before a second";
    // 18 frames and then 5 make 1.15 s of the same reading, which crosses the one-second mark.
    hold(readings[i], 0.25f);
    EXPECT_EQ(PhoneOrientation::curOrientation, expected);
    hold(readings[i], 1.5f);  // the roll settles
    EXPECT_LT(turnBetween(camA->transform.localEulerAngles.z, 90.0f * expected), 1.0f) << expected;
    EXPECT_EQ(camB->transform.localEulerAngles, camA->transform.localEulerAngles);
    EXPECT_FLOAT_EQ(camB->transform.localEulerAngles.x, 10);
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.back(), std::make_pair(expected, expected % 2 == 0));
  }
  // 4 -> 1 -> 2 -> 3 -> 0: one event per change.
  EXPECT_EQ(raised.size(), 5u);
}

TEST_F(OrientationTest, AShakingReadingOrADesktopChangesNothing) {
  eng::Input::injectAcceleration({0, -1, 0});
  build();
  frames(2, kDt);
  // The listener was attached before the first frame, so whatever the start raised must be dropped
  // before counting.
  raised.clear();
  // Opposite sides alternate every 0.6 s: 4.8 s in all, but neither is held for a full second.
  for (int i = 0; i < 8; ++i) hold(i % 2 ? eng::Vec3{1, 0, 0} : eng::Vec3{-1, 0, 0}, 0.6f);
  // Neither reading is within 45 degrees of a side; they swap each frame for 2 s and orientation 0
  // must stand.
  for (int i = 0; i < 40; ++i) hold(i % 2 ? eng::Vec3{0, 0, -1} : eng::Vec3{0.3f, 0.3f, -1}, kDt);
  EXPECT_EQ(PhoneOrientation::curOrientation, 0);
  EXPECT_TRUE(raised.empty());
  EXPECT_FLOAT_EQ(camA->transform.localEulerAngles.z, 0);

  eng::Platform::set(eng::Platform::Desktop);
  hold({1, 0, 0}, 2);
  EXPECT_EQ(PhoneOrientation::curOrientation, 0);
}

TEST_F(OrientationTest, TheDebugButtonsForceAnOrientation) {
  eng::Platform::set(eng::Platform::Desktop);
  build();
  frames(1, kDt);
  eng::DebugGui::press("3");
  eng::DebugGui::runWindows();  // delivers the press in the next pass
  eng::DebugGui::runWindows();
  EXPECT_EQ(PhoneOrientation::curOrientation, 3);
  frames(40, kDt);
  EXPECT_FALSE(manager->isPortrait);
  EXPECT_LT(turnBetween(camA->transform.localEulerAngles.z, 270), 1.0f);
}

}  // namespace
