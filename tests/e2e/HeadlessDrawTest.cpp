// Headless runs draw only the frames that are read: the game plays the same whether every frame
// is drawn or not (same store, same screenshot), and the real scene's frame keeps every copy on
// the software renderer's fast paths.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameScene.h"
#include "tests/support/ReturningPlayer.h"

namespace {

constexpr const char* kRow = "Canvas/Panels/GoodPanel/Content/Row0/background/";

struct Outcome {
  int exitCode = -1;
  std::map<std::string, std::string> store;  // every stored key with its kind and value
  std::string screenshot;                    // the PNG's bytes
  long framesRun = 0;
  long framesDrawn = 0;
};

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HeadlessDraw : public pgtest::GameRunTest {
 protected:
  void TearDown() override {
    eng::DeviceClock::reset();
    pgtest::GameRunTest::TearDown();
  }

  Outcome play(const std::string& name, bool drawEveryFrame) {
    eng::Random::InitState(1);  // the town's scenery (stars, clouds) is placed at random
    const auto dir = dir_.path() / name;
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "play.txt") << "wait 1.2\n"  // the fade from black
                                    << pgtest::kStartRequestsDone
                                    << "tap Canvas/BottomBar/GoodTab\n"
                                    << "wait 1\n"
                                    << "tap " << kRow << "beforePack/buyBefore\n"
                                    << "wait 1.3\n"
                                    << "tap " << kRow << "LeftObjects/CollectButton\n"
                                    << "wait 20\n"  // past the first autosave
                                    << "screenshot " << (dir / "shot.png").string() << "\n"
                                    << "tap Canvas/BottomBar/EvilTab\n"
                                    << "wait 1\n"
                                    << "quit\n";
    eng::AppOptions options = headless(5000);
    options.drawEveryFrame = drawEveryFrame;
    options.scene = "Usa";
    options.dataDir = (dir / "data").string();
    options.script = (dir / "play.txt").string();
    Outcome out;
    const eng::AppHooks hooks = pgtest::watchedGameHooks([&out](eng::Engine&) {
      if (eng::Renderer* r = eng::Renderer::current()) out.framesDrawn = r->framesDrawn();
    });
    // Both runs start at the same moment of the device clock.
    eng::DeviceClock::useVirtual(1'767'225'600.0);
    {
      eng::App app(options, hooks);
      out.exitCode = app.run();
      out.framesRun = app.framesRun();
    }
    out.screenshot = readFile(dir / "shot.png");
    eng::Engine reader;
    eng::SettingsStore store;
    EXPECT_TRUE(store.open(dir / "data" / "settings.db")) << "no store in " << dir;
    for (const std::string& k : store.keys()) {
      const std::string text = store.getString(k, "\x01");
      out.store[k] = text != "\x01" ? "s:" + text
                                    : "i:" + std::to_string(store.getInt(k, -7)) + " f:" + std::to_string(store.getFloat(k, -7));
    }
    return out;
  }
};

TEST_F(HeadlessDraw, OneScriptPlaysTheSameDrawnOrNotAndOnlyTheReadFrameIsDrawn) {
  const Outcome drawn = play("drawn", true);
  const Outcome read = play("read", false);
  ASSERT_EQ(drawn.exitCode, eng::App::kOk);
  ASSERT_EQ(read.exitCode, eng::App::kOk);
  EXPECT_EQ(drawn.framesRun, read.framesRun);
  EXPECT_GT(drawn.store.size(), 10u) << "the run saved its game";
  EXPECT_EQ(drawn.store, read.store);
  ASSERT_FALSE(drawn.screenshot.empty());
  EXPECT_TRUE(drawn.screenshot == read.screenshot) << "the screenshot shows the same frame";
  EXPECT_GE(drawn.framesDrawn, drawn.framesRun - 1);
  EXPECT_EQ(read.framesDrawn, 1) << "only the frame the screenshot read";
}

// The real scene, drawn offscreen at the size players see: every copy is one to one and
// blend-only (no scaled copy, no colour modulation), and what lies under the scene's opaque
// full-screen background is not drawn.
class UsaDraw : public pgtest::EngineTest {};

TEST_F(UsaDraw, EveryCopyOfTheGameFrameTakesTheFastPath) {
  eng::Renderer* renderer = eng::RenderSystem::install(*engine, true, 576, 1024);
  ASSERT_NE(renderer, nullptr);
  pgtest::installGameScene(*engine, /*input=*/true);
  for (int n = 0; n < 10; ++n) eng::Prefs::SetInt("GOODincomeObject" + std::to_string(n), 50);
  ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
  frames(80);  // the fade from black
  eng::GameObject* tab = engine->find("Canvas/BottomBar/GoodTab");
  ASSERT_NE(tab, nullptr);
  const eng::Vec2 at = eng::RectTransform::screenCenter(tab);  // tapped, as a player opens it
  eng::Input::injectTap(at.x, at.y);
  frames(90);
  ASSERT_TRUE(engine->find("Canvas/Panels/GoodPanel")->activeInHierarchy());
  const eng::Renderer::FrameStats& f = renderer->lastFrameStats();
  EXPECT_GT(f.copies, 40);
  EXPECT_EQ(f.scaledCopies, 0);
  EXPECT_EQ(f.modulatedCopies, 0);
  EXPECT_GE(f.skipped, 1) << "the camera's clear lies under the opaque background";
}

}  // namespace

namespace {

// Start-up draws only what stays on screen: the first frame shows what the second shows, so
// nothing is rasterised or copied for objects that the first frame's starts hide.
TEST_F(UsaDraw, TheFirstFrameDrawsOnlyWhatStaysShown) {
  eng::Renderer* renderer = eng::RenderSystem::install(*engine, true, 540, 960);
  ASSERT_NE(renderer, nullptr);
  pgtest::installGameScene(*engine);
  for (int n = 0; n < 10; ++n) eng::Prefs::SetInt("GOODincomeObject" + std::to_string(n), 50);
  ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
  // The twinkling stars grow out of nothing frame by frame by design: not a start-up matter.
  engine->find("Canvas/TopBar/Sparkle")->setActive(false);
  frames(1);
  const eng::Renderer::FrameStats first = renderer->lastFrameStats();
  const long firstTexts = renderer->textRasterizations();
  frames(1);
  EXPECT_GT(first.copies, 10);
  EXPECT_EQ(first.copies, renderer->lastFrameStats().copies);
  EXPECT_EQ(first.fills, renderer->lastFrameStats().fills);
  EXPECT_EQ(renderer->textRasterizations(), firstTexts) << "the second frame needed no text the first did not";
  EXPECT_EQ(renderer->cachedTexts(), static_cast<std::size_t>(firstTexts)) << "every text of the first frame is still shown";
}

}  // namespace
