/*
 * Checks a toggle's state, its change events and the one-at-a-time rule of a group. Changes come
 * from setters, from taps and from the group, and are recorded per toggle, so a test can tell a
 * silent change from a reported one. A toggle joins a group through setGroup or through a
 * reference that is in place before it wakes, and leaves when its object is deactivated.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

class ToggleTest : public uitest::UiTest {
 protected:
  // A toggle at (x, y) of the canvas, recording its changes.
  eng::Toggle* toggle(eng::GameObject* parent, const char* name, eng::Vec2 pos, std::vector<bool>* changes) {
    eng::Image* bg = image(parent, name, pos, {80, 80});
    auto* t = bg->gameObject()->addComponent<eng::Toggle>();
    // Keeps the caller's pointer, so the vector has to live for as long as the toggle can change.
    t->onValueChanged.add([changes](bool on) { changes->push_back(on); });
    return t;
  }
};

TEST_F(ToggleTest, FiresOnlyOnARealChange) {
  eng::GameObject* c = canvas();
  std::vector<bool> changes;
  eng::Toggle* t = toggle(c, "t", {0, 0}, &changes);
  eng::Image* check = image(t->gameObject(), "check", {0, 0}, {40, 40});
  check->raycastTarget = false;
  t->graphic = check;
  frames(1);

  t->setIsOn(false);  // already off
  EXPECT_TRUE(changes.empty());
  t->setIsOn(true);
  t->setIsOn(true);
  EXPECT_EQ(changes, (std::vector<bool>{true}));
  EXPECT_TRUE(check->enabled()) << "the check mark shows while on";

  // Changes the state and the mark but not the record, so the count stays at 1 and the next tap
  // turns the toggle on.
  t->setIsOnWithoutNotify(false);
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_FALSE(t->isOn());
  EXPECT_FALSE(check->enabled());

  tapCanvas(288, 512);
  tapCanvas(288, 512);
  EXPECT_EQ(changes, (std::vector<bool>{true, true, false})) << "each tap flips it";

  t->interactable = false;
  tapCanvas(288, 512);
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(ToggleTest, GroupKeepsOneOnAndItsLastOneCannotBeTappedOff) {
  eng::GameObject* c = canvas();
  auto* group = c->addComponent<eng::ToggleGroup>();
  std::vector<bool> a, b;
  eng::Toggle* ta = toggle(c, "a", {-100, 0}, &a);
  eng::Toggle* tb = toggle(c, "b", {100, 0}, &b);
  ta->setGroup(group);
  tb->setGroup(group);
  frames(1);

  tapCanvas(288 - 100, 512);
  EXPECT_TRUE(ta->isOn());
  tapCanvas(288 + 100, 512);
  EXPECT_TRUE(tb->isOn());
  EXPECT_FALSE(ta->isOn());
  EXPECT_EQ(a, (std::vector<bool>{true, false})) << "switched off by the group, with its own change";
  EXPECT_EQ(b, (std::vector<bool>{true}));

  // A refused tap reports nothing either, so b keeps its single entry.
  tapCanvas(288 + 100, 512);
  EXPECT_TRUE(tb->isOn()) << "the group's last toggle stays on";
  EXPECT_EQ(b.size(), 1u);

  group->allowSwitchOff = true;
  tapCanvas(288 + 100, 512);
  EXPECT_FALSE(tb->isOn());
  EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(ToggleTest, GroupSetFromDataJoinsWhenEnabledAndLeavesWhenDisabled) {
  eng::GameObject* c = canvas();
  auto* group = c->addComponent<eng::ToggleGroup>();
  std::vector<bool> a, b;
  // As scene data does it: the reference is in place before the toggle wakes.
  auto bgA = std::make_unique<eng::GameObject>("a");
  auto* ta = bgA->addComponent<eng::Toggle>();
  ta->group = group;
  ta->onValueChanged.add([&a](bool on) { a.push_back(on); });
  // Ownership moves to the engine while the object stays where it is, so ta remains valid. The
  // toggle joins the group as it wakes.
  engine->adopt(std::move(bgA), c);
  eng::Toggle* tb = toggle(c, "b", {100, 0}, &b);
  tb->setGroup(group);
  ASSERT_EQ(group->toggles().size(), 2u);

  // Shows that the group acts on both: turning b on turns a off.
  ta->setIsOn(true);
  tb->setIsOn(true);
  EXPECT_FALSE(ta->isOn());

  ta->gameObject()->setActive(false);
  EXPECT_EQ(group->toggles().size(), 1u);
  // a goes on while it is outside the group, so b is left alone and both are on.
  ta->setIsOnWithoutNotify(true);
  EXPECT_TRUE(tb->isOn()) << "a toggle outside the group does not switch the others";
}

}  // namespace
