/*
 * Checks the tween actions: which targets each accepts, where it leaves them and what it shows
 * halfway. An action is a description that becomes a running tween when applied to a UI object, a
 * transform or a rigid body, and the tests then advance time by hand and read the target. Most
 * play past the duration, such as 0.6 s for a 0.5 s tween, so that the end value is reached.
 * Tweens of the X kind are stepped separately, through UpdateTweenX.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/tween/TWActions.h"
#include "framework/util/Util.h"
#include "tests/framework/tween/TweenFixture.h"

namespace {

using eng::Vec3;
using eng::pkgui::UITextField;

class TwActionsTest : public pgtest::TweenFixture {
 protected:
  eng::GameObject* sceneObject(Vec3 at = {}) {
    eng::GameObject* go = engine->createObject("go");
    go->transform.localPosition = at;
    return go;
  }
};

// Which target kinds each action has a form for: UI object, transform (rigid bodies always get
// a tween, a wait where nothing else is said).
struct FormCase {
  const char* name;
  // A plain function pointer, which lambdas without captures convert to. Each call builds a new
  // action, so no action is shared between targets.
  tw::Action (*make)();
  bool ui, transform;
};

// An action with a different set of forms needs its row changed here; the rigid body's answer is
// not in the table but worked out in the test.
const FormCase kForms[] = {
    {"MoveTo", [] { return tw::MoveTo(1, 1, 1); }, true, true},
    {"MoveByX", [] { return tw::MoveByX(1, 1); }, true, true},
    {"ScaleBy", [] { return tw::ScaleBy(1, 1); }, true, true},
    {"Shake", [] { return tw::Shake(1, 3); }, true, true},
    {"AlphaTo", [] { return tw::AlphaTo(1, 0); }, true, true},
    {"RotateTo", [] { return tw::RotateTo(1, 90); }, true, false},
    {"RotateBy", [] { return tw::RotateBy(1, 90); }, true, false},
    {"RotateYBy", [] { return tw::RotateYBy(1, 90); }, true, true},
    {"TextIntFromTo", [] { return tw::TextIntFromTo(1, 0, 9, tw::NumberMode::Normal); }, true, false},
    {"TextTemplateValueFromTo", [] { return tw::TextTemplateValueFromTo(1, 0, 9, "n"); }, true, false},
    {"NumberFromTo", [] { return tw::NumberFromTo(1, 0, 9, nullptr); }, true, true},
    {"BezierFromTo2D", [] { return tw::BezierFromTo(1, 0, 0, 9, 9, .2f, .2f, .8f, .2f, 1); }, true, false},
    {"BezierFromTo3D", [] { return tw::BezierFromTo(1, Vec3{}, Vec3{9, 9, 9}, .2f, .2f, .8f, .2f, 1); }, false, true},
    {"Path", [] { return tw::Path(1, {{1, 1, 1}}); }, true, true},
    {"SeqCallback", [] { return tw::SeqCallback([] {}); }, false, false},
    {"Delay", [] { return tw::Delay(1); }, true, true},
};

TEST_F(TwActionsTest, EachKindYieldsATweenOnlyForTheTargetKindsItHasAFormFor) {
  auto ui = staged();
  eng::GameObject* go = sceneObject();
  // The body sits on an object of its own, apart from the one whose transform is tweened.
  auto* body = sceneObject()->addComponent<eng::Rigidbody2D>();
  for (const auto& c : kForms) {
    SCOPED_TRACE(c.name);
    // A null tween is how an action says it has no form for the target.
    EXPECT_EQ(tw::RunTween(ui.get(), c.make()) != nullptr, c.ui);
    EXPECT_EQ(tw::RunTween(go, c.make()) != nullptr, c.transform);
    // SeqCallback is the one action without a tween for a rigid body. The others give one even
    // where the transform flag is false, as with RotateTo.
    const bool bodyForm = std::string(c.name) != "SeqCallback";
    EXPECT_EQ(c.make()->ApplyTween(body) != nullptr, bodyForm);
  }
  // The loop piles up unfinished tweens on the same objects; they are stopped before `ui` goes out
  // of scope.
  tw::ClearAllTween();
}

TEST_F(TwActionsTest, BezierControlPointsFollowTheChordAndTheSide) {
  // The chord is 100 long. The factors .2 and .8 place the control points at x = 20 and 80, and .2
  // of the length sets them 20 to the side; the last argument picks the side. The cast is
  // unchecked, so its type must match what this overload creates.
  auto up = std::static_pointer_cast<TWBezierFromTo>(tw::BezierFromTo(1, 0, 0, 100, 0, .2f, .2f, .8f, .2f, 1));
  EXPECT_NEAR(up->_control1X, 20, 1e-4);
  EXPECT_NEAR(up->_control1Y, 20, 1e-4);
  EXPECT_NEAR(up->_control2X, 80, 1e-4);
  EXPECT_NEAR(up->_control2Y, 20, 1e-4);
  auto down = std::static_pointer_cast<TWBezierFromTo>(tw::BezierFromTo(1, 0, 0, 100, 0, .2f, .2f, .8f, .2f, -1));
  EXPECT_NEAR(down->_control1Y, -20, 1e-4);
  EXPECT_NEAR(down->_control2Y, -20, 1e-4);

  auto ui = staged();
  tw::RunTween(ui.get(), up);
  play(0.5f);
  // The cubic at half time weighs its points 1, 3, 3, 1 over 8: x = (0 + 60 + 240 + 100) / 8 = 50
  // and y = (60 + 60) / 8 = 15.
  EXPECT_NEAR(ui->x(), 50, 1e-3);
  EXPECT_NEAR(ui->y(), 15, 1e-3);
  play(0.6f);
  EXPECT_NEAR(ui->x(), 100, 1e-6);
  EXPECT_NEAR(ui->y(), 0, 1e-6);
}

TEST_F(TwActionsTest, ThreeDimensionalBezierBowsAcrossTheChordAndLandsOnTheEnd) {
  eng::GameObject* go = sceneObject();
  auto a = std::static_pointer_cast<TWBezierFromToXZY>(
      tw::BezierFromTo(1, Vec3{0, 0, 0}, Vec3{100, 0, 0}, .2f, .2f, .8f, .2f, 0));
  EXPECT_NEAR(a->_control1X, 20, 1e-4);
  // In space the bow may point in any direction across the chord, so the test fixes its size, .2
  // of 100, and not its y or z.
  const double side = std::hypot(a->_control1Y, a->_control1Z);
  EXPECT_NEAR(side, 20, 1e-4);
  tw::RunTween(go, a);
  play(1.1f);
  EXPECT_NEAR(go->transform.localPosition.x, 100, 1e-3);
  EXPECT_NEAR(go->transform.localPosition.y, 0, 1e-3);
}

TEST_F(TwActionsTest, TransformMovesKeepZUnlessGivenAndScalesKeepTheirZAsTheFormSays) {
  eng::GameObject* a = sceneObject({0, 0, 7});
  eng::GameObject* b = sceneObject({0, 0, 7});
  tw::RunTween(a, tw::MoveTo(0.5f, 10, 20));
  tw::RunTween(b, tw::MoveTo(0.5f, 10, 20, 30));
  eng::GameObject* c = sceneObject();
  c->transform.localScale = {1, 1, 4};
  eng::GameObject* d = sceneObject();
  d->transform.localScale = {1, 1, 4};
  tw::RunTween(c, tw::ScaleTo(0.5f, 2, 3));
  tw::RunTween(d, tw::ScaleBy(0.5f, 1, 1));
  play(0.6f);
  EXPECT_EQ(a->transform.localPosition, (Vec3{10, 20, 7}));
  EXPECT_EQ(b->transform.localPosition, (Vec3{10, 20, 30}));
  // ScaleTo with two values sets z to 1, although it was 4. ScaleBy adds to x and y, 1 + 1 = 2,
  // and leaves z at 4.
  EXPECT_EQ(c->transform.localScale, (Vec3{2, 3, 1}));
  EXPECT_EQ(d->transform.localScale, (Vec3{2, 2, 4}));
}

TEST_F(TwActionsTest, RotateZByTurnsATransformAndAUiObjectFurther) {
  eng::GameObject* go = sceneObject();
  go->transform.localEulerAngles = {0, 0, 30};
  auto ui = staged();
  ui->setRotation(10);
  tw::RunTween(go, tw::RotateZBy(0.5f, 90));
  tw::RunTween(ui.get(), tw::RotateZBy(0.5f, 90));
  play(0.6f);
  // The turn is added to the starting angle: 30 + 90 = 120 here, and 10 + 90 = 100 for the UI
  // object.
  EXPECT_NEAR(go->transform.localEulerAngles.z, 120, 1e-3);
  EXPECT_NEAR(ui->rotation(), 100, 1e-3);
}

TEST_F(TwActionsTest, MoveByXMovesARigidBodyFromWhereItIs) {
  eng::GameObject* go = sceneObject({3, 4, 0});
  auto* body = go->addComponent<eng::Rigidbody2D>();
  // Without this, gravity could pull the body down and disturb the check on y.
  body->gravityScale = 0;
  tw::RunTweenX(body, tw::MoveByX(1, 5));
  tw::UpdateTweenX(0.5f);
  // Half of the way from x = 3: 3 + 5 * 0.5 = 5.5. The next step overshoots the duration and must
  // stop at 8.
  EXPECT_NEAR(body->position().x, 5.5f, 1e-3);
  tw::UpdateTweenX(0.6f);
  EXPECT_NEAR(body->position().x, 8, 1e-3);
  EXPECT_NEAR(body->position().y, 4, 1e-3);
}

TEST_F(TwActionsTest, AxisMoveOnAUiObjectMovesOnlyThatAxis) {
  auto ui = staged(5, 6);
  tw::RunTween(ui.get(), tw::MoveToY(0.5f, 50));
  play(0.6f);
  EXPECT_EQ(ui->x(), 5);
  EXPECT_EQ(ui->y(), 50);
}

TEST_F(TwActionsTest, AlphaFadesWithTheGivenCurve) {
  auto ui = staged();
  tw::RunTween(ui.get(), tw::AlphaTo(1, 0, eng::Ease::OutQuad));
  play(0.5f);
  // OutQuad(0.5) is 1 - 0.5 * 0.5 = 0.75, so a fade from 1 to 0 has 0.25 left.
  EXPECT_NEAR(ui->alpha(), 0.25f, 1e-3);  // 1 - OutQuad(0.5)
}

TEST_F(TwActionsTest, CounterTextsByNumberModeWithPrefixAndSuffix) {
  // The formatter is shared state, so the test removes it again at the end.
  Util::SetMoneyFormatter([](double v, bool trim) { return "$" + Util::NumberToString(v, 2, trim); });
  // The Currency and ThousandAtom rows count in ten-thousandths: 125000 is 12.50, and 12345678 is
  // 1234.5678, cut to three decimals and not rounded up to .568. The last row uses a mode outside
  // the named ones.
  struct Case {
    tw::NumberMode mode;
    std::int64_t value;
    const char* prefix;
    const char* suffix;
    std::string text;
  } cases[] = {
      {tw::NumberMode::Normal, 1234, "x", "!", "x1234!"},
      {tw::NumberMode::KMBT, 1234, "", "", "1.23k"},
      {tw::NumberMode::Thousand, 1234567, "", "", "1,234,567"},
      {tw::NumberMode::ThousandAtom, 12345678, "", "", "1,234.567"},
      {tw::NumberMode::Currency, 125000, "", "", "$12.50"},  // ten-thousandths, not trimmed
      {static_cast<tw::NumberMode>(9), 5, "a", "b", ""},      // empty text: no prefix or suffix
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto field = staged<UITextField>();
    tw::RunTween(field.get(), tw::TextIntFromTo(0.5f, 0, c.value, c.mode, c.prefix, c.suffix));
    play(0.6f);
    EXPECT_EQ(field->text(), c.text);
  }
  Util::SetMoneyFormatter(nullptr);
}

TEST_F(TwActionsTest, TemplateCounterWritesItsVariableAndNothingOnOtherObjects) {
  auto field = staged<UITextField>();
  // The braces hold a template variable `n` with its default value; the tween sets the variable
  // and leaves the words around it alone.
  field->setText("Gold {n=0} now");
  tw::RunTween(field.get(), tw::TextTemplateValueFromTo(1, 100, 200, "n"));
  play(0.5f);
  EXPECT_EQ(field->text(), "Gold 150 now");
  auto plain = staged();
  // An object without text still gets a tween, which runs its time and changes nothing.
  EXPECT_NE(tw::RunTween(plain.get(), tw::TextTemplateValueFromTo(1, 1, 2, "n")), nullptr);
  play(1.1f);
  EXPECT_EQ(field->text(), "Gold 200 now");
}

TEST_F(TwActionsTest, NumberCounterHandsTheValuesToItsStep) {
  auto ui = staged();
  float last = -1;
  tw::RunTween(ui.get(), tw::NumberFromTo(1, 10, 20, [&](float v) { last = v; }));
  play(0.5f);
  EXPECT_NEAR(last, 15, 1e-3);
}

TEST_F(TwActionsTest, PathResolutionBelowTwoIsOneAndAUiObjectFollowsThePath) {
  // Resolutions 0 and 1 both end up as 1.
  EXPECT_EQ(std::static_pointer_cast<TWPath>(tw::Path(1, {}, eng::Ease::Linear, eng::PathType::Linear,
                                                      eng::PathMode::Full3D, 0))->_resolution, 1);
  EXPECT_EQ(std::static_pointer_cast<TWPath>(tw::Path(1, {}, eng::Ease::Linear, eng::PathType::Linear,
                                                      eng::PathMode::Full3D, 1))->_resolution, 1);
  auto ui = staged();
  tw::RunTween(ui.get(), tw::Path(2, {{10, 0, 0}, {10, 10, 0}}));
  // The path has two legs of 10, starting from the object's own position, so half of the 2 s
  // brings it to the corner at (10, 0).
  play(1);
  EXPECT_NEAR(ui->x(), 10, 1e-3);
  EXPECT_NEAR(ui->y(), 0, 1e-3);
  play(1.1f);
  EXPECT_EQ(ui->position(), (Vec3{10, 10, 0}));
}

TEST_F(TwActionsTest, UiShakeStaysInThePlaneAndComesBack) {
  auto ui = staged(50, 50);
  // A z other than 0 makes any change of depth by the shake visible.
  ui->SetPosition(50, 50, 2);
  // A fixed seed makes the random offsets the same in every run.
  eng::Tweens::setSeed(3);
  tw::RunTween(ui.get(), tw::Shake(0.5f, 4));
  bool moved = false;
  // 40 steps of 0.01 s cover 0.4 s of the 0.5 s shake, so each check falls while it still runs.
  // `moved` guards against a shake that does nothing, which would pass the limit check too.
  for (int i = 0; i < 40; ++i) {
    play(0.01f);
    moved = moved || ui->x() != 50;
    EXPECT_EQ(ui->z(), 2);
    EXPECT_LE(std::fabs(ui->x() - 50), 4.001f);
  }
  play(0.2f);
  EXPECT_TRUE(moved);
  EXPECT_EQ(ui->position(), (Vec3{50, 50, 2}));
}

TEST_F(TwActionsTest, SettersLeaveADisposedObjectAndADestroyedObjectAlone) {
  auto ui = std::make_shared<eng::pkgui::UIContainer>();
  eng::GameObject* go = sceneObject();
  auto tween = tw::MoveTo(1, 9, 9)->ApplyTween(ui.get());  // not registered: disposal does not kill it
  auto tween2 = tw::MoveTo(1, 9, 9)->ApplyTween(go);
  ui->Dispose();
  eng::Destroy(go);
  // Runs past the full duration, so the setters have had their chance to write to both dead
  // targets; x must still be 0 and both tweens must have ended.
  play(1.1f);
  EXPECT_EQ(ui->x(), 0);
  EXPECT_FALSE(tween->isActive());
  EXPECT_FALSE(tween2->isActive());
}

}  // namespace
