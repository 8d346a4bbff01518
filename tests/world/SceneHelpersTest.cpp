// The small scene helpers: the animation-event relay, the info panels, the button invoker, the
// flip-book, the claim-dependent decoration and the desktop canvas switch.
#include <gtest/gtest.h>

#include <vector>

#include "economy/Shares.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"
#include "world/AchievementInfo.h"
#include "world/AnimationEventBroker.h"
#include "world/CanvasHider.h"
#include "world/FeaturesManager.h"
#include "world/FlyingInfo.h"
#include "world/IAnimationEventBroker.h"
#include "world/ImageAnimationSprite.h"
#include "world/InvokeButton.h"
#include "world/SpaceInfo.h"

namespace {

// Exercises small components that act on another object through a reference: each test builds the
// objects, sets the reference, triggers the component by a direct call or by running frames, and
// reads the effect on the target. This receiver stands in for the far end of the broker's relay
// and keeps the address of the broker that called, so a test can check both the number of calls
// and their source. Where a component reads its reference at start, its object stays inactive
// until the field is set.
class Receiver : public eng::Component, public IAnimationEventBroker {
 public:
  void onAnimationEvent(AnimationEventBroker& broker) override { from.push_back(&broker); }
  std::vector<AnimationEventBroker*> from;
};

using SceneHelpers = pgtest::EngineTest;

TEST_F(SceneHelpers, TheBrokerRelaysToTheReceiverOnTheOtherObjectAndLogsWithoutOne) {
  eng::GameObject* target = engine->createObject("Target");
  eng::Image* anyComponent = target->addComponent<eng::Image>();
  Receiver* receiver = target->addComponent<Receiver>();
  auto* broker = engine->createObject("Clip")->addComponent<AnimationEventBroker>();
  broker->receiver = anyComponent;  // any component of the receiving object
  broker->onEvent();
  ASSERT_EQ(receiver->from.size(), 1u);
  EXPECT_EQ(receiver->from[0], broker);

  eng::LogCapture log;
  // Without a receiver the event must end in a log line rather than a call, so the earlier count
  // of one has to stay.
  broker->receiver = nullptr;
  broker->onEvent();
  EXPECT_EQ(receiver->from.size(), 1u);
  EXPECT_TRUE(log.contains("no receiver"));
}

TEST_F(SceneHelpers, InfoPanelsOpenAndCloseAndTheInvokerPressesItsButton) {
  eng::GameObject* panel = engine->createObject("Panel");
  panel->setActive(false);
  eng::GameObject* host = engine->createObject("Host");
  auto* a = host->addComponent<AchievementInfo>();
  auto* f = host->addComponent<FlyingInfo>();
  auto* s = host->addComponent<SpaceInfo>();
  a->panel = panel;
  a->onOpen();
  EXPECT_TRUE(panel->activeSelf());
  a->onExit();
  EXPECT_FALSE(panel->activeSelf());
  f->panel = panel;
  f->onOpen();
  EXPECT_TRUE(panel->activeSelf());
  // A different component closes the panel that the flying info opened: the open state lives in
  // the panel's own active flag, not in the components.
  s->panel = panel;
  s->onExit();
  EXPECT_FALSE(panel->activeSelf());

  auto* button = engine->createObject("Button")->addComponent<eng::Button>();
  int clicks = 0;
  // The listener refers to the local counter, so the counter must outlive any click.
  button->onClick.listeners.add([&] { ++clicks; });
  auto* invoker = host->addComponent<InvokeButton>();
  invoker->button = button;
  invoker->invoke();
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneHelpers, AFlipBookAt12FramesASecondStepsOnceJustPastEachTwelfth) {
  eng::GameObject* o = engine->createObject("Book");
  auto* image = o->addComponent<eng::Image>();
  auto* book = o->addComponent<ImageAnimationSprite>();
  book->sprites = {"a.png", "b.png", "c.png"};
  // A frame of zero length runs the start without moving the timer, so the first twelfth is
  // counted from here.
  frames(1, 0.0f);
  EXPECT_FLOAT_EQ(book->changeTime, 1.0f / 12);
  const char* expected[] = {"b.png", "c.png", "a.png", "b.png"};
  for (const char* e : expected) {
    // The two frames add up to 0.0843 s against a period of 0.0833 s, so each round crosses one
    // change. The third round passes the last sprite and wraps to the first.
    frames(1, 1.0f / 12 - 0.001f);
    frames(1, 0.002f);  // just past the twelfth
    EXPECT_EQ(image->sprite.path, e);
  }
  // The second holds twelve periods. Catching up on all of them would go four times round the
  // three sprites and end on b.png again; a single step gives c.png.
  frames(1, 1.0f);  // a long frame changes the sprite once only
  EXPECT_EQ(image->sprite.path, "c.png");
}

TEST_F(SceneHelpers, TheFlyingDecorationShowsOnlyAfterAClaim) {
  for (const auto& [multi, shown] : {std::pair{1.0f, false}, std::pair{1.05f, true}}) {
    Shares::multi = IdleFloat(multi);
    eng::GameObject* flying = engine->createObject("Flying");
    // Starts in the opposite state, so the check passes only if the component itself sets it, in
    // both directions.
    flying->setActive(!shown);
    eng::GameObject* host = engine->createObject("Features");
    host->setActive(false);
    host->addComponent<FeaturesManager>()->flying = flying;
    host->setActive(true);
    frames(1);
    EXPECT_EQ(flying->activeSelf(), shown) << multi;
  }
}

TEST_F(SceneHelpers, KeyUTogglesTheCanvasOnTheDesktopOnly) {
  eng::InputSystem::install(*engine);
  eng::GameObject* o = engine->createObject("Canvas");
  auto* canvas = o->addComponent<eng::Canvas>();
  o->addComponent<CanvasHider>()->canvas = canvas;
  eng::Platform::set(eng::Platform::Android);
  eng::Input::injectKey(eng::KeyCode::U);
  frames(2);
  EXPECT_TRUE(canvas->enabled()) << "on a phone U does nothing";
  // Leaves the forced phone platform; the presses below rely on the default counting as a desktop.
  eng::Platform::reset();
  eng::Input::injectKey(eng::KeyCode::U);
  frames(2);
  // The canvas component is switched off, not its object. The hider sits on that same object and
  // has to keep running to see the next press.
  EXPECT_FALSE(canvas->enabled());
  eng::Input::injectKey(eng::KeyCode::U);
  frames(2);
  EXPECT_TRUE(canvas->enabled());
}

}  // namespace
