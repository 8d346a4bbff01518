// Lookups on UI trees: components by child path, objects by name, clips by name, native size at
// the current height.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Sprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UGUIExtensions.h"
#include "tests/framework/ui/UiSceneFixture.h"

namespace uitest {
namespace {

class UGUIExtensionsTest : public UiSceneTest {
 protected:
  // root
  //   a (Text)
  //     deep (inactive)
  //       target (Text, inactive parent)
  //   target (Image)  <- found second: depth first
  void SetUp() override {
    // The base set-up has to come first: it starts the engine and registers the component types
    // that the addComponent calls below rely on.
    UiSceneTest::SetUp();
    root = eng::CreateObject("root");
    a = eng::CreateObject("a", root);
    a->addComponent<eng::Text>()->text = "a";
    deep = eng::CreateObject("deep", a);
    deepTarget = eng::CreateObject("target", deep);
    deepTarget->addComponent<eng::Text>();
    // Switched off only after its child is built. The child's own flag is untouched, so a lookup
    // that returns it shows that an inactive ancestor does not hide an object.
    deep->setActive(false);
    laterTarget = eng::CreateObject("target", root);
    laterTarget->addComponent<eng::Image>();
  }
  eng::GameObject *root = nullptr, *a = nullptr, *deep = nullptr, *deepTarget = nullptr, *laterTarget = nullptr;
};

// A failed lookup is a normal answer here: each miss gives null, and the empty log at the end
// shows that none of them writes a line.
TEST_F(UGUIExtensionsTest, FindComReadsTheComponentAtAPathOrNull) {
  eng::LogCapture log;
  EXPECT_EQ(UGUIExtensions::FindCom<eng::Text>(root, "a"), a->getComponent<eng::Text>());
  EXPECT_EQ(UGUIExtensions::FindCom<eng::Text>(root, "a/deep/target"), deepTarget->getComponent<eng::Text>());
  EXPECT_EQ(UGUIExtensions::FindCom<eng::Image>(root, "a"), nullptr);  // no such component
  EXPECT_EQ(UGUIExtensions::FindCom<eng::Text>(root, "a/missing"), nullptr);
  // The path breaks at its first step here and at its last step in the line above; both end in
  // null even though "a" exists directly under the root.
  EXPECT_EQ(UGUIExtensions::FindCom<eng::Text>(root, "missing/a"), nullptr);
  EXPECT_EQ(UGUIExtensions::FindCom<eng::Text>(nullptr, "a"), nullptr);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(UGUIExtensionsTest, FindChildByNameSearchesDepthFirstIncludingRootAndInactive) {
  EXPECT_EQ(UGUIExtensions::FindChildByName(root, "root"), root);
  // Two objects bear this name. Going down through a and deep reaches the inactive one before the
  // root's second child; a level-by-level search would return laterTarget instead.
  EXPECT_EQ(UGUIExtensions::FindChildByName(root, "target"), deepTarget);
  EXPECT_EQ(UGUIExtensions::FindChildByName(root, "deep"), deep);
  EXPECT_EQ(UGUIExtensions::FindChildByName(root, "nothing"), nullptr);
  EXPECT_EQ(UGUIExtensions::FindChildByName(nullptr, "root"), nullptr);
}

TEST_F(UGUIExtensionsTest, GetClipMatchesTheNameExactly) {
  auto* animator = eng::CreateObject("anim")->addComponent<eng::Animator>();
  animator->setController(eng::AnimatorController::load("anim/Tips.json"));
  const eng::AnimationClip* open = UGUIExtensions::GetClip(animator, "TipsOpen");
  ASSERT_NE(open, nullptr);
  EXPECT_FLOAT_EQ(open->length, 0.3f);
  // Wrong case and, on the next line, a trailing space both miss, so names are neither folded nor
  // trimmed.
  EXPECT_EQ(UGUIExtensions::GetClip(animator, "tipsopen"), nullptr);
  EXPECT_EQ(UGUIExtensions::GetClip(animator, "TipsOpen "), nullptr);
  EXPECT_EQ(UGUIExtensions::GetClip(nullptr, "TipsOpen"), nullptr);
  // An animator that was never given a controller has no clips to search and must give null, just
  // as a null animator does.
  auto* bare = eng::CreateObject("bare")->addComponent<eng::Animator>();
  EXPECT_EQ(UGUIExtensions::GetClip(bare, "TipsOpen"), nullptr);
}

TEST_F(UGUIExtensionsTest, NativeSizeKeepsTheHeight) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 50, 25, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(picture, nullptr);
  // IMG_SavePNG does not create folders, so the folder must exist before the picture is written.
  std::filesystem::create_directories(assets.path() / "ima");
  ASSERT_EQ(IMG_SavePNG(picture, (assets.path() / "ima/wide50x25.png").c_str()), 0);
  SDL_FreeSurface(picture);
  // Cleared once the PNG is on disk, so that the lookups below start from the new file.
  eng::Sprites::clear();

  eng::GameObject* canvas = eng::CreateObject("Canvas");
  canvas->transform.isRect = true;
  auto make = [&](const char* sprite) {
    eng::GameObject* g = eng::CreateObject("img", canvas);
    g->transform.isRect = true;
    g->transform.rect.sizeDelta = {10, 100};
    auto* img = g->addComponent<eng::Image>();
    img->sprite = sprite;
    return img;
  };
  eng::Image* wide = make("ima/wide50x25.png");
  UGUIExtensions::SetNativeSizeKeepHeight(wide);
  // The picture is 50x25, twice as wide as high. The height of 100 stays and the width becomes 100
  // * 50 / 25 = 200; taking the native size as it is would give 50x25.
  EXPECT_EQ(eng::RectTransform::size(wide->gameObject()), (eng::Vec2{200, 100}));

  eng::Image* shape = make("shape:roundbox");  // no native size: unchanged
  UGUIExtensions::SetNativeSizeKeepHeight(shape);
  EXPECT_EQ(eng::RectTransform::size(shape->gameObject()), (eng::Vec2{10, 100}));
  // Null is accepted; the check is simply that the call returns.
  UGUIExtensions::SetNativeSizeKeepHeight(nullptr);
}

}  // namespace
}  // namespace uitest
