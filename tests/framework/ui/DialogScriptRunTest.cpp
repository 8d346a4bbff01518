// A headless run of the app driven by an input script: tapping the game's button opens a dialog,
// and the script's screenshot shows the dialog's page over the game.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/SPlayer.h"
#include "framework/ui/SDialogManager.h"
#include "tests/framework/ui/TestDialogs.h"
#include "tests/framework/ui/UiSceneFixture.h"

namespace uitest {
namespace {

bool g_dialogOpenAtQuit = false;

// The scene's start-up: starts the player's timer and opens the dialog when its button says so.
struct DialogDemo : eng::Component {
  void awake() override { SPlayer::instance()->CheckInit(); }
  void Open() { SDialogManager::instance().OpenDialog<PlainDialog>(); }
  void onApplicationQuit() override { g_dialogOpenAtQuit = SDialogManager::instance().HasDialog<PlainDialog>(); }
};

constexpr const char* kScene = R"({ "objects": [
  { "name": "Boot", "components": [ { "type": "DialogDemo" } ] },
  { "template": "Prefab/UIRoot" },
  { "name": "Game",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
    "components": [ { "type": "Canvas" }, { "type": "CanvasScaler" } ],
    "children": [
      { "name": "background", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
        "components": [ { "type": "Image", "color": "#00ff00", "raycastTarget": false } ] },
      { "name": "openBtn", "rect": { "size": [160, 60] },
        "components": [ { "type": "Image", "color": "#ffff00" },
                        { "type": "Button", "onClick": [ { "target": "Boot", "method": "Open" } ] } ] } ] } ] })";

class DialogScriptRun : public pgtest::AppRunTest {
 protected:
  void SetUp() override {
    eng::Log::setConsole(false);
    registerComponents();
    eng::Registry::instance().add<DialogDemo>("DialogDemo").method("Open", &DialogDemo::Open);
    oldRoot_ = eng::Resources::root();
    const auto shipped = pgtest::sourceDir() / "assets";
    for (const char* file : {"Prefab/UIRoot.json", "Prefab/Tips.json", "anim/Tips.json"}) {
      std::filesystem::create_directories((dir_.path() / "assets" / file).parent_path());
      std::filesystem::copy_file(shipped / file, dir_.path() / "assets" / file);
    }
    write("assets/Prefab/PlainPage.json", kPlainPage);
    write("assets/scenes/index.json", R"(["DialogDemo"])");
    write("assets/scenes/DialogDemo.json", kScene);
    eng::Resources::setRoot(dir_.path() / "assets");
    g_dialogOpenAtQuit = false;
  }
  void TearDown() override {
    eng::Resources::setRoot(oldRoot_);
    eng::DeviceClock::reset();
    eng::Log::setConsole(true);
  }
  // The hooks game/main.cpp wires, reduced to what this scene needs.
  static eng::AppHooks hooks() {
    eng::AppHooks h;
    h.setup = [](eng::Engine& engine) {
      eng::UiSystem::install(engine);
      eng::AnimationSystem::install(engine);
    };
    h.openWindow = [](int w, int hgt, bool headless) {
      return eng::RenderSystem::install(eng::Engine::current(), headless, w, hgt) != nullptr;
    };
    h.tap = [](std::string_view path) {
      if (eng::GameObject* g = eng::Engine::current().find(path)) {
        const eng::Vec2 c = eng::RectTransform::screenCenter(g);
        eng::Input::injectTap(c.x, c.y);
      }
    };
    h.screenshot = [](const std::string& file) { return eng::Screenshot::write(file); };
    return h;
  }

  std::filesystem::path oldRoot_;
};

TEST_F(DialogScriptRun, TappingTheButtonOpensTheDialogAndTheScreenshotShowsIt) {
  const std::string shot = (dir_.path() / "shot.png").string();
  eng::App app(headless(600, "frames 2\ntap Game/openBtn\nwait 0.5\nscreenshot " + shot + "\nquit\n"), hooks());
  ASSERT_EQ(app.run(), eng::App::kOk);
  EXPECT_TRUE(g_dialogOpenAtQuit);

  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << "the script's screenshot was not written";
  SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(png, nullptr);
  auto pixel = [png](int x, int y) {
    const auto* p = static_cast<const Uint8*>(png->pixels) + y * png->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // Pixels from the top left of the 540 × 960 frame: the page's red box covers the middle, where
  // the game's yellow button lies below it; its blue button sits 100 units (94 px) lower; the
  // game's green shows around it.
  EXPECT_EQ(pixel(270, 430), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(pixel(270, 480 + 94), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(pixel(20, 20), (std::array<int, 3>{0, 255, 0}));
  SDL_FreeSurface(png);
}

}  // namespace
}  // namespace uitest
