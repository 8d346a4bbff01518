/*
 * Covers the components that fit a game to its screen: the camera's field of view and the objects
 * scaled along with it, the switch between portrait and landscape, and the drag threshold. Screen
 * size or density is set first, then the component is added and frames are run, because the
 * adjustment is checked only after a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/pkgui/UIContentScaler.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/DragThresholdUtil.h"
#include "framework/ui/SCameraAdjust.h"
#include "framework/ui/SFieldOfViewSyncScale.h"
#include "framework/ui/ScreenOrientationController.h"
#include "tests/support/EngineFixture.h"

namespace {

class CameraScreenHelpersTest : public pgtest::EngineTest {
 protected:
  SCameraAdjust* camera(int w, int h) {
    eng::Screen::setSize(w, h);
    eng::GameObject* obj = engine->createObject("Main Camera");
    obj->addComponent<eng::Camera>()->fieldOfView = 40;
    return obj->addComponent<SCameraAdjust>();
  }
};

TEST_F(CameraScreenHelpersTest, TallScreensWidenTheViewUpToTheCap) {
  // The scale is the height over that of a 1080 × 1920 screen: 2400 / 1920 = 1.25, while 3000 /
  // 1920 = 1.5625 is capped at 1.5. The landscape case stays at 1.
  struct Case {
    int w, h;
    float scale;
  } cases[] = {{1080, 1920, 1}, {1080, 2400, 1.25f}, {1080, 3000, 1.5f}, {1080, 4000, 1.5f}, {1920, 1080, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // A new engine for each size, so that instance() has to name this case's camera and not the
    // previous one.
    engine = std::make_unique<eng::Engine>();
    SCameraAdjust* adjust = camera(c.w, c.h);
    EXPECT_EQ(SCameraAdjust::instance(), adjust);
    EXPECT_FALSE(adjust->listener.isFinishScale);
    frames(1);
    EXPECT_FLOAT_EQ(adjust->fixScale(), c.scale);
    EXPECT_FLOAT_EQ(adjust->getComponent<eng::Camera>()->fieldOfView, 40 * c.scale);
    EXPECT_TRUE(adjust->listener.isFinishScale);
  }
}

TEST_F(CameraScreenHelpersTest, SyncedObjectsScaleOnceTheCameraAdaptsAndLateListenersRunAtOnce) {
  camera(1080, 2400);
  eng::GameObject* early = engine->createObject("early");
  early->transform.localScale = {2, 2, 1};
  early->addComponent<SFieldOfViewSyncScale>();
  frames(1);
  // The original scale is multiplied, not replaced: 2 × 1.25 = 2.5.
  EXPECT_FLOAT_EQ(early->transform.localScale.x, 2.5f);
  int calls = 0;
  // The camera has already adapted, so the listener is called during registration instead of
  // waiting for an event. The address of calls serves as its owner key.
  SCameraAdjust::instance()->listener.OnFieldOfViewUpdate(&calls, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  eng::Destroy(early);
  frames(1);
  SCameraAdjust::instance()->listener.EmitEvent(0);
  EXPECT_EQ(calls, 2);  // the destroyed object's listener is gone; the other one stays
}

TEST_F(CameraScreenHelpersTest, OrientationSwitchSwapsTheDesignResolutionAndCompletes) {
  auto* scaler = engine->createObject("ui")->addComponent<eng::pkgui::UIContentScaler>();
  int done = 0;
  ScreenOrientationController* c = ScreenOrientationController::Instance();
  EXPECT_EQ(ScreenOrientationController::Instance(), c);
  c->SwitchOrientation(3, [&] { ++done; });
  EXPECT_EQ(scaler->designResolutionX, 1920);
  EXPECT_EQ(scaler->designResolutionY, 1080);
  EXPECT_EQ(eng::Screen::orientation(), eng::ScreenOrientation::LandscapeLeft);
  // Completion waits for the screen width to change, and gives up waiting on frame 31.
  frames(30);
  EXPECT_EQ(done, 0);
  frames(1);  // the width never changed: done after 31 frames
  EXPECT_EQ(done, 1);
  c->SwitchOrientation(1, [&] { ++done; });
  EXPECT_EQ(scaler->designResolutionX, 1080);
  // Here the width does change, so one frame is enough. The 40 frames after it run past the
  // waiting limit to show that the callback isn't called twice.
  eng::Screen::setSize(960, 540);
  frames(1);
  EXPECT_EQ(done, 2);
  frames(40);
  EXPECT_EQ(done, 2);
}

TEST_F(CameraScreenHelpersTest, OrientationSwitchWithoutAScalerCallsBackAndLogs) {
  eng::LogCapture log;
  int done = 0;
  // With no scaler there is nothing to wait for: the callback has run by the time the call
  // returns, without a frame.
  ScreenOrientationController::Instance()->SwitchOrientation(3, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(log.contains("uiContentScaler == null"));
}

TEST_F(CameraScreenHelpersTest, DragThresholdFollowsTheScreenDensity) {
  // At 480 dpi the threshold grows to 10 × 480 / 160 = 30. At 120 dpi the same sum gives 7.5, but
  // the value stays at 10: the threshold is raised, not lowered.
  struct Case {
    float dpi;
    float before, after;
  } cases[] = {{480, 10, 30}, {120, 10, 10}, {160, 10, 10}};
  for (const auto& c : cases) {
    engine = std::make_unique<eng::Engine>();
    eng::Screen::setDpi(c.dpi);
    eng::GameObject* obj = engine->createObject("events");
    auto* events = obj->addComponent<eng::EventSystem>();
    events->pixelDragThreshold = c.before;
    // Capturing starts before the component is added, so its message is caught whether it is
    // logged on adding or in the frame.
    eng::LogCapture log;
    obj->addComponent<DragThresholdUtil>();
    frames(1);
    EXPECT_EQ(events->pixelDragThreshold, c.after);
    EXPECT_TRUE(log.contains(std::to_string(int(c.before)) + "  now: " + std::to_string(int(c.after))));
  }
}

}  // namespace
