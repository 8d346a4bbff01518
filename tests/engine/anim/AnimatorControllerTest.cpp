/*
 * Covers how animator controllers get from JSON to a running animator. Malformed text has to give
 * a null controller and one error that names the faulty element, and a missing file has to leave
 * the animator idle. The controllers under assets/anim are then loaded for real, and the toast's
 * is played through opening and closing with a probe counting its events. The last test goes
 * through the type registry instead, filling an Animator's fields by name from JSON values.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/RegisterAnim.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace {
using animtest::AnimTest;

class Swatch : public eng::Graphic {
 public:
  void paint(eng::UiPainter&, const eng::Rect&) override {}
};

class AnimatorControllerTest : public AnimTest {};

TEST_F(AnimatorControllerTest, MalformedControllersLogOneErrorNamingTheSpot) {
  // The path of the element at fault, as the error message has to spell it, goes with each text.
  struct Case {
    const char* json;
    const char* where;
  };
  const Case cases[] = {
      {R"({"states": []})", "states"},
      {R"({"states": [{"name": "A", "clip": "Nope"}]})", "states[0].clip"},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1]"},
      {R"({"states": [{"name": "A"}], "defaultState": "B"})", "defaultState"},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "B", "trigger": "t"}]})", "transitions[0].to"},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})", "transitions[0]"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": 1, "to": "A", "trigger": "t"}]})",
       "transitions[0].from"},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "exitime": 1}]})", "transitions[0]"},
      {R"({"clips": [{"name": "C", "tracks": [{"property": "alpah", "keys": [[0, 1]]}]}], "states": [{"name": "A"}]})",
       "clips[0].tracks[0].property"},
      {R"({"clips": [{"name": "C", "tracks": [{"property": "position", "keys": [[0, [1, 2]], [1, [1, 2, 3]]]}]}],
          "states": [{"name": "A"}]})",
       "clips[0].tracks[0].keys[1]"},
      {R"({"clips": [{"name": "C", "length": 0.5, "events": [{"time": 1, "function": "F"}]}], "states": [{"name": "A"}]})",
       "clips[0].length"},
      {R"({"clips": [{"name": "C", "events": [{"time": 1}]}], "states": [{"name": "A"}]})", "clips[0].events[0].function"},
      {R"({"clips": ["anim/does_not_exist"], "states": [{"name": "A"}]})", "clips[0]"},
      {R"({"states": [{"name": "A"}], "colour": 1})", "colour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    eng::LogCapture log;
    EXPECT_EQ(controller(c.json), nullptr);
    // Exactly one error, so a bad element must not set off follow-up errors; stopping here also
    // keeps lines()[0] below from reading an empty log.
    ASSERT_EQ(log.count(eng::LogLevel::Error), 1);
    // The closing colon pins the whole path: an error at "transitions[0].to" does not pass for one
    // at "transitions[0]".
    EXPECT_TRUE(log.contains(std::string("test.json: ") + c.where + ":")) << log.lines()[0].message;
  }
}

TEST_F(AnimatorControllerTest, MissingControllerFileIsReportedOnceAndTheAnimatorIdles) {
  eng::LogCapture log;
  for (const char* name : {"one", "two"}) {
    eng::GameObject* obj = engine->createObject(name);
    // The object stays inactive until the controller path is set, so activation already finds the
    // path in place.
    obj->setActive(false);
    auto* a = obj->addComponent<eng::Animator>();
    a->controller = "anim/NoSuchController";
    obj->setActive(true);
    // Triggers and Play must be harmless with no controller loaded, because game code may call
    // them without checking.
    a->SetTrigger("x");
    a->Play("y");
    EXPECT_EQ(a->runtimeController(), nullptr);
    EXPECT_FALSE(a->isPlaying());
  }
  frames(3);
  // Two animators name the same file and three frames follow, yet one message is expected, so the
  // failed load must not be reported per animator or per frame. The name was given without its
  // extension, which the message shows added.
  EXPECT_EQ(log.countContaining("assets/anim/NoSuchController.json"), 1);
}

// The toast page's animations: it pops in by itself and fades out when told to close.
TEST_F(AnimatorControllerTest, ShippedToastAnimationsOpenThenCloseOnRequest) {
  eng::GameObject* bg = engine->createObject("bg");
  // The title child, the probe and the controller path are all added while the object is inactive,
  // so they exist before the opening state starts.
  bg->setActive(false);
  auto* image = bg->addComponent<Swatch>();
  auto* title = engine->createObject("title", bg)->addComponent<Swatch>();
  auto* probe = bg->addComponent<animtest::EventProbe>();
  probe->setTypeName("AnimEventProbe");
  // Both event names lead to Hit, so the probe records the same "Hit" for either and the checks
  // below can go only by the number of calls.
  eng::Registry::instance().add<animtest::EventProbe>("AnimEventProbe")
      .method("OnTipsOpened", &animtest::EventProbe::Hit)
      .method("OnTipsClosed", &animtest::EventProbe::Hit);
  auto* a = bg->addComponent<eng::Animator>();
  a->controller = "anim/Tips.json";
  eng::LogCapture log;
  bg->setActive(true);
  ASSERT_NE(a->runtimeController(), nullptr) << (log.lines().empty() ? "" : log.lines()[0].message);

  const eng::AnimationClip* open = a->getClip("TipsOpen");
  const eng::AnimationClip* close = a->getClip("TipsClose");
  ASSERT_TRUE(open && close);
  EXPECT_FLOAT_EQ(open->length, 0.3f);
  EXPECT_FLOAT_EQ(close->length, 0.3f);
  EXPECT_TRUE(a->isInState("TipsOpen"));
  // No frame has run yet, so the first pose must already be written on activation; otherwise the
  // toast could show at full alpha for a moment.
  EXPECT_FLOAT_EQ(image->color.a, 0);  // invisible before the first frame

  // 20 frames of 0.02 s make 0.4 s, past the 0.3 s clip, so the end pose is reached and held.
  frames(20, 0.02f);
  EXPECT_NEAR(bg->transform.localScale.x, 1, 1e-4);
  EXPECT_NEAR(image->color.a, 1, 1e-4);
  EXPECT_NEAR(title->color.a, 1, 1e-4);
  EXPECT_EQ(probe->calls.size(), 1u);  // opened
  frames(100, 0.02f);  // stays open
  EXPECT_NEAR(image->color.a, 1, 1e-4);

  a->Play("TipsClose");
  // 16 frames make 0.32 s, just over the closing clip's 0.3 s, so its last key and its event are
  // both passed.
  frames(16, 0.02f);
  EXPECT_NEAR(image->color.a, 0, 1e-4);
  EXPECT_NEAR(title->color.a, 0, 1e-4);
  // The count includes the opening call, so 2 means that closing fired once and opening did not
  // fire again.
  EXPECT_EQ(probe->calls.size(), 2u);  // closed
  EXPECT_EQ(log.count(eng::LogLevel::Warning) + log.count(eng::LogLevel::Error), 0);
}

// Every controller the game ships loads without an error (clip files of their own sit in anim/clips).
TEST_F(AnimatorControllerTest, EveryShippedControllerLoads) {
  const auto folder = pgtest::sourceDir() / "assets" / "anim";
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // Taken relative to the parent of anim, the path starts with "anim/", the same form that
    // animators use for their controller field.
    const auto rel = std::filesystem::relative(entry.path(), folder.parent_path()).generic_string();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (rel.rfind("anim/clips/", 0) == 0) continue;
    SCOPED_TRACE(rel);
    eng::LogCapture log;
    EXPECT_NE(eng::AnimatorController::load(rel), nullptr);
    EXPECT_EQ(log.count(eng::LogLevel::Error), 0) << (log.lines().empty() ? "" : log.lines()[0].message);
    ++checked;
  }
  // Without a minimum, an empty folder would let the loop pass having checked nothing.
  EXPECT_GE(checked, 1);  // Tips.json at least
}

TEST_F(AnimatorControllerTest, AnimatorReadsItsFieldsFromSceneData) {
  // The fixture registers only the probe type, so Animator must be registered here before it can
  // be found by name.
  eng::registerAnimComponents();
  const eng::TypeInfo* info = eng::Registry::instance().find("Animator");
  ASSERT_NE(info, nullptr);
  // The component is created on its own, attached to no object, so only its fields can be
  // examined.
  auto c = info->create();
  eng::LoadContext ctx("test.json");
  EXPECT_TRUE(info->field("controller")->read(*c, "anim/Tips.json", ctx));
  EXPECT_TRUE(info->field("speed")->read(*c, 1.5, ctx));
  EXPECT_EQ(static_cast<eng::Animator&>(*c).controller, "anim/Tips.json");
  EXPECT_FLOAT_EQ(static_cast<eng::Animator&>(*c).speed, 1.5f);
  EXPECT_TRUE(info->hasMethod("SetTrigger"));
}

}  // namespace
