/*
 * Checks what the UI puts on the screen, by reading pixels back, and how much work the renderer
 * does for it, by its counters for rasterised texts, cached bytes, fills and skipped draws. The
 * tests lay out elements, run frames and sample points, mostly in canvas units through
 * pixelAtCanvas. readPixel itself counts pixels from the top-left, so direct uses have to flip y
 * and scale by 0.9375. The counters run on between frames, so their checks depend on how many
 * frames were run and what changed in them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

// Compares red, green and blue, each within tol; alpha is left out. The slack absorbs rounding, as
// when a half-and-half blend comes out at 127 or 128.
bool near(SDL_Color c, int r, int g, int b, int tol = 4) {
  return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
}

::testing::AssertionResult isColour(SDL_Color c, int r, int g, int b) {
  if (near(c, r, g, b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel is (" << int(c.r) << ", " << int(c.g) << ", " << int(c.b)
                                       << "), expected (" << r << ", " << g << ", " << b << ")";
}

class UiDrawTest : public uitest::UiTest {};

TEST_F(UiDrawTest, ImageLandsWhereItsRectSaysUnderTheScaler) {
  eng::GameObject* c = canvas();
  // 100 × 100 units at the lower-left corner: pixels 0..93.75 from the bottom-left of 540 × 960.
  eng::Image* img = image(c, "red", {0, 0}, {100, 100}, {1, 0, 0, 1});
  img->gameObject()->transform.rect.anchorMin = img->gameObject()->transform.rect.anchorMax = {0, 0};
  img->gameObject()->transform.rect.pivot = {0, 0};
  frames(1);
  // The rect ends at 93.75 pixels. Row 867 is 960 - 867 = 93 from the bottom, just inside, and row
  // 864 is 96 from it, just outside; x 92 and x 96 bracket the right edge in the same way.
  EXPECT_TRUE(isColour(renderer->readPixel(2, 957), 255, 0, 0));
  EXPECT_TRUE(isColour(renderer->readPixel(92, 867), 255, 0, 0));
  EXPECT_FALSE(near(renderer->readPixel(96, 957), 255, 0, 0)) << "right of the rect";
  EXPECT_FALSE(near(renderer->readPixel(2, 864), 255, 0, 0)) << "above the rect";
}

TEST_F(UiDrawTest, LaterSiblingCoversTheEarlierAndCanvasesDrawBySortOrder) {
  // Made before the base canvas, so that creation order and sort order disagree.
  eng::GameObject* top = canvas("Top", 10);
  eng::GameObject* base = canvas("Base", 0);
  image(base, "blue", {0, 0}, {200, 200}, {0, 0, 1, 1});
  image(base, "green", {50, 0}, {200, 200}, {0, 1, 0, 1});
  image(top, "white", {0, 300}, {100, 100}, {1, 1, 1, 1});
  image(base, "black", {0, 300}, {200, 200}, {0, 0, 0, 1});
  frames(1);
  // Blue spans x 188..388 and green 238..438, so x 208 meets blue alone and 308 meets both. Higher
  // up, white spans 238..338 over black's 188..388, so 288 is white and 368 black.
  EXPECT_TRUE(isColour(pixelAtCanvas(288 - 80, 512), 0, 0, 255));
  EXPECT_TRUE(isColour(pixelAtCanvas(288 + 20, 512), 0, 255, 0)) << "the later sibling is on top";
  EXPECT_TRUE(isColour(pixelAtCanvas(288, 812), 255, 255, 255)) << "the higher canvas is on top, made first or not";
  EXPECT_TRUE(isColour(pixelAtCanvas(288 + 80, 812), 0, 0, 0));
}

TEST_F(UiDrawTest, InactiveAndTransparentElementsDrawNothing) {
  eng::GameObject* c = canvas();
  image(c, "blue", {0, 0}, {200, 200}, {0, 0, 1, 1});
  // Both red images come after the blue one and would cover it if they were drawn.
  image(c, "hidden", {0, 0}, {200, 200}, {1, 0, 0, 1})->gameObject()->setActive(false);
  image(c, "clear", {0, 0}, {200, 200}, {1, 0, 0, 0});
  frames(1);
  EXPECT_TRUE(isColour(pixelAtCanvas(288, 512), 0, 0, 255));
}

TEST_F(UiDrawTest, TextIsDrawnInsideItsRect) {
  eng::GameObject* c = canvas();
  image(c, "bg", {0, 0}, {576, 1024}, {0, 0, 0, 1});
  auto* t = rect(c, "label", {0, 0}, {300, 60})->addComponent<eng::Text>();
  t->text = "Plume 123";
  t->fontSize = 40;
  t->color = {1, 1, 1, 1};
  t->alignment = eng::TextAnchor::MiddleCenter;
  frames(1);
  // Count lit pixels inside the text's rect and outside it.
  const float s = 960.0f / 1024.0f;
  int inside = 0, outside = 0;
  // Samples every other pixel both ways. The text's rect is x 138..438, y 482..542 in canvas
  // units, and 2 units of slack allow for soft glyph edges.
  for (int y = 0; y < 960; y += 2) {
    for (int x = 0; x < 540; x += 2) {
      SDL_Color p = renderer->readPixel(x, y);
      if (p.r < 128) continue;
      float cx = x / s, cy = (960 - y) / s;
      bool in = cx >= 138 - 2 && cx <= 438 + 2 && cy >= 482 - 2 && cy <= 542 + 2;
      (in ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
}

TEST_F(UiDrawTest, UnchangedTextIsNotRasterisedAgain) {
  eng::GameObject* c = canvas();
  auto* t = rect(c, "label", {0, 0}, {300, 60})->addComponent<eng::Text>();
  t->text = "1.5K";
  frames(1);
  long after1 = renderer->textRasterizations();
  EXPECT_EQ(after1, 1);
  t->color.a = 0.5f;  // a fade changes the tint, not the glyphs
  frames(5);
  EXPECT_EQ(renderer->textRasterizations(), after1);
  t->text = "1.6K";
  frames(1);
  EXPECT_EQ(renderer->textRasterizations(), after1 + 1);
}

TEST_F(UiDrawTest, TickingTimersKeepOnlyTheTextsTheyShow) {
  eng::GameObject* c = canvas();
  auto* timer = rect(c, "timer", {0, 100}, {300, 60})->addComponent<eng::Text>();
  auto* counter = rect(c, "counter", {0, -100}, {300, 60})->addComponent<eng::Text>();
  auto* still = rect(c, "still", {0, 0}, {300, 60})->addComponent<eng::Text>();
  still->text = "Gold";
  for (int f = 0; f < 600; ++f) {
    // f / 10 % 60 runs from 0 to 59 over the 600 frames, so the timer takes 60 different values,
    // from 59 down to 0.
    timer->text = "00:" + std::to_string(59 - f / 10 % 60);  // a new value every 10 frames
    counter->text = std::to_string(1000 + f);                // a new value every frame
    frames(1);
    // Three texts show at any moment. The bound of 6 leaves room for a few recent ones but not for
    // a pile that grows with the frames.
    ASSERT_LE(renderer->cachedTexts(), 6u) << "frame " << f;
  }
  // 1 for the still text, 60 for the timer and 600 for the counter: 661 in sum.
  EXPECT_EQ(renderer->textRasterizations(), 1 + 60 + 600) << "every value rasterised once, nothing again";
  // The text that stayed is still cached: showing it again rasterises nothing.
  const long before = renderer->textRasterizations();
  frames(200);
  EXPECT_EQ(renderer->textRasterizations(), before);
}

// What a mask's view or the screen's edge hides is not even baked: a long list's rows out of view
// cost no pixels; scrolled into view, a row is drawn.
TEST_F(UiDrawTest, ElementsOutOfTheirMasksViewBakeNothingUntilTheyComeIntoIt) {
  eng::GameObject* c = canvas();
  eng::GameObject* view = rect(c, "view", {0, 0}, {400, 200});
  view->addComponent<eng::RectMask2D>();
  // The view spans y 412..612 and the row 837..987, so nothing of the row shows. The other image
  // starts at x 1038 on a canvas 576 wide.
  eng::Image* row = image(view, "row", {0, 400}, {300, 150}, {0, 1, 0, 1});  // above the view
  row->sprite = "shape:circle";
  eng::Image* aside = image(c, "aside", {900, 0}, {300, 300}, {1, 0, 0, 1});  // off the screen
  aside->sprite = "shape:circle";
  frames(1);
  // Shape sprites are baked into cached pixels, as the count after the move shows, so zero bytes
  // means that neither was baked.
  EXPECT_EQ(renderer->cachedBytes(), 0u);
  row->gameObject()->transform.rect.anchoredPosition = {0, 0};
  frames(1);
  EXPECT_GT(renderer->cachedBytes(), 0u);
  EXPECT_TRUE(isColour(pixelAtCanvas(288, 512), 0, 255, 0));
}

// A frame that draws more pixels than the cache's budget still keeps what it drew a frame ago:
// two labels shown in turn are rasterised once each, not again at every turn.
TEST_F(UiDrawTest, ALargeFrameKeepsWhatItDrewAFrameAgo) {
  eng::GameObject* c = canvas();
  for (int i = 0; i < 3; ++i) {  // three full-screen discs: some 12 MB of cached pixels
    eng::Image* disc = image(c, "disc" + std::to_string(i), {0, 0}, {576, 1024}, {1, 0.3f * i, 0, 1});
    disc->sprite = "shape:circle";
  }
  auto* tick = rect(c, "tick", {0, 100}, {300, 60})->addComponent<eng::Text>();
  auto* tock = rect(c, "tock", {0, -100}, {300, 60})->addComponent<eng::Text>();
  tick->text = "Tick";
  tock->text = "Tock";
  // Stays off for the first frame, so the count taken after it holds Tick but not Tock.
  tock->gameObject()->setActive(false);
  frames(1);
  const long first = renderer->textRasterizations();
  // Even turns show Tock and odd turns Tick. Each is off the screen for one frame at a time, and
  // its cached pixels have to outlive that frame.
  for (int f = 0; f < 20; ++f) {
    tick->gameObject()->setActive(f % 2 == 1);
    tock->gameObject()->setActive(f % 2 == 0);
    frames(1);
  }
  // Makes sure that the discs really load the cache: 8u << 20 is 8388608 bytes.
  EXPECT_GT(renderer->cachedBytes(), 8u << 20);
  EXPECT_EQ(renderer->textRasterizations(), first + 1) << "only Tock's first showing";
}

TEST_F(UiDrawTest, FadedTextBlendsItsBakedAlpha) {
  eng::GameObject* c = canvas();
  rect(c, "bg", {0, 0}, {1024, 1024})->addComponent<eng::Image>()->color = {0, 0, 0, 1};
  auto* t = rect(c, "label", {0, 0}, {600, 200})->addComponent<eng::Text>();
  t->text = "\u2588\u2588\u2588";  // full blocks: solid glyph pixels at the centre
  t->fontSize = 150;
  t->color = {1, 1, 1, 1};
  frames(1);
  const SDL_Color full = renderer->readPixel(270, 480);
  ASSERT_GT(full.r, 240);
  t->color.a = 0.5f;
  frames(1);
  const SDL_Color half = renderer->readPixel(270, 480);
  // White at half alpha over black is about 255 × 0.5 = 127.5.
  EXPECT_NEAR(half.r, 128, 3);
  // The fade needs neither a modulated copy nor a second rasterisation of the glyphs.
  EXPECT_EQ(renderer->lastFrameStats().modulatedCopies, 0);
  EXPECT_EQ(renderer->textRasterizations(), 1);
}

TEST_F(UiDrawTest, WhatAnOpaquePanelCoversIsLeftOutAndTheRestStillShows) {
  eng::GameObject* c = canvas();
  image(c, "under", {0, 0}, {100, 100}, {1, 0, 0, 1});
  image(c, "edge", {200, 0}, {200, 100}, {0, 1, 0, 1});  // reaches past the panel's right side
  image(c, "offscreen", {2000, 0}, {100, 100}, {1, 1, 0, 1});
  eng::Image* panel = image(c, "panel", {0, 0}, {300, 300}, {0, 0, 1, 1});
  image(c, "top", {0, 0}, {50, 50}, {1, 1, 1, 1});
  frames(1);
  const int skippedUnderOpaque = renderer->lastFrameStats().skipped;
  // The panel spans x 138..438. x 323 lies on it and on the covered red image but clear of the
  // white one, which ends at 313; x 538 lies on the part of the green image beyond the panel.
  EXPECT_TRUE(isColour(pixelAtCanvas(288 + 35, 512), 0, 0, 255));
  EXPECT_TRUE(isColour(pixelAtCanvas(288, 512), 255, 255, 255)) << "drawn after the panel";
  EXPECT_TRUE(isColour(pixelAtCanvas(288 + 250, 512), 0, 255, 0)) << "the part beyond the panel";

  panel->color.a = 0.5f;
  frames(1);
  // Compared with the earlier count, so that other skipped draws cancel out: the red image alone
  // is drawn again, and it shows through as half red, half blue.
  EXPECT_EQ(renderer->lastFrameStats().skipped, skippedUnderOpaque - 1) << "a translucent panel hides nothing";
  EXPECT_TRUE(isColour(pixelAtCanvas(288 + 35, 512), 128, 0, 128));
  EXPECT_TRUE(isColour(pixelAtCanvas(288 + 250, 512), 0, 255, 0));
}

// The UI is drawn over the world; a UI whose opaque panels leave no pixel uncovered spares the
// world's drawing altogether, and the world shows again through any gap.
TEST_F(UiDrawTest, AUiCoveringTheScreenSparesTheWorldAndAGapShowsItAgain) {
  auto* cam = engine->createObject("Main Camera")->addComponent<eng::Camera>();
  cam->backgroundColor = eng::Color::black();
  auto* world = engine->createObject("ground")->addComponent<eng::SpriteRenderer>();
  world->sprite = "shape:box";
  world->size = {40, 40};
  world->color = {1, 0, 0, 1};
  eng::GameObject* c = canvas();
  // The bar spans y 924..1024 and the panel 0..924, so together they cover the canvas exactly.
  image(c, "bar", {0, 462}, {576, 100}, {0, 1, 0, 1});
  eng::Image* panel = image(c, "panel", {0, -50}, {576, 924}, {0, 0, 1, 1});
  frames(1);
  EXPECT_TRUE(isColour(pixelAtCanvas(288, 1000), 0, 255, 0));
  EXPECT_TRUE(isColour(pixelAtCanvas(288, 512), 0, 0, 255));
  EXPECT_EQ(renderer->lastFrameStats().fills, 2) << "only the UI's";
  EXPECT_EQ(renderer->lastFrameStats().skipped, 0) << "nothing of the world was even recorded";

  // 900 high about its centre at y 462, the panel now starts at y 12, so the sample at y 5 meets
  // no UI.
  panel->gameObject()->transform.rect.sizeDelta = {576, 900};  // a gap along the bottom
  frames(1);
  EXPECT_TRUE(isColour(pixelAtCanvas(288, 5), 255, 0, 0)) << "the world in the gap";
  EXPECT_TRUE(isColour(pixelAtCanvas(288, 512), 0, 0, 255)) << "the UI over the world";

  // The area is covered in full again, but half transparent: covering it is not enough to drop the
  // world, and red and blue mix to (128, 0, 128).
  panel->gameObject()->transform.rect.sizeDelta = {576, 924};
  panel->color.a = 0.5f;
  frames(1);
  EXPECT_TRUE(isColour(pixelAtCanvas(288, 512), 128, 0, 128)) << "the world through a translucent panel";
}

// Counts pixels in a canvas-unit box that satisfy `lit`.
template <class F>
int countPixels(eng::Renderer* r, eng::Rect box, F lit) {
  const float s = 960.0f / 1024.0f;
  int n = 0;
  // A step of one canvas unit is 0.9375 pixels, so some pixels are counted twice: the result suits
  // thresholds and checks for zero, not exact areas. y is flipped because readPixel counts from
  // the top.
  for (float y = box.y; y < box.y + box.height; y += 1)
    for (float x = box.x; x < box.x + box.width; x += 1)
      n += lit(r->readPixel(static_cast<int>(x * s), static_cast<int>(960 - y * s)));
  return n;
}

TEST_F(UiDrawTest, LongTextWrapsAtTheRectWidthAndShadowsFallBehind) {
  eng::GameObject* c = canvas();
  image(c, "bg", {0, 0}, {576, 1024}, {0, 0, 0, 1});
  auto* t = rect(c, "label", {0, 0}, {200, 200})->addComponent<eng::Text>();
  t->text = "Open this business to earn more";
  t->fontSize = 30;
  t->color = {1, 1, 1, 1};
  frames(1);
  auto white = [](SDL_Color p) { return p.r > 128 && p.g > 128; };
  // The rect spans x 188..388, y 412..612; line one at the top, later lines below it.
  EXPECT_GT(countPixels(renderer, {188, 570, 200, 40}, white), 20);
  EXPECT_GT(countPixels(renderer, {188, 500, 200, 60}, white), 20) << "the text went on to a second line";
  EXPECT_EQ(countPixels(renderer, {392, 412, 150, 200}, white), 0) << "nothing past the rect's width";

  // Lets the line run on past the rect's right side, hence the wider box below.
  t->horizontalOverflow = eng::HorizontalWrapMode::Overflow;
  auto* sh = t->gameObject()->addComponent<eng::Shadow>();
  sh->effectColor = {1, 0, 0, 1};
  sh->effectDistance = {4, -4};
  frames(1);
  // Asks for low green as well, so that white glyphs do not count as shadow.
  auto red = [](SDL_Color p) { return p.r > 128 && p.g < 60; };
  EXPECT_GT(countPixels(renderer, {188, 412, 400, 200}, red), 20) << "the shadow shows beside the glyphs";
  sh->setEnabled(false);
  frames(1);
  EXPECT_EQ(countPixels(renderer, {188, 412, 400, 200}, red), 0);
}

struct FillCase {
  const char* what;
  eng::Image::FillMethod method;
  // Its meaning depends on the method: 0 is the left for a horizontal fill and the bottom for the
  // vertical and radial ones; 1 is the opposite side for the two straight fills.
  int origin;
  float amount;
  eng::Vec2 litPoint, darkPoint;  // offsets from the image's centre, canvas units
};

// Takes its parameter through WithParamInterface, since the fixture already derives from the test
// base class and TestWithParam would bring in a second one.
class FilledImage : public UiDrawTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImage, ShowsOnlyTheFilledPart) {
  const FillCase& fc = GetParam();
  eng::GameObject* c = canvas();
  image(c, "bg", {0, 0}, {576, 1024}, {0, 0, 0, 1});
  eng::Image* img = image(c, "bar", {0, 0}, {400, 400}, {1, 1, 1, 1});
  img->type = eng::Image::Type::Filled;
  img->fillMethod = fc.method;
  img->fillOrigin = fc.origin;
  img->fillAmount = fc.amount;
  frames(1);
  EXPECT_TRUE(isColour(pixelAtCanvas(288 + fc.litPoint.x, 512 + fc.litPoint.y), 255, 255, 255)) << fc.what;
  EXPECT_TRUE(isColour(pixelAtCanvas(288 + fc.darkPoint.x, 512 + fc.darkPoint.y), 0, 0, 0)) << fc.what;
}

// The image reaches 200 units from its centre. A quarter from the left fills x -200..-100, so -150
// is lit and -20 dark. The radial fill goes on through the upper-left and upper-right quadrants,
// so at three quarters the lower-right one is still dark. For the full circle the dark point, at
// 250, lies outside the image.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilledImage,
    ::testing::Values(
        FillCase{"horizontal from the left", eng::Image::FillMethod::Horizontal, 0, 0.25f, {-150, 0}, {-20, 0}},
        FillCase{"horizontal from the right", eng::Image::FillMethod::Horizontal, 1, 0.25f, {150, 0}, {20, 0}},
        FillCase{"vertical from the bottom", eng::Image::FillMethod::Vertical, 0, 0.5f, {0, -100}, {0, 100}},
        FillCase{"vertical from the top", eng::Image::FillMethod::Vertical, 1, 0.5f, {0, 100}, {0, -100}},
        // From the bottom, clockwise: the first quarter is the lower-left quadrant.
        FillCase{"radial, a quarter", eng::Image::FillMethod::Radial360, 0, 0.25f, {-100, -100}, {100, 100}},
        FillCase{"radial, three quarters", eng::Image::FillMethod::Radial360, 0, 0.75f, {100, 100}, {100, -100}},
        FillCase{"radial, full", eng::Image::FillMethod::Radial360, 0, 1.0f, {100, -100}, {250, 0}}));

TEST_F(UiDrawTest, RawImageWithoutTextureDrawsItsColour) {
  eng::GameObject* c = canvas();
  auto* raw = rect(c, "raw", {0, 0}, {100, 100})->addComponent<eng::RawImage>();
  // With no texture set, the colour alone fills the rect.
  raw->color = {0, 1, 1, 1};
  frames(1);
  EXPECT_TRUE(isColour(pixelAtCanvas(288, 512), 0, 255, 255));
}

}  // namespace
