// A small game screen under the shared UI root, drawn offscreen: a tap on the game's button opens
// a dialog whose page is drawn above the game, taps go to the topmost widget, and toasts never
// take a tap from what lies under them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "framework/ui/SDialogManager.h"
#include "framework/ui/UIManager.h"
#include "tests/framework/ui/TestDialogs.h"
#include "tests/framework/ui/UiSceneFixture.h"

namespace uitest {
namespace {

// The game: a green screen with a yellow "open" button in the middle and a grey button where
// toasts appear (240 units below the middle).
constexpr const char* kGameScreen = R"({
  "name": "Game",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
  "components": [ { "type": "Canvas", "sortingOrder": 0 },
                  { "type": "CanvasScaler", "referenceResolution": [576, 1024], "matchWidthOrHeight": 1 } ],
  "children": [
    { "name": "background", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
      "components": [ { "type": "Image", "color": "#00ff00", "raycastTarget": false } ] },
    { "name": "openBtn", "rect": { "size": [160, 60] },
      "components": [ { "type": "Image", "color": "#ffff00" }, { "type": "Button" } ] },
    { "name": "underToast", "rect": { "pos": [0, -220], "size": [160, 60] },
      "components": [ { "type": "Image", "color": "#808080" }, { "type": "Button" } ] } ] })";

class DialogOnScreenTest : public UiSceneTest {
 protected:
  void SetUp() override {
    UiSceneTest::SetUp();
    renderer = eng::RenderSystem::install(*engine, true, 540, 960);
    ASSERT_NE(renderer, nullptr);
    writeAsset("Prefab/PlainPage.json", kPlainPage);
    writeAsset("Prefab/GameScreen.json", kGameScreen);
    game = eng::Instantiate("Prefab/GameScreen");
    ASSERT_NE(game, nullptr);
    openBtn = game->find("openBtn")->getComponent<eng::Button>();
    openBtn->onClick.add([this] {
      ++gameClicks;
      SDialogManager::instance().OpenDialog<GatedDialog>();
    });
    game->find("underToast")->getComponent<eng::Button>()->onClick.add([this] { ++underToastClicks; });
    frames(1);
  }

  // Canvas units (576 × 1024, origin lower left) to screen pixels (540 × 960).
  static constexpr float kScale = 960.0f / 1024.0f;
  void tapCanvas(float x, float y) {
    eng::Input::injectTap(x * kScale, y * kScale);
    frames(3);
  }
  std::shared_ptr<GatedDialog> dialog() { return SDialogManager::instance().GetDialog<GatedDialog>(); }

  eng::Renderer* renderer = nullptr;
  eng::GameObject* game = nullptr;
  eng::Button* openBtn = nullptr;
  int gameClicks = 0;
  int underToastClicks = 0;
};

bool near(SDL_Color c, int r, int g, int b) {
  return std::abs(c.r - r) <= 8 && std::abs(c.g - g) <= 8 && std::abs(c.b - b) <= 8;
}

// Reads one pixel, at canvas units, of a PNG file.
SDL_Color pngPixel(SDL_Surface* png, float x, float y) {
  const int px = static_cast<int>(x * 960.0f / 1024.0f);
  const int py = static_cast<int>(960 - y * 960.0f / 1024.0f);
  Uint8 r, g, b, a;
  const auto* row = static_cast<const Uint8*>(png->pixels) + py * png->pitch;
  SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + px * png->format->BytesPerPixel), png->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

TEST_F(DialogOnScreenTest, TappingTheGameButtonOpensADialogDrawnAboveTheGame) {
  tapCanvas(288, 512);
  EXPECT_EQ(gameClicks, 1);
  ASSERT_NE(dialog(), nullptr);
  frames(1);

  const std::string file = (assets.path() / "dialog.png").string();
  ASSERT_TRUE(eng::Screenshot::write(file));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(png, nullptr);
  struct Spot {
    float x, y;
    int r, g, b;
    const char* what;
  };
  for (const Spot& s : {Spot{288, 512 + 100, 255, 0, 0, "the dialog's box over the game's button"},
                        Spot{288, 512 - 100, 0, 0, 255, "the dialog's button"},
                        Spot{288, 512, 255, 0, 0, "the box where the game's button lies below"},
                        Spot{40, 40, 0, 255, 0, "the game around the dialog"}}) {
    SDL_Color c = pngPixel(png, s.x, s.y);
    EXPECT_TRUE(near(c, s.r, s.g, s.b)) << s.what << ": got " << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
  SDL_FreeSurface(png);
}

TEST_F(DialogOnScreenTest, TapsReachTheTopmostWidgetUnderOverlappingUi) {
  tapCanvas(288, 512);
  ASSERT_NE(dialog(), nullptr);

  tapCanvas(288, 512);  // on the dialog's box, over the game's button
  EXPECT_EQ(gameClicks, 1);
  EXPECT_EQ(dialog()->clicks, 0);

  tapCanvas(288, 512 - 100);  // the dialog's own button
  EXPECT_EQ(dialog()->clicks, 1);
  EXPECT_EQ(gameClicks, 1);

  // Toasts lie above the dialog but let taps through to what is under them.
  UIManager::instance()->ShowTips("over the game");
  frames(1);
  tapCanvas(288, 512 - 220);
  EXPECT_EQ(underToastClicks, 1);
}

TEST_F(DialogOnScreenTest, TheClickGatePassesOneOfTwoQuickTaps) {
  tapCanvas(288, 512);
  ASSERT_NE(dialog(), nullptr);
  runSeconds(1);
  tapCanvas(288, 512 - 100);
  tapCanvas(288, 512 - 100);  // three frames (0.05 s) later
  EXPECT_EQ(dialog()->clicks, 1);
  runSeconds(0.5);
  tapCanvas(288, 512 - 100);
  EXPECT_EQ(dialog()->clicks, 2);
}

}  // namespace
}  // namespace uitest
