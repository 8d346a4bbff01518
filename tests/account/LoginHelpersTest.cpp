/*
 * Tests three login helpers: toasts on the top layer, a map from child names to UI objects, and
 * the restart of the program. The toast tests move time forward with play() and look at the shared
 * list of counted toasts between steps. The restart test forks, and the program that is started
 * again finds an environment variable, writes its command line to the file named there and ends.
 * That check sits in the initialiser of a global, so it runs before main and no test runs twice.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "account/LoginBigTips.h"
#include "account/LoginObjectMap.h"
#include "account/LoginUtil.h"
#include "engine/pkgui/UITextField.h"
#include "framework/ui/STopUILayer.h"
#include "tests/framework/ui/PkgUiFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr const char* kRestartMarker = "PG_TEST_RESTART_MARKER";

// Binary mode keeps the NUL bytes that separate arguments in /proc/self/cmdline. A file that
// cannot be opened gives an empty string.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The program started again by the restart test: it writes the command line it was given and
// ends before any test runs.
[[maybe_unused]] const bool g_restartedChild = [] {
  if (const char* marker = std::getenv(kRestartMarker)) {
    std::ofstream(marker, std::ios::binary) << readAll("/proc/self/cmdline");
    // The stream above is a temporary and closes at the end of its statement, so the file is
    // complete before _Exit ends the process without any cleanup.
    std::_Exit(0);
  }
  return false;
}();

class LoginBigTipsTest : public pgtest::PkgUiTest {
 protected:
  // Takes the last counted toast, so at least one must be in the list.
  LoginBigTips::View* newest() { return LoginBigTips::bigTipsList().back(); }
  // The stage is 1080x1920: a toast starts at 0.45 of its height and rises by a tenth of it.
  static constexpr float kBase = 1920 * 0.45f, kRisen = kBase - 192;
};

TEST_F(LoginBigTipsTest, AToastPopsInRisesAndGoes) {
  LoginBigTips::ShowTips("Sent");
  ASSERT_EQ(LoginBigTips::bigTipsList().size(), 1u);
  LoginBigTips::View* t = newest();
  // The reference turns false once the toast is disposed, so the end can be checked without
  // touching the raw pointer t.
  eng::Ref<eng::pkgui::UIObject> ref(t);
  EXPECT_EQ(t->text(), "Sent");
  EXPECT_EQ(t->parent(), STopUILayer::instance());
  EXPECT_FALSE(t->touchable());
  EXPECT_FALSE(t->opaque);
  EXPECT_EQ(t->data.tag, 1);
  EXPECT_EQ(t->data.tweenList.size(), 5u);
  EXPECT_FLOAT_EQ(t->width(), 1080);
  EXPECT_NEAR(t->x(), 540, 1e-3);
  EXPECT_NEAR(t->y(), kBase, 1e-3);
  EXPECT_EQ(t->alpha(), 0);
  EXPECT_FLOAT_EQ(t->scaleY(), 0.1f);
  play(0.3f);
  EXPECT_EQ(t->alpha(), 1);
  EXPECT_FLOAT_EQ(t->scaleY(), 1);
  EXPECT_NEAR(t->y(), kBase, 1e-3);  // the rise waits 0.3 s
  // Now at 1.05 s. The next steps reach 1.55 s, when the rise is over at 864 - 192 = 672, and 1.75
  // s, when the toast is gone.
  play(0.75f);
  EXPECT_TRUE(LoginBigTips::bigTipsList().empty());  // uncounted after 1 s
  EXPECT_EQ(t->data.tag, 0);
  play(0.5f);
  EXPECT_NEAR(t->y(), kRisen, 1e-2);
  play(0.2f);
  EXPECT_FALSE(ref);  // faded and disposed after 1.7 s
}

TEST_F(LoginBigTipsTest, ThreeQuickToastsKeepAtMostTwoCounted) {
  LoginBigTips::ShowTips("one");
  LoginBigTips::View* first = newest();
  play(0.1f);
  LoginBigTips::ShowTips("two");
  LoginBigTips::View* second = newest();
  eng::Ref<eng::pkgui::UIObject> secondRef(second);
  play(0.1f);
  LoginBigTips::ShowTips("three");
  LoginBigTips::View* third = newest();
  // The third toast, shown at 0.2 s, pushes out the second and not the oldest: the first keeps its
  // place in the list.
  ASSERT_EQ(LoginBigTips::bigTipsList().size(), 2u);
  EXPECT_EQ(LoginBigTips::bigTipsList()[0], first);
  EXPECT_EQ(third->text(), "three");
  EXPECT_EQ(second->data.tag, 0);
  EXPECT_TRUE(second->data.tweenList.empty());
  play(0.15f);
  EXPECT_FALSE(secondRef);  // faded out in 0.1 s and disposed
  play(1.2f);
  EXPECT_NEAR(first->y(), kRisen, 1e-2);  // its rise ended at 1.5 s
  // Now at 1.75 s. The third toast started at 0.2 s, so its rise ended at 1.7 s, at 672 + 20 =
  // 692.
  play(0.2f);
  EXPECT_NEAR(third->y(), kRisen + 20, 1e-2);  // placed with one toast counted before it
}

TEST_F(LoginBigTipsTest, AToastAfterTheFirstStoppedCountingIsPlacedAsIfAlone) {
  LoginBigTips::ShowTips("one");
  // The first toast has left the list but stays on the stage until 1.7 s. Only counted toasts
  // shift a new one, so the second ends at 672, without the extra 20.
  play(1.05f);
  LoginBigTips::ShowTips("two");
  LoginBigTips::View* second = newest();
  ASSERT_EQ(LoginBigTips::bigTipsList().size(), 1u);
  play(1.55f);
  EXPECT_NEAR(second->y(), kRisen, 1e-2);
}

TEST_F(LoginBigTipsTest, ADisposedToastIsUncountedAndItsAnimationsStop) {
  LoginBigTips::ShowTips("one");
  LoginBigTips::View* t = newest();
  eng::Ref<eng::pkgui::UIObject> ref(t);
  // Keeps the object alive after Dispose, so that its fields can still be read. The tween list is
  // copied for a similar reason: Dispose empties the original.
  auto keep = t->shared_from_this();
  const auto tweens = t->data.tweenList;
  t->Dispose();
  EXPECT_TRUE(LoginBigTips::bigTipsList().empty());
  EXPECT_TRUE(t->data.tweenList.empty());
  for (const auto& tween : tweens) EXPECT_FALSE(tween->isActive());
  play(2);  // nothing of it runs on
  EXPECT_TRUE(LoginBigTips::bigTipsList().empty());
}

// --- name map -------------------------------------------------------------------------------------

class LoginObjectMapTest : public pgtest::EngineTest {
 protected:
  template <class T = eng::pkgui::UIContainer> std::shared_ptr<T> child(eng::pkgui::UIContainer& parent, std::string name) {
    auto o = std::make_shared<T>();
    o->name = std::move(name);
    parent.AddChild(o);
    return o;
  }
};

TEST_F(LoginObjectMapTest, NamesLeadToDirectChildrenAndPathsIntoThem) {
  eng::pkgui::UIContainer root;
  auto panel = child(root, "panel");
  auto title = child<eng::pkgui::UITextField>(*panel, "title");
  child(root, "");  // unnamed: not in the map
  auto firstDup = child(root, "dup");
  auto laterDup = child(root, "dup");
  auto label = child<eng::pkgui::UITextField>(root, "label");

  LoginObjectMap map(&root);
  // Five children were added, but the unnamed one is left out and the two named "dup" share one
  // entry, which the later child wins.
  EXPECT_EQ(map.objs.size(), 3u);
  EXPECT_TRUE(map.HasObj("panel"));
  EXPECT_FALSE(map.HasObj(""));
  EXPECT_FALSE(map.HasObj("title"));  // only direct children
  EXPECT_EQ(map.Get(), nullptr);
  EXPECT_EQ(map.Get("panel"), panel.get());
  EXPECT_EQ(map.Get("panel", "title"), title.get());
  EXPECT_EQ(map.Get("nothing", "title"), nullptr);
  EXPECT_EQ(map.Get("panel", "nothing"), nullptr);
  EXPECT_EQ(map.Get("label", "inside"), nullptr);  // a text has no children
  EXPECT_EQ(map.Get("dup"), laterDup.get());

  eng::pkgui::UITextField* text = nullptr;
  EXPECT_TRUE(map.GetObj(text, "panel", "title"));
  EXPECT_EQ(text, title.get());
  // A failed GetObj also clears the pointer, so the title found just before does not linger in it.
  EXPECT_FALSE(map.GetObj(text, "panel"));  // a container, not a text
  EXPECT_EQ(text, nullptr);

  label->Dispose();
  label.reset();  // gone: the map holds no dangling pointer
  EXPECT_EQ(map.Get("label"), nullptr);
  EXPECT_TRUE(LoginObjectMap().objs.empty());
}

// --- restart --------------------------------------------------------------------------------------

TEST(LoginUtilTest, RestartRunsTheProgramAgainWithItsArguments) {
  // The process id in the name keeps parallel runs apart, and a leftover file is removed so that
  // it cannot pass for a fresh result.
  const std::string marker = ::testing::TempDir() + "/restart-" + std::to_string(::getpid());
  std::remove(marker.c_str());
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::setenv(kRestartMarker, marker.c_str(), 1);
    try {
      // On success this call does not return: the program starts again under the same process id,
      // and its exit code 0 is what waitpid sees. Exceptions are swallowed and _Exit(3) follows,
      // so the forked child does not go on into the other tests.
      LoginUtil::ResetApp();
    } catch (...) {
    }
    std::_Exit(3);  // only reached when the restart failed
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string own = readAll("/proc/self/cmdline");
  EXPECT_EQ(readAll(marker), own);
  std::string joined;
  // In /proc/self/cmdline each argument ends with a NUL byte, so one is added after each argument
  // here too.
  for (const auto& a : LoginUtil::CommandLine()) joined += a + '\0';
  EXPECT_EQ(joined, own);
  std::remove(marker.c_str());
}

}  // namespace
