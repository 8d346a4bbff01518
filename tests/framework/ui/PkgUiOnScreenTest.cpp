/*
 * Renders the UI into a 540 × 960 target and reads pixels back, to prove that a toast and a loader
 * are drawn where and how they should be. SetUp must install the render system before the UI
 * renderer, which is handed the resulting Renderer.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/pkgui/UIRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/pkgui/UIWidgets.h"
#include "framework/ui/BigTips.h"
#include "tests/framework/ui/PkgUiFixture.h"

namespace {

class PkgUiOnScreenTest : public pgtest::PkgUiTest {
 protected:
  void SetUp() override {
    PkgUiTest::SetUp();
    renderer = eng::RenderSystem::install(*engine, true, 540, 960);
    ASSERT_NE(renderer, nullptr);
    eng::pkgui::UIRenderer::install(*engine, renderer);
  }
  eng::Renderer* renderer = nullptr;
};

// Each channel may be off by up to 12, which leaves room for blending and rounding.
bool near(SDL_Color c, int r, int g, int b) { return std::abs(c.r - r) <= 12 && std::abs(c.g - g) <= 12 && std::abs(c.b - b) <= 12; }

TEST_F(PkgUiOnScreenTest, AToastIsDrawnAsADarkBandWithItsTitleOverTheFrame) {
  BigTips::ShowTips("Progress saved");
  play(0.3f);
  // The stage (1080 × 1920) is drawn at half size: the toast's band is centred at (270, 480).
  const SDL_Color edge = renderer->readPixel(270 - 190, 480);
  EXPECT_TRUE(near(edge, 0x1e, 0x1e, 0x28)) << int(edge.r) << "," << int(edge.g) << "," << int(edge.b);
  int bright = 0;  // the title's white glyphs
  for (int x = 200; x < 340; ++x)
    if (SDL_Color c = renderer->readPixel(x, 480); c.r > 200 && c.g > 200 && c.b > 200) ++bright;
  EXPECT_GT(bright, 3);
  // A picture is written only when PG_SHOT_DIR is set; the checks do not depend on it.
  if (const char* out = std::getenv("PG_SHOT_DIR")) eng::Screenshot::write(std::string(out) + "/toast.png");
  play(2);
  EXPECT_FALSE(near(renderer->readPixel(270 - 190, 480), 0x1e, 0x1e, 0x28));  // gone
}

TEST_F(PkgUiOnScreenTest, ALoaderDrawsItsItemInItsOwnPlace) {
  auto loader = staged<eng::pkgui::UILoader>(400, 600, 64, 64);
  loader->setIcon("ui://Common/coin");
  play(0.05f);
  // The loader's middle is (400 + 32, 600 + 32) = (432, 632) on the stage, so (216, 316) here.
  // Drawn at the stage's origin it would show at (16, 16).
  EXPECT_TRUE(near(renderer->readPixel(216, 316), 0xf2, 0xc2, 0x30));  // the coin's middle, at half size
  EXPECT_FALSE(near(renderer->readPixel(16, 16), 0xf2, 0xc2, 0x30));    // not at the stage's corner
}

}  // namespace
