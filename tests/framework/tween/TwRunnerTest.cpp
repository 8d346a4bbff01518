/*
 * Exercises the two ways of running tweens in namespace tw: RunTween, whose tweens advance with
 * the engine frames that play() steps, and RunTweenX, whose tweens advance only when UpdateTweenX
 * is called. Running tweens are recorded by target: allTweenA holds UI objects and allTweenB scene
 * objects for the first way, allTweenX and allTweenY do the same for the second, and allTweenListX
 * lists the manual tweens flat. The tests follow these tables, together with the handlers hooked
 * on the target's onRemovedFromStage, through natural ends, StopAllTween, ClearAllTween and
 * disposal.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/framework/tween/TweenFixture.h"

namespace {

using eng::pkgui::UIContainer;

class TwRunnerTest : public pgtest::TweenFixture {};

TEST_F(TwRunnerTest, StopAllTweenOnATargetWithoutTweensDoesNothing) {
  auto ui = staged();
  eng::GameObject* go = engine->createObject("go");
  tw::StopAllTween(ui.get());
  tw::StopAllTween(go);
  EXPECT_TRUE(tw::allTweenA().empty());
  EXPECT_TRUE(tw::allTweenB().empty());
  EXPECT_TRUE(ui->onRemovedFromStage.isEmpty());
}

TEST_F(TwRunnerTest, DisposingKillsEveryTweenWithoutCompletionAndLeavesNoEntry) {
  auto ui = staged();
  int completes = 0;
  tw::RunTween(ui.get(), tw::MoveTo(1, 50, 50))->onComplete([&] { ++completes; });
  tw::RunTween(ui.get(), tw::Callback(0.5f, [&] { ++completes; }));
  tw::RunTweenX(ui.get(), tw::AlphaTo(1, 0))->onComplete([&] { ++completes; });
  play(0.2f);
  // Two, not three: the fade was started by RunTweenX and is recorded in allTweenX. At 0.2 s the
  // 0.5 s callback is still pending, so disposal has live tweens of every sort to kill.
  ASSERT_EQ(tw::allTweenA().at(ui.get()).size(), 2u);
  ui->Dispose();
  EXPECT_FALSE(tw::allTweenA().contains(ui.get()));
  EXPECT_FALSE(tw::allTweenX().contains(ui.get()));
  EXPECT_TRUE(tw::allTweenListX().empty());
  // The shared pointer keeps the disposed object readable. Its x stopped part of the way to 50, so
  // a move that survived would change it in the steps below.
  const float x = ui->x();
  play(2);
  tw::UpdateTweenX(2);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(ui->x(), x);
  EXPECT_EQ(eng::Tweens::activeCount(), 0u);
}

TEST_F(TwRunnerTest, OneRegistrationOfEachDisposalHandlerHoweverManyTweens) {
  auto ui = staged();
  tw::RunTween(ui.get(), tw::MoveTo(1, 1, 1));
  tw::RunTween(ui.get(), tw::ScaleTo(1, 2));
  // The handler belongs to the target's table entry, not to the tween, so the second RunTween adds
  // none. The manual side hooks one of its own, which makes two further down.
  EXPECT_EQ(ui->onRemovedFromStage.count(), 1u);
  tw::RunTweenX(ui.get(), tw::MoveTo(1, 1, 1));
  tw::RunTweenX(ui.get(), tw::AlphaTo(1, 0));
  EXPECT_EQ(ui->onRemovedFromStage.count(), 2u);
  tw::StopAllTween(ui.get());
  EXPECT_TRUE(ui->onRemovedFromStage.isEmpty());
}

TEST_F(TwRunnerTest, AUiTweenThatEndsLeavesAnEmptyListATransformTweenTakesItsEntry) {
  auto ui = staged();
  eng::GameObject* go = engine->createObject("go");
  tw::RunTween(ui.get(), tw::MoveTo(0.1f, 5, 5));
  tw::RunTween(go, tw::MoveTo(0.1f, 5, 5));
  EXPECT_TRUE(tw::allTweenB().contains(go));
  play(0.3f);
  // A UI target keeps its entry with an empty list, so code that asks whether it has running
  // tweens must look at the list and not just at contains().
  ASSERT_TRUE(tw::allTweenA().contains(ui.get()));
  EXPECT_TRUE(tw::allTweenA().at(ui.get()).empty());
  EXPECT_FALSE(tw::allTweenB().contains(go));
  EXPECT_EQ(go->transform.localPosition, (eng::Vec3{5, 5, 0}));
}

TEST_F(TwRunnerTest, StopAllTweenKillsWithoutCompletingAndUnregisters) {
  auto ui = staged();
  eng::GameObject* go = engine->createObject("go");
  int completes = 0;
  tw::RunTween(ui.get(), tw::MoveTo(1, 100, 0))->onComplete([&] { ++completes; });
  tw::RunTween(go, tw::MoveTo(1, 100, 0))->onComplete([&] { ++completes; });
  tw::RunTweenX(go, tw::MoveTo(1, 100, 0))->onComplete([&] { ++completes; });
  play(0.5f);
  tw::StopAllTween(ui.get());
  tw::StopAllTween(go);
  EXPECT_TRUE(tw::allTweenA().empty());
  EXPECT_TRUE(tw::allTweenB().empty());
  EXPECT_TRUE(tw::allTweenY().empty());
  EXPECT_TRUE(tw::allTweenListX().empty());
  play(1);
  EXPECT_EQ(completes, 0);
  // Half of the 1 s move to 100 was played before the stop. Each 10 ms frame moves 1 unit, so the
  // tolerance allows for about one frame, and the further second played must add nothing.
  EXPECT_NEAR(ui->x(), 50, 1.5);
}

TEST_F(TwRunnerTest, ManualTweensMoveOnlyThroughUpdateTweenX) {
  auto ui = staged();
  auto t = tw::RunTweenX(ui.get(), tw::MoveTo(1, 100, 0));
  play(1);
  EXPECT_EQ(ui->x(), 0);
  // A step of zero still visits the list, but neither moves nor ends a tween that has time left.
  tw::UpdateTweenX(0);
  EXPECT_EQ(ui->x(), 0);
  EXPECT_TRUE(t->isActive());
  tw::UpdateTweenX(0.25f);
  EXPECT_NEAR(ui->x(), 25, 1e-3);
  // The steps add up to 1.25 s for a 1 s tween; the surplus is cut off and x lands exactly on 100.
  tw::UpdateTweenX(1);
  EXPECT_EQ(ui->x(), 100);
  EXPECT_FALSE(t->isActive());
  EXPECT_TRUE(tw::allTweenListX().empty());
  EXPECT_TRUE(tw::allTweenX().at(ui.get()).empty());  // the entry stays
  tw::UpdateTweenX(0);
}

TEST_F(TwRunnerTest, UpdateTweenXZeroPassesOverPausedTweensAndKillsFinishedOnes) {
  auto ui = staged();
  auto a = tw::RunTweenX(ui.get(), tw::MoveTo(1, 100, 0));
  auto b = tw::RunTweenX(ui.get(), tw::AlphaTo(0, 0));  // a zero-length fade: complete at once
  a->pause();
  tw::UpdateTweenX(0);
  EXPECT_FALSE(b->isActive());
  EXPECT_EQ(ui->alpha(), 0);
  EXPECT_TRUE(a->isActive());
  // What remains is the paused move; the finished fade was dropped in the same zero step.
  EXPECT_EQ(tw::allTweenListX().size(), 1u);
}

TEST_F(TwRunnerTest, ADelayThenACallbackInASequenceCallsBackHalfASecondInPlusTheSequenceDelay) {
  auto ui = staged();
  double at = -1;
  double now = 0;
  // The sequence's own delay comes first: 0.25 s, then the 0.5 s part, so the callback is due at
  // 0.75 s.
  tw::RunTween(ui.get(), tw::Sequence(tw::Delay(0.5f), tw::Callback([&] { at = now; }))->SetDelay(0.25f));
  for (int i = 0; i < 100; ++i) {
    frames(1, 0.01f);
    // The clock advances after the frame, so a callback in the frame that reaches 0.75 s records
    // about 0.74. The tolerance of 0.011 covers that one frame plus rounding.
    now += 0.01;
  }
  EXPECT_NEAR(at, 0.75, 0.011);
}

TEST_F(TwRunnerTest, SeqCallbackRunDirectlyStartsNothingButWorksInASequence) {
  auto ui = staged();
  int calls = 0;
  // The null return goes with no table entry and no disposal handler, so a caller must not chain
  // onComplete on this result.
  EXPECT_EQ(tw::RunTween(ui.get(), tw::SeqCallback([&] { ++calls; })), nullptr);
  EXPECT_FALSE(tw::allTweenA().contains(ui.get()));
  EXPECT_TRUE(ui->onRemovedFromStage.isEmpty());
  tw::RunTween(ui.get(), tw::Sequence(tw::SeqCallback(0.2f, [&] { ++calls; })));
  play(0.1f);
  EXPECT_EQ(calls, 0);
  play(0.15f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TwRunnerTest, SequencePartsRunInOrderWithTheirOwnEasesAndTheSequenceLoops) {
  auto ui = staged();
  // One cycle lasts 1 s, x moving in the first half and y in the second. SetLoop(2) means two
  // cycles in all: the 2.25 s played below outlast them.
  auto seq = tw::RunTween(ui.get(), tw::Sequence(tw::MoveTo(0.5f, 10, 0), tw::MoveTo(0.5f, 10, 20))->SetLoop(2));
  play(0.5f);
  EXPECT_NEAR(ui->x(), 10, 1e-3);
  play(0.5f);
  EXPECT_NEAR(ui->y(), 20, 1e-3);
  play(0.25f);  // the second cycle moves again from where the first started
  EXPECT_NEAR(ui->x(), 5, 0.3);
  play(1);
  EXPECT_FALSE(seq->isActive());
}

TEST_F(TwRunnerTest, RemoveSelfDisposesTheObjectOrDestroysTheSceneObject) {
  auto ui = staged();
  eng::GameObject* go = engine->createObject("go");
  // The reference turns false once the scene object is destroyed, which the raw pointer could not
  // show.
  eng::Ref<eng::GameObject> ref(go);
  tw::RunTween(ui.get(), tw::RemoveSelf(0.2f));
  tw::RunTween(go, tw::RemoveSelf(0.2f));
  play(0.1f);
  EXPECT_FALSE(ui->isDisposed());
  play(0.15f);
  EXPECT_TRUE(ui->isDisposed());
  EXPECT_EQ(ui->parent(), nullptr);
  EXPECT_FALSE(ref);
}

TEST_F(TwRunnerTest, RemoveSelfOfAnObjectAlreadyDisposedDoesNothing) {
  auto ui = std::make_shared<UIContainer>();  // never staged: disposal still ends its tweens
  auto t = tw::RunTweenX(ui.get(), tw::RemoveSelf(0.2f));
  tw::RunTween(ui.get(), tw::RemoveSelf(0.1f));
  ui->Dispose();
  EXPECT_FALSE(t->isActive());
  play(0.5f);
  tw::UpdateTweenX(1);
  EXPECT_TRUE(ui->isDisposed());
}

TEST_F(TwRunnerTest, ClearAllTweenKillsEverythingAndHandlersLaterFindNoEntry) {
  auto ui = staged();
  eng::GameObject* go = engine->createObject("go");
  int completes = 0;
  tw::RunTween(ui.get(), tw::MoveTo(1, 9, 9))->onComplete([&] { ++completes; });
  tw::RunTween(go, tw::MoveTo(1, 9, 9))->onComplete([&] { ++completes; });
  tw::RunTweenX(ui.get(), tw::MoveTo(1, 9, 9))->onComplete([&] { ++completes; });
  tw::RunTweenX(go, tw::MoveTo(1, 9, 9))->onComplete([&] { ++completes; });
  tw::ClearAllTween();
  EXPECT_TRUE(tw::allTweenA().empty());
  EXPECT_TRUE(tw::allTweenB().empty());
  EXPECT_TRUE(tw::allTweenX().empty());
  EXPECT_TRUE(tw::allTweenY().empty());
  EXPECT_TRUE(tw::allTweenListX().empty());
  // Clearing empties the tables but leaves both handlers hooked on the object, so the disposal
  // that follows runs them with no entry to find.
  EXPECT_EQ(ui->onRemovedFromStage.count(), 2u);
  ui->Dispose();
  play(2);
  tw::UpdateTweenX(2);
  EXPECT_EQ(completes, 0);
}

}  // namespace
