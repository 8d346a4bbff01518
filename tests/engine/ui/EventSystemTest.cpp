/*
 * Checks how a press on the screen finds its UI target and turns into pointer events and clicks.
 * The tests build canvases with buttons or plain images, run a frame, then inject pointer input
 * and run further frames so that the event system handles it. Click counters and a shared event
 * log hold the outcome. Positions come in two scales: tapCanvas takes canvas units, while the
 * injected pointer calls and the raycasts take pixels, hence the factor 960 / 1024.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

// Records the pointer events it receives.
struct PointerProbe : eng::Component, eng::IPointerDownHandler, eng::IPointerUpHandler, eng::IPointerClickHandler,
                      eng::IBeginDragHandler, eng::IDragHandler, eng::IEndDragHandler {
  // Not owned. The handlers write through it, so it has to be set before the first event arrives.
  std::vector<std::string>* log = nullptr;
  std::string id;
  void onPointerDown(eng::PointerEventData&) override { log->push_back(id + ".down"); }
  void onPointerUp(eng::PointerEventData&) override { log->push_back(id + ".up"); }
  void onPointerClick(eng::PointerEventData&) override { log->push_back(id + ".click"); }
  void onBeginDrag(eng::PointerEventData&) override { log->push_back(id + ".begin"); }
  void onDrag(eng::PointerEventData&) override { log->push_back(id + ".drag"); }
  void onEndDrag(eng::PointerEventData&) override { log->push_back(id + ".end"); }
};

class TapRouting : public uitest::UiTest {};

TEST_F(TapRouting, TapGoesToTheTopmostActiveInteractableTarget) {
  // Two overlapping buttons in one canvas, and a second canvas sorted above with a third.
  eng::GameObject* c = canvas();
  int back = 0, front = 0, child = 0, top = 0;
  eng::Button* backBtn = button(c, "back", {0, 0}, {300, 300}, &back);
  eng::Button* frontBtn = button(c, "front", {50, 0}, {300, 300}, &front);
  eng::Button* childBtn = button(backBtn->gameObject(), "child", {-110, 100}, {40, 40}, &child);
  eng::GameObject* overlay = canvas("Overlay", 5);
  eng::Button* topBtn = button(overlay, "top", {0, 300}, {100, 100}, &top);
  frames(1);

  struct Step {
    const char* what;
    float x, y;  // canvas units
    // Running totals, not the result of one tap: the counters are not reset between steps.
    std::vector<int> expected;  // back, front, child, top
  };
  // The canvas centre is (288, 512).
  const Step steps[] = {
      {"only the back button is there", 150, 450, {1, 0, 0, 0}},
      {"the later sibling covers the earlier one", 288 + 20, 512, {1, 1, 0, 0}},
      {"a child covers its parent", 170, 612, {1, 1, 1, 0}},
      {"a canvas sorted higher is over the first", 288, 812, {1, 1, 1, 1}},
      {"nothing there", 20, 20, {1, 1, 1, 1}},
  };
  // Spans along x in canvas units: back 138..438, front 188..488, child 158..198. So x 150 meets
  // back alone, x 308 meets back and front, and x 170 meets back and child but lies left of front.
  for (const Step& s : steps) {
    tapCanvas(s.x, s.y);
    EXPECT_EQ((std::vector<int>{back, front, child, top}), s.expected) << s.what;
  }

  // Inactive: the tap passes to what lies beneath.
  frontBtn->gameObject()->setActive(false);
  tapCanvas(288 + 20, 512);
  EXPECT_EQ(back, 2) << "an inactive object takes no tap";
  EXPECT_EQ(front, 1);

  // Not interactable: no click, and the button still covers what lies beneath.
  frontBtn->gameObject()->setActive(true);
  // Taking clicks and stopping taps are separate: the button refuses the click, but its image
  // still stops the tap, so back stays at 2.
  frontBtn->interactable = false;
  tapCanvas(288 + 20, 512);
  EXPECT_EQ(front, 1) << "a non-interactable button is not clicked";
  EXPECT_EQ(back, 2);

  // A graphic that is not a raycast target lets the tap through.
  frontBtn->getComponent<eng::Image>()->raycastTarget = false;
  tapCanvas(288 + 20, 512);
  EXPECT_EQ(back, 3);

  // A disabled button component does not click either.
  childBtn->setEnabled(false);
  tapCanvas(170, 612);
  EXPECT_EQ(child, 1);
  (void)topBtn;
}

TEST_F(TapRouting, TextOnAButtonPassesItsTapToTheButton) {
  eng::GameObject* c = canvas();
  int clicks = 0;
  eng::Button* b = button(c, "btn", {0, 0}, {200, 80}, &clicks);
  // The label is as large as the button and lies over it, so a tap at the centre has to find its
  // handler on the label's parent.
  auto* label = rect(b->gameObject(), "label", {0, 0}, {200, 80})->addComponent<eng::Text>();
  label->text = "Buy";
  frames(1);
  tapCanvas(288, 512);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TapRouting, ClickNeedsPressAndReleaseOnTheSameHandlerAndNoDrag) {
  eng::GameObject* c = canvas();
  std::vector<std::string> log;
  auto make = [&](const char* id, eng::Vec2 pos) {
    eng::Image* img = image(c, id, pos, {100, 100});
    auto* p = img->gameObject()->addComponent<PointerProbe>();
    p->log = &log;
    p->id = id;
  };
  make("a", {-150, 0});
  make("b", {150, 0});
  frames(1);
  const float s = 960.0f / 1024.0f;
  auto px = [s](float cx) { return cx * s; };

  // A jump of 300 canvas units, about 281 pixels, between press and release counts as a drag even
  // with no move event between them.
  eng::Input::injectPointerDown(px(288 - 150), 512 * s);
  eng::Input::injectPointerUp(px(288 + 150), 512 * s);
  frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.begin", "a.drag", "a.up", "a.end"}))
      << "released over another object: no click; the move was a drag of a";

  log.clear();
  eng::Input::injectPointerDown(px(288 + 150), 512 * s);
  eng::Input::injectPointerMove(px(288 + 150) + 3, 512 * s);  // under the drag threshold
  eng::Input::injectPointerUp(px(288 + 150) + 3, 512 * s);
  frames(4);
  // The 3-pixel move leaves begin, drag and end out of the log, so the release on the pressed
  // object becomes a click.
  EXPECT_EQ(log, (std::vector<std::string>{"b.down", "b.up", "b.click"}));
}

TEST_F(TapRouting, ClickAfterTheTargetWasDeactivatedIsDropped) {
  eng::GameObject* c = canvas();
  int clicks = 0;
  eng::Button* b = button(c, "btn", {0, 0}, {200, 80}, &clicks);
  frames(1);
  const float s = 960.0f / 1024.0f;
  eng::Input::injectPointerDown(288 * s, 512 * s);
  // The press has to be handled while the button is still active; otherwise there would be no
  // pressed target to lose.
  frames(1);
  b->gameObject()->setActive(false);
  eng::Input::injectPointerUp(288 * s, 512 * s);
  frames(2);
  EXPECT_EQ(clicks, 0);
}

TEST_F(TapRouting, RaycastAllListsTargetsTopmostFirst) {
  eng::GameObject* c = canvas();
  image(c, "under", {0, 0}, {300, 300});
  image(c, "over", {0, 0}, {100, 100});
  frames(1);
  const float s = 960.0f / 1024.0f;
  auto hits = eng::EventSystem::current()->raycastAll({288 * s, 512 * s});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0]->name, "over");
  EXPECT_EQ(hits[1]->name, "under");
  // 5 pixels is about 5.3 canvas units, well outside the larger image, whose lower-left corner is
  // at (138, 362). A miss gives null.
  EXPECT_EQ(eng::EventSystem::current()->raycast({5, 5}), nullptr);
}

TEST_F(TapRouting, SceneEventSystemTakesOverFromTheBuiltInOne) {
  eng::GameObject* es = engine->createObject("EventSystem");
  auto* sys = es->addComponent<eng::EventSystem>();
  // The new component is current as soon as it is added, before a frame has run.
  EXPECT_EQ(eng::EventSystem::current(), sys);
  eng::GameObject* c = canvas();
  int clicks = 0;
  button(c, "btn", {0, 0}, {200, 80}, &clicks);
  frames(1);
  tapCanvas(288, 512);
  EXPECT_EQ(clicks, 1);
  eng::Destroy(es);
  frames(1);
  EXPECT_NE(eng::EventSystem::current(), nullptr);
  EXPECT_NE(eng::EventSystem::current(), sys);
}

}  // namespace
