/*
 * Checks that pointer, key and SDL events become input state that can be polled frame by frame.
 * Injected events wait in a queue and are spread over frames, so most tests run a frame and then
 * read what that frame shows. The SDL cases come in another way: one hands an event straight to
 * handleSdlEvent, the other pushes it onto SDL's own queue and lets the frame fetch it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

class InputTest : public uitest::UiTest {};

TEST_F(InputTest, InjectedTapIsAPressThenAReleaseAsOneTouch) {
  EXPECT_EQ(eng::Input::touchCount(), 0);
  eng::Input::injectTap(100, 200);
  frames(1);
  EXPECT_TRUE(eng::Input::getMouseButtonDown(0));
  EXPECT_EQ(eng::Input::touchCount(), 1);
  EXPECT_EQ(eng::Input::getTouch(0).phase, eng::TouchPhase::Began);
  EXPECT_EQ(eng::Input::getTouch(0).position, (eng::Vec2{100, 200}));
  EXPECT_EQ(eng::Input::mousePosition(), (eng::Vec3{100, 200, 0}));
  // The release is held back to this second frame. The touch is still listed then, with phase
  // Ended, and is gone one frame later.
  frames(1);
  EXPECT_FALSE(eng::Input::getMouseButtonDown(0));
  EXPECT_TRUE(eng::Input::getMouseButtonUp(0));
  EXPECT_EQ(eng::Input::getTouch(0).phase, eng::TouchPhase::Ended);
  frames(1);
  EXPECT_EQ(eng::Input::touchCount(), 0);
  EXPECT_TRUE(eng::Input::idle());
}

TEST_F(InputTest, TwoTapsQueuedTogetherAreSeenOneAfterTheOther) {
  eng::Input::injectTap(10, 10);
  eng::Input::injectTap(50, 60);
  int downs = 0, ups = 0;
  eng::Vec2 lastDown{};
  // Two taps need four frames, a press and a release for each; six leave room to spare. The
  // position is read only in a press frame, so lastDown ends as that of the second tap.
  for (int i = 0; i < 6; ++i) {
    frames(1);
    if (eng::Input::getMouseButtonDown(0)) {
      ++downs;
      lastDown = eng::Input::getTouch(0).position;
    }
    if (eng::Input::getMouseButtonUp(0)) ++ups;
  }
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(lastDown, (eng::Vec2{50, 60}));
}

TEST_F(InputTest, EscapeIsTheBackKeyAndKeysLastOneFrame) {
  eng::Input::injectKey(eng::KeyCode::Escape);
  frames(1);
  EXPECT_TRUE(eng::Input::getKeyDown(eng::KeyCode::Escape));
  EXPECT_TRUE(eng::Input::getKey(eng::KeyCode::Escape));
  EXPECT_TRUE(eng::Input::anyKeyDown());
  // The release follows by itself a frame after the press, so getKey is already false while
  // getKeyUp is true.
  frames(1);
  EXPECT_FALSE(eng::Input::getKeyDown(eng::KeyCode::Escape));
  EXPECT_TRUE(eng::Input::getKeyUp(eng::KeyCode::Escape));
  EXPECT_FALSE(eng::Input::getKey(eng::KeyCode::Escape));
  EXPECT_EQ(eng::keyCodeFromName("Escape"), eng::KeyCode::Escape);
  EXPECT_EQ(eng::keyCodeFromName("F5"), eng::KeyCode::F5);
  EXPECT_EQ(eng::keyCodeFromName("Q"), eng::KeyCode::Q);
  EXPECT_EQ(eng::keyCodeFromName("Nope"), eng::KeyCode::None);
  EXPECT_EQ(eng::keyCodeFromName("escape"), eng::KeyCode::Escape) << "scripts write key names in lower case";
  EXPECT_EQ(eng::keyCodeFromName("alpha1"), eng::KeyCode::Alpha1);
  EXPECT_EQ(eng::keyCodeFromName("f12"), eng::KeyCode::F12);
}

TEST_F(InputTest, InstallingInputTwiceStillTakesEachEventOnce) {
  // The app may install input itself besides the UI system; a tap must still be seen whole.
  eng::InputSystem::install(*engine);
  eng::UiSystem::install(*engine);
  eng::GameObject* c = canvas();
  int clicks = 0;
  button(c, "b", {0, 0}, {200, 200}, &clicks);
  frames(1);
  tapCanvas(288, 512);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, SdlEventsBecomeTouchesFromTheLowerLeft) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 30;
  e.button.y = 900;  // SDL counts from the top
  eng::Input::handleSdlEvent(e);
  frames(1);
  EXPECT_TRUE(eng::Input::getMouseButtonDown(0));
  // The screen is 960 high, so y 900 from the top is 960 - 900 = 60 from the bottom.
  EXPECT_EQ(eng::Input::getTouch(0).position, (eng::Vec2{30, 60}));
}

TEST_F(InputTest, DeviceDefaults) {
  EXPECT_EQ(eng::Input::acceleration(), (eng::Vec3{0, 0, -1}));
  EXPECT_EQ(eng::Screen::width(), 540);
  EXPECT_EQ(eng::Screen::height(), 960);
  EXPECT_EQ(eng::Screen::safeArea(), (eng::Rect{0, 0, 540, 960}));
  eng::Screen::setSafeArea({0, 40, 540, 880});
  EXPECT_EQ(eng::Screen::safeArea().height, 880);
  eng::Screen::setSleepTimeout(eng::SleepTimeout::NeverSleep);
  EXPECT_EQ(eng::Screen::sleepTimeout(), eng::SleepTimeout::NeverSleep);
}

}  // namespace

namespace {

// A window key press, as SDL delivers it (SDL's event queue lives in its video part).
bool pushEscape() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  e.key.keysym.sym = SDLK_ESCAPE;
  // SDL copies the event into its queue, so the local may go out of scope; a result of 1 means it
  // was queued.
  return SDL_PushEvent(&e) == 1;
}

TEST_F(InputTest, AnEventFilterKeepsTheEventsItTakesFromTheGame) {
  // The dummy driver needs no display. The hint has to be set before the video part starts, as the
  // driver is chosen then.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // Shuts the video part down even when an ASSERT below returns early.
  struct VideoOff {
    ~VideoOff() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  } videoOff;
  ASSERT_TRUE(pushEscape());
  frames(1);
  EXPECT_TRUE(eng::Input::getKeyDown(eng::KeyCode::Escape));

  int seen = 0;
  // Returning true takes the event away from the game. Here that goes for key presses; other
  // events are counted and passed on.
  eng::InputSystem::setEventFilter([&](const SDL_Event& e) {
    ++seen;
    return e.type == SDL_KEYDOWN;
  });
  frames(1);  // the release of the first press
  // Drops what was counted in the frame before, so the check below sees the new press alone.
  seen = 0;
  ASSERT_TRUE(pushEscape());
  frames(1);
  EXPECT_EQ(seen, 1);
  EXPECT_FALSE(eng::Input::getKeyDown(eng::KeyCode::Escape));
}

}  // namespace
