// Dialogs through the manager: opening by class, the page on the dialog layer, arguments, the
// close animation on real time, reopening while it runs, missing pages, events, the hide group
// and the click gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "framework/ui/HideGo.h"
#include "framework/ui/SDialogManager.h"
#include "framework/ui/SDialogX.h"
#include "framework/ui/UIManager.h"
#include "tests/framework/ui/TestDialogs.h"
#include "tests/framework/ui/UiSceneFixture.h"

namespace uitest {
namespace {

using Journal = std::vector<std::string>;

// Adds page and controller files, a journal and dialog layer helpers to the UI scene. The dialogs
// opened here write their steps to the journal, so tests can compare whole call sequences.
class DialogTest : public UiSceneTest {
 protected:
  void SetUp() override {
    UiSceneTest::SetUp();
    // The journal is one global shared by all the dialog classes, so entries left by an earlier
    // test would break the exact comparisons.
    journal.clear();
    writeAsset("Prefab/PlainPage.json", kPlainPage);
    writeAsset("Prefab/AnimatedPage.json", kAnimatedPage);
    writeAsset("Prefab/NoCloseClipPage.json", kNoCloseClipPage);
    writeAsset("anim/Page.json", kPageController);
    writeAsset("anim/PageOpenOnly.json", kOpenOnlyController);
  }
  SDialogManager& dialogs() { return SDialogManager::instance(); }
  eng::GameObject* dialogLayer() { return UIManager::instance()->DialogLayer.get(); }
  // Pages on the dialog layer that are not going away.
  int livePages() {
    int n = 0;
    // A destroyed page stays a child of the layer until a frame has run, so childCount() alone
    // would count pages that are on their way out.
    for (const auto& c : dialogLayer()->children()) n += c->destroyRequested() ? 0 : 1;
    return n;
  }
};

TEST_F(DialogTest, OpenCreatesTheDialogShowsItsPageAndRunsItsStepsInOrder) {
  eng::LogCapture log;
  auto dialog = dialogs().OpenDialog<PlainDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->name, "PlainDialog");
  EXPECT_TRUE(dialog->isOpen());
  // There is no InitData entry because no argument was given. The order matters: OnInit loads the
  // page, and InitTouchListener looks up "box/okBtn" in it, so binding the button any earlier
  // would find nothing.
  EXPECT_EQ(journal, (Journal{"PlainDialog.OnInit", "PlainDialog.OnEnter", "PlainDialog.InitTouchListener"}));
  EXPECT_TRUE(log.contains("PlainDialog Open 结束"));

  ASSERT_TRUE(dialog->panel);
  eng::GameObject* page = dialog->panel.get();
  EXPECT_EQ(page->parent(), dialogLayer());
  EXPECT_EQ(page->name, "PlainPage");
  // The page's anchors span the whole parent with size 0, so zero offsets mean that it fills the
  // dialog layer exactly.
  EXPECT_EQ(page->transform.rect.offsetMin(), (eng::Vec2{0, 0}));
  EXPECT_EQ(page->transform.rect.offsetMax(), (eng::Vec2{0, 0}));
  EXPECT_NE(dialog->boundButton, nullptr);

  EXPECT_TRUE(dialogs().HasDialog<PlainDialog>());
  EXPECT_EQ(dialogs().GetDialog<PlainDialog>(), dialog);
  EXPECT_EQ(dialogs().dialogCount(), 1);
  EXPECT_TRUE(dialogs().hasAnyDialog());
  EXPECT_TRUE(SDialogX<PlainDialog>::isShowing());
}

TEST_F(DialogTest, DialogsAreKeyedByTheShortClassName) {
  auto inner = dialogs().OpenDialog<nested::InnerDialog>();
  // The name carries no namespace: it is "InnerDialog", without the "nested" part.
  EXPECT_EQ(inner->name, "InnerDialog");
  EXPECT_TRUE(dialogs().HasDialog<nested::InnerDialog>());
  EXPECT_FALSE(dialogs().HasDialog<PlainDialog>());
}

TEST_F(DialogTest, ArgumentsReachInitDataOnlyWhenAtLeastOneIsGiven) {
  auto none = dialogs().OpenDialog<PlainDialog>();
  EXPECT_TRUE(none->received.empty());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "PlainDialog.InitData"), 0);

  int called = 0;
  // Arguments travel as std::any, and any_cast needs the exact stored type. The literal therefore
  // has to arrive as a std::string and the lambda as a std::function<void()>, or the casts below
  // would throw.
  auto some = dialogs().OpenDialog<AnimatedDialog>(7, "text", [&called] { ++called; });
  ASSERT_EQ(some->received.size(), 3u);
  EXPECT_EQ(std::any_cast<int>(some->received[0]), 7);
  EXPECT_EQ(std::any_cast<std::string>(some->received[1]), "text");
  std::any_cast<std::function<void()>>(some->received[2])();  // callbacks arrive in one form
  EXPECT_EQ(called, 1);
  // InitData runs before the page is made.
  EXPECT_EQ(journal[3], "AnimatedDialog.InitData");
  EXPECT_EQ(journal[4], "AnimatedDialog.OnInit");

  // A vector of std::any is taken as the argument list itself, not wrapped as a single argument:
  // received holds the 1.5 directly.
  auto listed = dialogs().OpenDialog<NoCloseClipDialog>(std::vector<std::any>{1.5});
  ASSERT_EQ(listed->received.size(), 1u);
  EXPECT_EQ(std::any_cast<double>(listed->received[0]), 1.5);
}

TEST_F(DialogTest, OpeningAnOpenDialogOnlyReturnsIt) {
  int opens = 0;
  // The fixture's address serves as the owner key under which the listener is registered.
  SDialogManager::listener().OnDialogOpen(this, [&](std::type_index) { ++opens; });
  auto first = dialogs().OpenDialog<PlainDialog>();
  journal.clear();
  // The 42 is dropped: an open dialog is handed back as it is, so new arguments do not reach it.
  auto again = dialogs().OpenDialog<PlainDialog>(42);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(journal.empty());  // no InitData, no second page
  EXPECT_TRUE(first->received.empty());
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(livePages(), 1);
}

// Pages without a "PageClose" clip close, unregister and go away within the call to Close.
class ImmediateCloseTest : public DialogTest, public ::testing::WithParamInterface<int> {};

// Parameter 0 uses a page without an Animator, parameter 1 a page whose Animator knows only
// "PageOpen". Neither has a close animation to wait for, so both must behave alike.
TEST_P(ImmediateCloseTest, PageWithoutCloseClipClosesAtOnce) {
  std::shared_ptr<JournalDialog> dialog;
  if (GetParam() == 0) dialog = dialogs().OpenDialog<PlainDialog>();
  else dialog = dialogs().OpenDialog<NoCloseClipDialog>();
  eng::GameObject* page = dialog->panel.get();
  ASSERT_NE(page, nullptr);
  int closes = 0;
  bool anyDialogSeenByCloseListener = true;
  SDialogManager::listener().OnDialogClose(this, [&](std::type_index) {
    ++closes;
    // The state is sampled inside the callback because the order is what counts: the dialog must
    // be unregistered before listeners hear of the close.
    anyDialogSeenByCloseListener = dialogs().hasAnyDialog();
  });
  // Cleared after opening, so that the comparison below sees the closing steps alone.
  journal.clear();

  dialog->Close();
  EXPECT_FALSE(dialog->isOpen());
  EXPECT_EQ(journal, (Journal{dialog->name + ".OnClose", dialog->name + ".OnExit"}));
  EXPECT_FALSE(dialogs().hasAnyDialog());
  EXPECT_EQ(dialogs().dialogCount(), 0);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(anyDialogSeenByCloseListener);  // the dialog mask hides with the last dialog
  // Close only requests the destruction. The object itself lives until the next frame, which is
  // why the raw pointer can still be read here.
  EXPECT_TRUE(page->destroyRequested());
  frames(1);
  EXPECT_EQ(dialogLayer()->childCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(NoAnimatorOrNoClip, ImmediateCloseTest, ::testing::Values(0, 1));

TEST_F(DialogTest, CloseAnimationKeepsTheDialogRegisteredForItsLengthOnRealTime) {
  auto dialog = dialogs().OpenDialog<AnimatedDialog>();
  // A Ref turns false once its object is destroyed, so it can be tested after the page has gone,
  // where a raw pointer would dangle.
  eng::Ref<eng::GameObject> page = dialog->panel;
  eng::Time::setTimeScale(0);  // the game is paused: the close still runs on real time
  journal.clear();

  dialogs().CloseDialog<AnimatedDialog>();
  EXPECT_EQ(page->getComponent<eng::Animator>()->currentState(), "PageClose");
  // The "PageClose" clip lasts 0.5 s. At 0.4 s the dialog is still registered but no longer open;
  // the further 0.2 s below take it past the end.
  runSeconds(0.4);
  EXPECT_TRUE(dialogs().hasAnyDialog());
  EXPECT_TRUE(dialogs().HasDialog<AnimatedDialog>());
  ASSERT_EQ(dialogs().GetDialog<AnimatedDialog>(), dialog);
  EXPECT_FALSE(dialog->isOpen());
  EXPECT_TRUE(page);
  dialogs().CloseDialog<AnimatedDialog>();  // closing: does nothing
  dialog->Close();
  // The two extra closes left no trace: OnClose ran once, and OnExit waits for the animation to
  // end.
  EXPECT_EQ(journal, (Journal{"AnimatedDialog.OnClose"}));

  runSeconds(0.2);
  EXPECT_EQ(journal, (Journal{"AnimatedDialog.OnClose", "AnimatedDialog.OnExit"}));
  EXPECT_FALSE(dialogs().hasAnyDialog());
  EXPECT_FALSE(page);

  // A later open makes a new dialog object.
  auto next = dialogs().OpenDialog<AnimatedDialog>();
  EXPECT_NE(next, dialog);
}

// Covers the risk that the timer of the first close, still pending when the dialog is reopened,
// tears down the new page or unregisters the dialog.
TEST_F(DialogTest, ReopeningDuringTheCloseAnimationKeepsTheNewPage) {
  int closeEvents = 0;
  SDialogManager::listener().OnDialogClose(this, [&](std::type_index) { ++closeEvents; });
  auto dialog = dialogs().OpenDialog<AnimatedDialog>();
  eng::Ref<eng::GameObject> oldPage = dialog->panel;
  dialog->Close();
  // 0.2 s into a 0.5 s clip, so about 0.3 s of the old close are still to come when the dialog is
  // opened again.
  runSeconds(0.2);
  journal.clear();

  auto again = dialogs().OpenDialog<AnimatedDialog>();
  EXPECT_EQ(again, dialog);  // the same instance, still registered
  EXPECT_TRUE(again->isOpen());
  // The closing page is finished off first, then the dialog opens as usual.
  EXPECT_EQ(journal, (Journal{"AnimatedDialog.OnExit", "AnimatedDialog.OnInit", "AnimatedDialog.OnEnter",
                              "AnimatedDialog.InitTouchListener"}));
  eng::Ref<eng::GameObject> newPage = again->panel;
  ASSERT_TRUE(newPage);
  EXPECT_NE(newPage.get(), oldPage.get());

  runSeconds(1.0);  // well past the first close's timer
  EXPECT_TRUE(newPage);
  EXPECT_FALSE(oldPage);
  EXPECT_TRUE(dialogs().HasDialog<AnimatedDialog>());
  EXPECT_TRUE(again->isOpen());
  // An interrupted close raises no close event, since the dialog never left the manager. The
  // complete close further down raises the only one.
  EXPECT_EQ(closeEvents, 0);
  EXPECT_EQ(livePages(), 1);

  // The reopened dialog still closes normally.
  again->Close();
  runSeconds(0.6);
  EXPECT_FALSE(dialogs().hasAnyDialog());
  EXPECT_FALSE(newPage);
  EXPECT_EQ(closeEvents, 1);
}

TEST_F(DialogTest, MissingPageOpensWithoutAPageAndClosesAtOnce) {
  eng::LogCapture log;
  auto dialog = dialogs().OpenDialog<MissingPageDialog>();
  EXPECT_TRUE(log.contains("NoSuchPage prefab doesn't exist"));
  // The missing page is reported exactly once per open, and the dialog still counts as open with
  // an empty panel. Code using panel or a bound button must allow for null.
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(dialog->isOpen());
  EXPECT_FALSE(dialog->panel);
  EXPECT_EQ(dialog->boundButton, nullptr);

  // With no page there is no animation to wait for, so the dialog unregisters within the call.
  dialog->Close();
  EXPECT_FALSE(dialogs().hasAnyDialog());
  frames(2);

  // Nothing was cached: the next open looks for the page again.
  dialogs().OpenDialog<MissingPageDialog>();
  EXPECT_EQ(log.countContaining("NoSuchPage prefab doesn't exist"), 2);
}

TEST_F(DialogTest, PageTemplatesStayCachedOnceLoaded) {
  dialogs().OpenDialog<PlainDialog>()->Close();
  // With the file deleted and the resource cache emptied, the second open can succeed only from
  // the template that the manager itself keeps.
  std::filesystem::remove(assets.path() / "Prefab/PlainPage.json");
  eng::Resources::clearCache();
  auto again = dialogs().OpenDialog<PlainDialog>();
  EXPECT_TRUE(again->panel);
  EXPECT_EQ(dialogs().GetDialogPrefab("PlainPage"), dialogs().GetDialogPrefab("PlainPage"));
}

TEST_F(DialogTest, ListenersReceiveTheDialogClassUntilTheirOwnerIsRemoved) {
  std::vector<std::string> events;
  // Only the address of this variable matters; it is the key that Remove uses to drop both
  // listeners together.
  int owner = 0;
  SDialogManager::listener().OnDialogOpen(&owner, [&](std::type_index t) {
    events.push_back(std::string("open:") + (t == typeid(PlainDialog) ? "Plain" : "other"));
  });
  SDialogManager::listener().OnDialogClose(&owner, [&](std::type_index t) {
    events.push_back(std::string("close:") + (t == typeid(PlainDialog) ? "Plain" : "other"));
  });
  dialogs().OpenDialog<PlainDialog>();
  dialogs().CloseDialog<PlainDialog>();
  dialogs().OpenDialog<GatedDialog>();
  SDialogManager::listener().Remove(&owner);
  // This close comes after Remove, so the expected list ends with "open:other" and has no matching
  // close.
  dialogs().CloseDialog<GatedDialog>();
  EXPECT_EQ(events, (std::vector<std::string>{"open:Plain", "close:Plain", "open:other"}));
}

TEST_F(DialogTest, OpeningADialogHidesTheHideGroup) {
  eng::GameObject* keep = eng::CreateObject("Keep");
  // An earlier group that must lose to the one instantiated below: its member "Keep" has to stay
  // active.
  eng::CreateObject("OldGroup")->addComponent<HideGo>()->list = {keep};
  // The last group the scene makes is the one used; its list comes from scene data.
  writeAsset("Prefab/HudGroup.json", R"({ "name": "HudGroup",
    "components": [ { "type": "HideGo", "list": ["hud", "coins"] } ],
    "children": [ { "name": "hud" }, { "name": "coins" }, { "name": "other" } ] })");
  eng::GameObject* group = eng::Instantiate("Prefab/HudGroup");
  ASSERT_NE(group, nullptr);
  dialogs().OpenDialog<PlainDialog>();
  EXPECT_FALSE(group->find("hud")->activeSelf());
  EXPECT_FALSE(group->find("coins")->activeSelf());
  // "other" is a child of the group but is not in its list, and only listed objects are hidden.
  EXPECT_TRUE(group->find("other")->activeSelf());
  EXPECT_TRUE(keep->activeSelf());
  dialogs().CloseDialog<PlainDialog>();
  EXPECT_FALSE(group->find("hud")->activeSelf());  // nothing shows them again
}

TEST_F(DialogTest, CloseAllClosesEveryOpenDialogAndClearForgetsWithoutClosing) {
  dialogs().OpenDialog<PlainDialog>();
  dialogs().OpenDialog<AnimatedDialog>();
  dialogs().OpenDialog<NoCloseClipDialog>();
  dialogs().CloseAllDialog();
  // The two pages without a close clip are gone when CloseAllDialog returns, while AnimatedDialog
  // stays registered for its 0.5 s.
  EXPECT_EQ(dialogs().dialogCount(), 1);  // the animated one is still closing
  runSeconds(0.6);
  EXPECT_EQ(dialogs().dialogCount(), 0);

  auto kept = dialogs().OpenDialog<PlainDialog>();
  journal.clear();
  // Clear empties the manager's register and nothing else: the dialog stays open, keeps its page
  // and gets neither OnClose nor OnExit.
  dialogs().Clear();
  EXPECT_FALSE(dialogs().hasAnyDialog());
  EXPECT_TRUE(kept->isOpen());
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(kept->panel);
}

// Two dialogs of one class are alive at once here. When the forgotten one ends its close, it must
// destroy its own page without removing the newer dialog registered for the same class.
TEST_F(DialogTest, ForgottenDialogStillFinishesItsCloseWithoutTouchingTheNewOne) {
  auto old = dialogs().OpenDialog<AnimatedDialog>();
  old->Close();
  dialogs().Clear();
  auto fresh = dialogs().OpenDialog<AnimatedDialog>();
  ASSERT_NE(fresh, old);
  // Both pages are held by Ref, because old is released on the next line and its panel can't be
  // reached after that.
  eng::Ref<eng::GameObject> oldPage = old->panel, freshPage = fresh->panel;
  old.reset();  // only the pending close holds it now
  // Longer than the 0.5 s close clip, so the pending close has run out.
  runSeconds(0.6);
  EXPECT_FALSE(oldPage);
  EXPECT_TRUE(freshPage);
  EXPECT_TRUE(dialogs().HasDialog<AnimatedDialog>());
}

// The click gate: accepted clicks of one button are at least the interval apart on real time.
TEST_F(DialogTest, ClickIntervalDropsClicksWithinItOnRealTime) {
  // One row of the table: which dialog to open, the real time between two presses, and how many of
  // them must count.
  struct Case {
    bool gated;
    double secondsBetween;
    int expectedClicks;
  };
  // The gate is 0.5 s: a gap of 0 or 0.3 s loses the second press, while exactly 0.5 s already
  // lets it through, so the limit is inclusive. The last row has an interval of 0 and keeps both
  // presses, even with no time between them.
  for (const Case& c : {Case{true, 0.0, 1}, Case{true, 0.3, 1}, Case{true, 0.5, 2}, Case{true, 1.0, 2},
                        Case{false, 0.0, 2}}) {
    SCOPED_TRACE(::testing::Message() << "gated " << c.gated << ", " << c.secondsBetween << " s apart");
    std::shared_ptr<JournalDialog> d;
    if (c.gated) d = dialogs().OpenDialog<GatedDialog>();
    else d = dialogs().OpenDialog<PlainDialog>();
    ASSERT_NE(d->boundButton, nullptr);
    eng::Time::setTimeScale(0);  // real time, not game time
    d->boundButton->press();
    runSeconds(c.secondsBetween);
    d->boundButton->press();
    EXPECT_EQ(d->clicks, c.expectedClicks);
    // Game time has to run again before the next row, and the frame after Close lets the old page
    // leave the layer.
    eng::Time::setTimeScale(1);
    d->Close();
    frames(1);
  }
}

TEST_F(DialogTest, TheGateCountsEachButtonOnItsOwn) {
  auto d = dialogs().OpenDialog<GatedDialog>();
  // A second button on the same page, bound by pointer where okBtn was bound by its path.
  auto* other = d->panel->find("box")->addComponent<eng::Button>();
  int otherClicks = 0;
  ASSERT_EQ(d->AddButtonClick(other, [&] { ++otherClicks; }, 0.5f), other);
  runSeconds(1);
  // Both presses fall at the same moment. With one clock shared by the whole dialog the second
  // would be dropped; each button keeps its own.
  d->boundButton->press();
  other->press();
  EXPECT_EQ(d->clicks, 1);
  EXPECT_EQ(otherClicks, 1);
  // The cast picks the overload that takes a button, since a bare nullptr could also stand for a
  // path. In both forms a missing target gives null, so the result has to be checked.
  EXPECT_EQ(d->AddButtonClick(static_cast<eng::Button*>(nullptr), [] {}), nullptr);
  EXPECT_EQ(d->AddButtonClick("no/such/child", [] {}), nullptr);
}

}  // namespace
}  // namespace uitest
