// The UI manager: pages on the three layers, registration across scene loads, toasts on real time
// and copies of page objects.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "framework/ui/CommonTips.h"
#include "framework/ui/UIManager.h"
#include "tests/framework/ui/UiSceneFixture.h"

namespace uitest {
namespace {

// A page written off-centre, scaled and with non-zero offsets, to show that InitUI resets them.
constexpr const char* kSkewedPage = R"({
  "name": "WrittenName",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [30, 40], "size": [-10, -20] },
  "transform": { "position": [5, 6, 0], "scale": [2, 2, 1] },
  "children": [
    { "name": "row", "rect": { "pos": [0, 100], "size": [200, 40] },
      "components": [ { "type": "Text", "text": "row text", "fontSize": 20 } ],
      "children": [ { "name": "icon", "rect": { "size": [30, 30] }, "components": [ { "type": "Image" } ] } ] },
    { "name": "list", "rect": { "size": [300, 300] } } ] })";

class UIManagerTest : public UiSceneTest {
 protected:
  void SetUp() override {
    UiSceneTest::SetUp();
    writeAsset("Prefab/SkewedPage.json", kSkewedPage);
  }
  UIManager* ui() { return UIManager::instance(); }
  const eng::Template& skewed() { return *eng::Resources::loadTemplate("Prefab/SkewedPage"); }
  std::vector<eng::GameObject*> toasts() {
    std::vector<eng::GameObject*> out;
    for (const auto& c : ui()->TipsLayer->children())
      if (!c->destroyRequested()) out.push_back(c.get());
    return out;
  }
};

TEST_F(UIManagerTest, InitUIPutsThePageOnItsLayerFillingIt) {
  struct Case {
    UILayer layer;
    const char* layerName;
  };
  for (const Case& c : {Case{UILayer::Mask, "MaskLayer"}, Case{UILayer::Dialog, "DialogLayer"},
                        Case{UILayer::Tips, "TipsLayer"}}) {
    SCOPED_TRACE(c.layerName);
    eng::GameObject* page = ui()->InitUI(skewed(), c.layer);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parent(), uiRoot->find(c.layerName));
    EXPECT_EQ(page->name, "SkewedPage");  // the template's name
    EXPECT_EQ(page->transform.localScale, (eng::Vec3{1, 1, 1}));
    EXPECT_EQ(page->transform.localPosition, (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(page->transform.rect.offsetMin(), (eng::Vec2{0, 0}));
    EXPECT_EQ(page->transform.rect.offsetMax(), (eng::Vec2{0, 0}));
    EXPECT_EQ(page->find("row")->getComponent<eng::Text>()->text, "row text");
  }
  // The layers stack bottom to top in this order.
  EXPECT_LT(uiRoot->find("MaskLayer")->siblingIndex(), uiRoot->find("DialogLayer")->siblingIndex());
  EXPECT_LT(uiRoot->find("DialogLayer")->siblingIndex(), uiRoot->find("TipsLayer")->siblingIndex());
}

TEST_F(UIManagerTest, InitUIWithoutItsLayerLogsAndShowsNothing) {
  ui()->DialogLayer.reset();
  eng::LogCapture log;
  EXPECT_EQ(ui()->InitUI(skewed(), UILayer::Dialog), nullptr);
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
}

TEST_F(UIManagerTest, TheFirstManagerRegistersAndSurvivesSceneLoads) {
  UIManager* first = uiRoot->getComponent<UIManager>();
  EXPECT_EQ(UIManager::instance(), first);
  EXPECT_EQ(uiRoot->scene(), &engine->persistentScene());

  eng::GameObject* second = eng::Instantiate("Prefab/UIRoot");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(UIManager::instance(), first);  // a later one does not replace it
  EXPECT_EQ(second->scene(), &engine->activeScene());

  // With the registered one gone, the next read takes the one found in the scene.
  eng::Destroy(uiRoot);
  frames(1);
  EXPECT_EQ(UIManager::instance(), second->getComponent<UIManager>());
  EXPECT_EQ(second->scene(), &engine->persistentScene());
}

TEST_F(UIManagerTest, ToastShowsItsTextOnTheTipsLayerAboveEarlierOnes) {
  ui()->ShowTips("first");
  ui()->ShowTips("second");
  auto shown = toasts();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->find("bg/title")->getComponent<eng::Text>()->text, "first");
  EXPECT_EQ(shown[1]->find("bg/title")->getComponent<eng::Text>()->text, "second");
  EXPECT_LT(shown[0]->siblingIndex(), shown[1]->siblingIndex());
  EXPECT_EQ(shown[0]->find("bg")->getComponent<eng::Animator>()->currentState(), "TipsOpen");
}

// The shipped toast clips: "TipsOpen" 0.3 s, then 2 s shown, then "TipsClose" 0.3 s.
TEST_F(UIManagerTest, OverlappingToastsEachGoAwayOnTheirOwnScheduleOnRealTime) {
  eng::Time::setTimeScale(0);  // toasts run on real time
  ui()->ShowTips("early");
  eng::Ref<eng::GameObject> early = toasts().back();
  runSeconds(1.0);
  ui()->ShowTips("late");
  eng::Ref<eng::GameObject> late = toasts().back();
  auto state = [](const eng::Ref<eng::GameObject>& t) {
    return std::string(t->find("bg")->getComponent<eng::Animator>()->currentState());
  };

  runSeconds(1.2);  // t = 2.2: both still open
  EXPECT_EQ(state(early), "TipsOpen");
  runSeconds(0.2);  // t = 2.4: the early one is closing, the late one still open
  EXPECT_EQ(state(early), "TipsClose");
  EXPECT_EQ(state(late), "TipsOpen");
  runSeconds(0.3);  // t = 2.7: the early one is gone
  EXPECT_FALSE(early);
  ASSERT_TRUE(late);
  runSeconds(0.7);  // t = 3.4: the late one is closing
  ASSERT_TRUE(late);
  EXPECT_EQ(state(late), "TipsClose");
  runSeconds(0.3);  // t = 3.7
  EXPECT_FALSE(late);
  EXPECT_TRUE(toasts().empty());
}

TEST_F(UIManagerTest, ToastWithoutACloseClipStays) {
  writeAsset("anim/Tips.json", R"({
    "name": "TipsOpenOnly",
    "clips": [ { "name": "TipsOpen", "length": 0.3, "tracks": [] } ],
    "states": [ { "name": "TipsOpen", "clip": "TipsOpen" } ],
    "defaultState": "TipsOpen" })");
  ui()->ShowTips("stays");
  eng::Ref<eng::GameObject> toast = toasts().back();
  runSeconds(10);
  EXPECT_TRUE(toast);
  EXPECT_EQ(toast->find("bg/title")->getComponent<eng::Text>()->text, "stays");
}

TEST_F(UIManagerTest, MissingToastTemplateIsLoggedAndDropped) {
  std::filesystem::remove(assets.path() / "Prefab/Tips.json");
  eng::Resources::clearCache();
  eng::LogCapture log;
  ui()->ShowTips("lost");
  EXPECT_TRUE(log.contains("tips prefab doesn't exist"));
  EXPECT_TRUE(toasts().empty());
}

TEST_F(UIManagerTest, StaticToastUsesTheRegisteredManagerAndWithoutOneOnlyLogs) {
  UIManager::ShowTips("through the class");
  ASSERT_EQ(toasts().size(), 1u);
  EXPECT_EQ(toasts().back()->find("bg/title")->getComponent<eng::Text>()->text, "through the class");

  eng::Destroy(ui()->gameObject());
  runSeconds(0.1f);
  ASSERT_EQ(UIManager::instance(), nullptr);
  eng::LogCapture log;
  UIManager::ShowTips("nowhere to go");
  EXPECT_TRUE(log.contains("UIManager: no UI root to show the tip \"nowhere to go\""));
  EXPECT_EQ(log.count(eng::LogLevel::Error), 0);
}

TEST_F(UIManagerTest, ToastWhoseSceneWentAwayLeavesItsTimersHarmless) {
  ui()->ShowTips("gone");
  eng::Destroy(toasts().back());
  runSeconds(3);  // both timers fire on a destroyed toast
  EXPECT_TRUE(toasts().empty());
}

TEST_F(UIManagerTest, CloneCopiesAPageObjectAsItsTemplateDescribesIt) {
  eng::GameObject* page = ui()->InitUI(skewed(), UILayer::Dialog);
  eng::GameObject* row = page->find("row");
  row->transform.localScale = {1.5f, 1.5f, 1};
  row->transform.localPosition = {3, 4, 0};
  row->getComponent<eng::Text>()->text = "changed";  // live changes are not copied

  eng::GameObject* list = page->find("list");
  eng::GameObject* copy = UIManager::Clone(row, list);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), list);
  EXPECT_EQ(copy->name, "row");
  EXPECT_EQ(copy->getComponent<eng::Text>()->text, "row text");
  EXPECT_NE(copy->find("icon"), nullptr);
  EXPECT_EQ(copy->transform.localScale, row->transform.localScale);
  EXPECT_EQ(copy->transform.localPosition, row->transform.localPosition);

  // A nested object copies too; an object of no page does not.
  EXPECT_NE(UIManager::Clone(page->find("row/icon"), list), nullptr);
  eng::LogCapture log;
  EXPECT_EQ(UIManager::Clone(eng::CreateObject("Loose")), nullptr);
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
}

// Makes the next saves of `store` meet a disk with no room (files cannot grow) while it lives.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none{0, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(UIManagerTest, ProgressThatCannotBeSavedIsToldAsAToastAtStartAndWhenSavingStops) {
  pgtest::TempDir data;
  eng::SettingsStore store;
  ASSERT_TRUE(store.open(data.path() / "settings.db"));
  eng::Prefs::use(&store);
  auto said = [&] {
    int n = 0;
    for (eng::GameObject* t : toasts())
      n += t->find("bg/title")->getComponent<eng::Text>()->text == UIManager::kCannotSaveText;
    return n;
  };
  {
    FullDisk full;
    store.setString("big", std::string(200000, 'x'));
    EXPECT_FALSE(store.save());
  }
  ASSERT_FALSE(store.canSave());
  frames(1);  // the manager starts: the store already cannot save
  EXPECT_EQ(said(), 1);
  EXPECT_TRUE(store.save());
  {
    FullDisk full;
    store.setString("big", std::string(300000, 'y'));
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.save());  // said once while it lasts
  }
  EXPECT_EQ(said(), 2);
  eng::Prefs::use(nullptr);
}

}  // namespace
}  // namespace uitest
