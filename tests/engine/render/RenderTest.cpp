/*
 * Draws small scenes offscreen and reads the pixels back. WorldRender sets up an engine, a
 * headless renderer and a camera; its tests place objects, run a frame and look up the colour at a
 * world point. The OffscreenBlend tests need no engine: they send the same drawing to SDL's
 * software renderer and to the engine's own, then count the pixels that differ. The last test
 * draws one scene through a recorded frame and again step by step, and expects the same bytes.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextMesh.h"
#include "tests/support/EngineFixture.h"

namespace {

// Draws whatever the test hands it, among the world's drawing of a frame.
struct Painter : eng::Renderable {
  // Must be set before the next frame, because calling an empty std::function throws.
  std::function<void(eng::Renderer&)> paint;
  int drawOrder() const override { return 0; }
  void draw(eng::Renderer& r, const eng::Camera&) override { paint(r); }
};

// An offscreen 540 × 960 frame with a camera at the origin (10 units up and down: 48 px per unit)
// and a folder of test pictures as the assets root.
class WorldRender : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The renderer has to exist before a frame runs; the pointer is borrowed from the engine.
    renderer = eng::RenderSystem::install(*engine, true, 540, 960);
    ASSERT_NE(renderer, nullptr);
    camera = engine->createObject("Main Camera")->addComponent<eng::Camera>();
    // Camera::main is expected to return this camera, and it carries the tag of the main one.
    camera->gameObject()->tag = "MainCamera";
    // On black, a low channel sum means that nothing was drawn at a point.
    camera->backgroundColor = eng::Color::black();
    oldRoot = eng::Resources::root();
    // The root points to the temporary folder before the picture is written, and the old root is
    // kept for TearDown, since it is shared by the whole process.
    eng::Resources::setRoot(dir.path());
    eng::Sprites::clear();
    writePicture();
  }
  void TearDown() override {
    eng::Resources::setRoot(oldRoot);
    eng::Sprites::clear();
    EngineTest::TearDown();
  }
  // ima/halves.png: 200 × 100, red on the left half, blue on the right.
  void writePicture() {
    std::filesystem::create_directories(dir.path() / "ima");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, 100, 100}, right{100, 0, 100, 100};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir.path() / "ima/halves.png").c_str()), 0);
    SDL_FreeSurface(s);
  }
  // Returns the component so that a test can set further fields on it, such as size or
  // sortingOrder, before the first frame.
  eng::SpriteRenderer* sprite(const char* name, eng::Vec3 pos, eng::SpriteRef ref, eng::Color c = eng::Color::white()) {
    eng::GameObject* g = engine->createObject(name);
    g->transform.localPosition = pos;
    auto* r = g->addComponent<eng::SpriteRenderer>();
    r->sprite = std::move(ref);
    r->color = c;
    return r;
  }
  // The pixel at a world point.
  SDL_Color at(float x, float y) {
    // Screen y counts up from the bottom while pixel rows count down from the top, hence 960 - y.
    // World (0, 1) is screen y 480 + 48 = 528 and so row 432. The camera is asked at the time of
    // the call, so it must stand where it stood for the frame.
    eng::Vec3 s = camera->worldToScreenPoint({x, y, 0});
    return renderer->readPixel(static_cast<int>(s.x), static_cast<int>(960 - s.y));
  }

  eng::Renderer* renderer = nullptr;
  eng::Camera* camera = nullptr;
  pgtest::TempDir dir;
  std::filesystem::path oldRoot;
};

TEST_F(WorldRender, CameraShowsElevenAndAQuarterUnitsAcrossAPortraitScreen) {
  // 960 pixels over 20 units make 48. The width is then 540 / 48 = 11.25 units, so x = 5.625 is
  // the right edge.
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 48);
  EXPECT_FLOAT_EQ(camera->worldToScreenPoint({5.625f, 10, 0}).x, 540);
  EXPECT_FLOAT_EQ(camera->worldToScreenPoint({5.625f, 10, 0}).y, 960);
  camera->gameObject()->transform.localPosition = {1, 2, -10};
  // The camera has moved, so a round trip that forgot its position in one direction would not come
  // back to (100, 700).
  eng::Vec3 w = camera->screenToWorldPoint({100, 700, 0});
  eng::Vec3 back = camera->worldToScreenPoint(w);
  EXPECT_NEAR(back.x, 100, 1e-3);
  EXPECT_NEAR(back.y, 700, 1e-3);
  EXPECT_NEAR(camera->worldToViewportPoint({1, 2, 0}).x, 0.5f, 1e-6);
  EXPECT_EQ(eng::Camera::main(), camera);
}

TEST_F(WorldRender, RolledCameraTurnsThePicture) {
  sprite("marker", {2, 0, 0}, "shape:box", {0, 1, 0, 1})->size = {1, 1};
  // Set before the frame is run, so that the conversions and the drawn picture are tested with the
  // same roll.
  camera->gameObject()->transform.localEulerAngles = {0, 0, 90};
  // Rolled a quarter turn counter-clockwise, the camera's up is the world's -x: +x points down.
  eng::Vec3 s = camera->worldToScreenPoint({2, 0, 0});
  EXPECT_NEAR(s.x, 270, 1e-3);
  // The marker is 2 units from the centre, 2·48 = 96 pixels, and now lies straight below it at 384
  // from the bottom.
  EXPECT_NEAR(s.y, 480 - 96, 1e-3);
  eng::Vec3 w = camera->screenToWorldPoint(s);
  EXPECT_NEAR(w.x, 2, 1e-4);
  EXPECT_NEAR(w.y, 0, 1e-4);
  frames(1);
  // The box is 48 pixels wide around this point, so rounding at its edges cannot matter.
  EXPECT_GT(renderer->readPixel(270, 960 - 384).g, 200);
  camera->gameObject()->transform.localEulerAngles = {0, 0, 360};
  EXPECT_NEAR(camera->worldToScreenPoint({2, 0, 0}).x, 270 + 96, 1e-3) << "a full turn is the upright picture";
}

TEST_F(WorldRender, PictureIsDrawnAtItsObjectAtOneHundredPixelsPerUnit) {
  // 200 × 100 pixels = 2 × 1 units, centred at (1, 1).
  sprite("halves", {1, 1, 0}, "ima/halves.png");
  frames(1);
  // The picture runs from x = 0 to 2 with its colours meeting at 1. The first two points are in
  // the middle of a half, the third is just past the edge.
  SDL_Color left = at(0.5f, 1), right = at(1.5f, 1), outside = at(2.2f, 1);
  EXPECT_GT(left.r, 200);
  EXPECT_LT(left.b, 50);
  EXPECT_GT(right.b, 200);
  EXPECT_LT(right.r, 50);
  EXPECT_LT(outside.r + outside.b, 20);
  EXPECT_EQ(eng::Sprites::nativeSize("ima/halves.png"), (eng::Vec2{200, 100}));
}

TEST_F(WorldRender, FlipAndNegativeScaleMirrorThePicture) {
  eng::SpriteRenderer* r = sprite("halves", {0, 0, 0}, "ima/halves.png");
  r->flipX = true;
  frames(1);
  EXPECT_GT(at(-0.5f, 0).b, 200) << "flipped: blue on the left";
  // The flip is taken back first, since both together would cancel out and show red on the left.
  r->flipX = false;
  r->gameObject()->transform.localScale = {-1, 1, 1};
  frames(1);
  EXPECT_GT(at(-0.5f, 0).b, 200) << "negative scale mirrors too";
}

TEST_F(WorldRender, SortingOrderThenNearerZDrawsOnTop) {
  // Order and depth disagree here: the green box is farther away but has the higher order.
  sprite("front-by-order", {0, 0, 5}, "shape:box", {0, 1, 0, 1})->sortingOrder = 2;
  sprite("back-by-order", {0, 0, -5}, "shape:box", {1, 0, 0, 1})->sortingOrder = 1;
  frames(1);
  EXPECT_GT(at(0, 0).g, 200) << "the higher sorting order wins over a nearer z";

  // The nearest is made second of three, so drawing in the order of creation would leave green on
  // top and the reverse order red.
  sprite("far", {3, 0, 2}, "shape:box", {1, 0, 0, 1});
  sprite("near", {3, 0, 1}, "shape:box", {0, 0, 1, 1});
  sprite("farther", {3, 0, 9}, "shape:box", {0, 1, 0, 1});
  frames(1);
  SDL_Color c = at(3, 0);
  EXPECT_GT(c.b, 200) << "same order: the nearer z is drawn last";
  EXPECT_LT(c.r + c.g, 20);
}

TEST_F(WorldRender, TintEffectBlendsNearToFarColourUpTheSprite) {
  eng::SpriteRenderer* r = sprite("town", {0, 0, 0}, "shape:box");
  r->size = {4, 8};  // y from -4 to 4
  // The box is left white, so the colours seen come from the effect alone.
  r->effect = "tint";
  r->setColor("_NearColor", {1, 0, 0, 1});
  r->setColor("_FarColor", {0, 0, 1, 1});
  // The blend runs from y = -2 to 2, within a sprite from -4 to 4. Halfway, at 0, it is (0 + 2) /
  // 4 = 0.5, so red and blue are both about 128. The points at -3.5 and 3.5 lie beyond the range
  // and must show the pure colours.
  r->setFloat("_Near", -2);
  r->setFloat("_Far", 2);
  frames(1);
  SDL_Color low = at(0, -3.5f), mid = at(0, 0), high = at(0, 3.5f);
  EXPECT_GT(low.r, 240);
  EXPECT_LT(low.b, 15);
  EXPECT_GT(high.b, 240);
  EXPECT_LT(high.r, 15);
  EXPECT_NEAR(mid.r, 128, 20);
  EXPECT_NEAR(mid.b, 128, 20);

  r->effect = "plain";
  frames(1);
  SDL_Color plain = at(0, -3.5f);
  // Green tells the two apart: the tint had none at this point, and the white box has it in full.
  EXPECT_GT(plain.g, 240) << "plain ignores the tint properties";
}

TEST_F(WorldRender, InactiveAndTransparentSpritesAreNotDrawn) {
  // Both boxes lie on the same point, so either one being drawn would light it.
  sprite("hidden", {0, 0, 0}, "shape:box")->gameObject()->setActive(false);
  sprite("clear", {0, 0, 0}, "shape:box", {1, 1, 1, 0});
  frames(1);
  SDL_Color c = at(0, 0);
  EXPECT_LT(c.r + c.g + c.b, 10);
}

TEST_F(WorldRender, TextMeshIsDrawnAroundItsPoint) {
  auto* t = engine->createObject("label")->addComponent<eng::TextMesh>();
  t->text = "Bakery";
  t->fontSize = 40;
  t->characterSize = 0.1f;  // 0.4 units a line
  frames(1);
  int lit = 0;
  // Letter shapes depend on the font, so a grid of points over the line is sampled, about 2.4
  // pixels apart, and a handful of bright ones is enough.
  for (float x = -2; x <= 2; x += 0.05f)
    for (float y = -0.3f; y <= 0.3f; y += 0.05f) lit += at(x, y).r > 128;
  EXPECT_GT(lit, 10);
  EXPECT_LT(at(0, 2).r, 10);
}

TEST_F(WorldRender, ScreenshotWritesTheFrameAsPng) {
  sprite("halves", {0, 0, 0}, "ima/halves.png");
  frames(1);
  std::string path = (dir.path() / "shot.png").string();
  ASSERT_TRUE(eng::Screenshot::write(path));
  SDL_Surface* s = IMG_Load(path.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 540);
  EXPECT_EQ(s->h, 960);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  // The picture is 2·48 = 96 pixels wide and spans columns 222 to 317, so column 250 is in the red
  // half. RGBA32 orders the bytes red, green, blue, alpha on every machine, which makes p[0] red
  // and p[2] blue.
  const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + 480 * rgba->pitch + 250 * 4;  // left of the centre
  EXPECT_GT(p[0], 200);
  EXPECT_LT(p[2], 50);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);

  eng::LogCapture log;
  // The folders in this path do not exist. The write has to fail with a log line and not create
  // them.
  EXPECT_FALSE(eng::Screenshot::write((dir.path() / "no/such/dir/x.png").string()));
  EXPECT_TRUE(log.contains("not written"));
}

// A plain test without the fixture, so it installs no engine or renderer of its own.
TEST(ScreenshotWithoutRenderer, FailsWithALogLine) {
  // The console setting is global, so it is switched back at the end; the capture still sees the
  // line.
  eng::Log::setConsole(false);
  eng::LogCapture log;
  EXPECT_FALSE(eng::Screenshot::write("/tmp/never.png"));
  EXPECT_TRUE(log.contains("no renderer"));
  eng::Log::setConsole(true);
}

class Particles : public WorldRender {};

TEST_F(Particles, BurstsLiveTheirLifetimeAndSteadyEmissionFollowsTheRate) {
  auto* ps = engine->createObject("sparks")->addComponent<eng::ParticleSystem>();
  ps->startLifetime = 0.5f;
  ps->maxParticles = 8;
  ps->emit(5);
  EXPECT_EQ(ps->particleCount(), 5);
  // Five more would make 10; the surplus is dropped, not swapped for older particles' places
  // beyond the limit of 8.
  ps->emit(5);
  EXPECT_EQ(ps->particleCount(), 8) << "capped at maxParticles";
  // The frames bring the age to 0.25 s and then 0.55 s, one on each side of the 0.5 s lifetime.
  frames(1, 0.25f);
  EXPECT_EQ(ps->particleCount(), 8);
  frames(1, 0.3f);
  EXPECT_EQ(ps->particleCount(), 0);

  ps->maxParticles = 100;
  // Over the two seconds that follow, nothing dies of age and the limit of 100 is not reached, so
  // the count shows the emission alone: 20 a second for one second.
  ps->startLifetime = 10;
  ps->emissionRate = 20;
  ps->play();
  frames(10, 0.1f);
  // Leaves room for a particle more or less where a frame boundary falls between two emissions.
  EXPECT_NEAR(ps->particleCount(), 20, 2);
  ps->stop();
  frames(10, 0.1f);
  EXPECT_NEAR(ps->particleCount(), 20, 2) << "stopping keeps the living particles";
  ps->clear();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, ParticlesAreDrawnInTheirColour) {
  auto* ps = engine->createObject("sparks")->addComponent<eng::ParticleSystem>();
  // Without speed the particle stays on the point that is read.
  ps->startSpeed = 0;
  ps->startSize = 1;
  ps->startColor = {0, 1, 0, 1};
  ps->emit(1);
  frames(1);
  // Asks for a clear green, not full green, which leaves room for soft particle edges.
  EXPECT_GT(at(0, 0).g, 100);
}

}  // namespace

namespace {

// How many pixels of our offscreen frame differ from what SDL's software renderer drew.
int differingPixels(SDL_Renderer* sdl, eng::Renderer& ours, int w, int h) {
  // Reads both sides pixel by pixel as 8-bit values and counts a pixel once, however many channels
  // differ. There is no tolerance: being one off in alpha counts.
  int differing = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Uint8 want[4] = {};
      const SDL_Rect px{x, y, 1, 1};
      SDL_RenderReadPixels(sdl, &px, SDL_PIXELFORMAT_RGBA32, want, 4);
      const SDL_Color got = ours.readPixel(x, y);
      differing += got.r != want[0] || got.g != want[1] || got.b != want[2] || got.a != want[3];
    }
  return differing;
}

// Translucent fills are blended by our own loop on the offscreen surface: it must give exactly
// the pixels SDL's software renderer gives, and keep to the clip.
TEST(OffscreenBlend, TranslucentFillsMatchTheSoftwareRendererPixelForPixel) {
  constexpr int kW = 64, kH = 48;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(target, nullptr);
  // The renderer draws straight into target, so the surface must outlive it; the clean-up at the
  // end keeps that order.
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(sdl, nullptr);
  auto ours = eng::Renderer::createHeadless(kW, kH);
  ASSERT_NE(ours, nullptr);
  // The engine takes colours as floats. Dividing by 255 lets the whole 8-bit value come back when
  // it is rounded.
  auto colour = [](int r, int g, int b, int a) { return eng::Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; };
  // Each call draws the same rectangle on both sides, so the two pictures stay in step and any
  // difference comes from the blending.
  auto fill = [&](SDL_Rect rect, int r, int g, int b, int a) {
    SDL_SetRenderDrawBlendMode(sdl, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, r, g, b, a);
    SDL_RenderFillRect(sdl, &rect);
    ours->fillRect({float(rect.x), float(rect.y), float(rect.w), float(rect.h)}, colour(r, g, b, a));
  };
  // Every column gets its own opaque colour, which gives the translucent fills below many
  // different values to blend with.
  for (int x = 0; x < kW; ++x) fill({x, 0, 1, kH}, x * 4, 255 - x * 3, (x * 37) % 256, 255);
  fill({4, 4, 40, 30}, 250, 10, 90, 153);
  // Alpha 1 and, below, 254 are the ends of the translucent range, where rounding is most likely
  // to show. The last of these fills also sticks out on both sides of the 64 pixel width.
  fill({20, 10, 40, 36}, 0, 0, 0, 1);
  fill({-10, 20, 100, 10}, 255, 255, 255, 254);
  const SDL_Rect clip{10, 12, 20, 20};
  SDL_RenderSetClipRect(sdl, &clip);
  ours->setClip(&clip);
  // Asks for the whole picture, but the clip leaves columns 10 to 29 and rows 12 to 31.
  fill({0, 0, kW, kH}, 30, 200, 120, 77);
  SDL_RenderSetClipRect(sdl, nullptr);
  ours->setClip(nullptr);
  fill({30, 30, 10, 10}, 12, 34, 56, 128);
  SDL_RenderPresent(sdl);

  EXPECT_EQ(differingPixels(sdl, *ours, kW, kH), 0);
  // None of the earlier translucent fills reaches (5, 40), so the column's own green must still be
  // there: 255 - 15 = 240.
  const SDL_Color outsideClip = ours->readPixel(5, 40);  // the clipped fill left it alone
  EXPECT_EQ(outsideClip.g, 255 - 5 * 3);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
}

// Pictures are copied by our own loops on the offscreen surface too: translucent ones blended,
// opaque ones replacing what is below. Both must give exactly SDL's pixels, over opaque,
// translucent and cleared pixels, cut by the clip and by the edges of the output.
TEST(OffscreenBlend, CopiedPicturesMatchTheSoftwareRendererPixelForPixel) {
  constexpr int kW = 64, kH = 48;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(sdl, nullptr);
  auto ours = eng::Renderer::createHeadless(kW, kH);
  ASSERT_NE(ours, nullptr);

  // Every alpha from 0 to 255 over varied colours, and a picture without translucent pixels.
  auto picture = [](const std::string& key, int w, int h, bool opaque) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Steps of 7 across and 40 down, wrapped at 256, spread the alphas over the whole picture,
        // so the clipped copies still meet many of them.
        const int a = opaque ? 255 : (x * 7 + y * 40) % 256;
        auto* px = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
        px[0] = static_cast<Uint8>(x * 6);
        px[1] = static_cast<Uint8>(255 - y * 10);
        px[2] = static_cast<Uint8>((x * y * 5) % 256);
        px[3] = static_cast<Uint8>(a);
      }
    // SDL_RWFromMem writes into a buffer of fixed size that cannot grow. 64 KiB is ample, as the
    // larger picture has 40·24·4 = 3840 bytes before compression.
    std::vector<char> png(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    EXPECT_EQ(IMG_SavePNG_RW(s, rw, 0), 0);
    // The position after saving is the length of the PNG. It has to be read before the stream is
    // closed, which is why saving is told not to close it.
    png.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    std::optional<eng::SpriteRef> ref = eng::Sprites::fromMemory(key, std::string_view(png.data(), png.size()));
    EXPECT_TRUE(ref.has_value());
    // On failure an empty reference is returned, so the lambda has a value to give back; the
    // expectation above has already marked the test as failed.
    return ref.value_or(eng::SpriteRef{});
  };
  const eng::SpriteRef glass = picture("offscreen-blend-glass", 40, 24, false);
  const eng::SpriteRef tile = picture("offscreen-blend-tile", 16, 16, true);
  // SDL's copy of the same pixels, in the output's own format.
  auto texture = [&](const eng::SpriteRef& ref, SDL_BlendMode mode) {
    // Starts from the surface that the engine itself decoded, so both sides copy the same pixels
    // and the PNG round trip cannot cause a difference.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(eng::Sprites::surface(ref), SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, argb);
    SDL_SetTextureBlendMode(t, mode);
    SDL_FreeSurface(argb);
    return t;
  };
  SDL_Texture* glassTex = texture(glass, SDL_BLENDMODE_BLEND);
  // Copying without blending is what SDL should do for a picture whose alphas are all 255.
  SDL_Texture* tileTex = texture(tile, SDL_BLENDMODE_NONE);
  ASSERT_TRUE(glassTex && tileTex);

  auto colour = [](int r, int g, int b, int a) { return eng::Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; };
  auto fill = [&](SDL_Rect rect, int r, int g, int b, int a) {
    SDL_SetRenderDrawBlendMode(sdl, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, r, g, b, a);
    SDL_RenderFillRect(sdl, &rect);
    ours->fillRect({float(rect.x), float(rect.y), float(rect.w), float(rect.h)}, colour(r, g, b, a));
  };
  auto copy = [&](const eng::SpriteRef& ref, SDL_Texture* tex, int x, int y) {
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    // The target has the picture's own size, so no scaling is involved, and on our side the white
    // tint leaves the colours as they are.
    const SDL_Rect dst{x, y, w, h};
    SDL_RenderCopy(sdl, tex, nullptr, &dst);
    ours->drawSprite(ref, {float(x), float(y), float(w), float(h)}, eng::Color::white());
  };
  // A translucent clear over all of it (a clear ignores the clip), then opaque columns on the
  // left half, the right half left as cleared, with a translucent band.
  const SDL_Rect corner{0, 0, 8, 8};
  SDL_RenderSetClipRect(sdl, &corner);
  ours->setClip(&corner);
  // The clear stores alpha 60 as it is instead of blending, which leaves translucent pixels for
  // later copies to land on. With the clip set to one corner, a clear that obeyed it would differ
  // nearly everywhere.
  SDL_SetRenderDrawColor(sdl, 10, 20, 30, 60);
  SDL_RenderClear(sdl);
  ours->clear(colour(10, 20, 30, 60));
  SDL_RenderSetClipRect(sdl, nullptr);
  ours->setClip(nullptr);
  for (int x = 0; x < kW / 2; ++x) fill({x, 0, 1, kH}, x * 8, 255 - x * 5, (x * 37) % 256, 255);
  fill({0, 30, kW, 10}, 200, 40, 90, 100);
  // Covers columns 12 to 51, so a single copy crosses from the opaque half, which ends at 31, to
  // the cleared one.
  copy(glass, glassTex, 12, 4);
  // Columns 15 to 39 of the picture remain visible, so the copy has to start inside its source
  // rows.
  copy(glass, glassTex, -15, 22);  // cut by the left edge
  copy(glass, glassTex, 40, 30);   // cut by the right and bottom edges
  // The first 6 rows fall above the output, which makes the same demand on the rows.
  copy(tile, tileTex, 30, -6);
  const SDL_Rect clip{6, 10, 21, 17};
  SDL_RenderSetClipRect(sdl, &clip);
  ours->setClip(&clip);
  // The clip covers columns 6 to 26 and rows 10 to 26. It cuts this copy on all four sides and the
  // tile below on its right and bottom.
  copy(glass, glassTex, 2, 8);
  copy(tile, tileTex, 20, 20);
  SDL_RenderSetClipRect(sdl, nullptr);
  ours->setClip(nullptr);
  SDL_RenderPresent(sdl);

  EXPECT_EQ(differingPixels(sdl, *ours, kW, kH), 0);
  // Textures belong to the renderer and go before it, and the renderer goes before the surface it
  // draws on.
  SDL_DestroyTexture(glassTex);
  SDL_DestroyTexture(tileTex);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
}

// A shape's tinted pixels are remade when it is drawn at another alpha; copies of the same shape
// recorded earlier in the frame keep the pixels they were drawn with.
TEST_F(WorldRender, OneShapeAtTwoAlphasInOneFrameShowsBoth) {
  sprite("faint", {-3, 0, 0}, "shape:circle", {1, 0, 0, 0.4f});
  sprite("strong", {3, 0, 0}, "shape:circle", {1, 0, 0, 0.8f});
  frames(1);
  // Red over black leaves alpha·255: 0.4 gives 102 and 0.8 gives 204. If the second drawing
  // changed the pixels of the first, both points would read about the same.
  EXPECT_NEAR(at(-3, 0).r, 102, 2);
  EXPECT_NEAR(at(3, 0).r, 204, 2);
}

// A recorded frame leaves out what later opaque fills and pictures cover, and cuts what they
// partly cover: it must give the very pixels of the same drawing done at once, step by step.
TEST_F(WorldRender, ARecordedFrameGivesThePixelsOfDrawingEachStepAtOnce) {
  // Uses nothing but the renderer it is given, so both runs below make exactly the same calls.
  auto scene = [](eng::Renderer& r) {
    auto c = [](float red, float g, float b, float a) { return eng::Color{red, g, b, a}; };
    r.fillRect({-50, 0, 640, 960}, c(0.3f, 0.5f, 0.9f, 1));  // the sky, covered all over below
    // The alphas rise from 0.5 to 0.94, so the circles stay translucent and what lies under them
    // still matters until something opaque covers it.
    for (int i = 0; i < 12; ++i)
      r.drawShape(eng::ShapeKind::Circle, {i * 47.0f - 20, i * 83.0f, 90, 90}, c(1, 0.9f, 0.2f, 0.5f + i * 0.04f));
    r.drawShape(eng::ShapeKind::RoundBox, {30, 250, 480, 140}, c(1, 1, 0.95f, 1));
    r.fillRect({0, 0, 540, 960}, c(0.1f, 0.0f, 0.2f, 0.6f));  // a dimming layer, partly covered
    r.fillRect({60, 300, 200, 500}, c(0.9f, 0.2f, 0.2f, 0.7f));
    const SDL_Rect clip{0, 100, 540, 700};
    r.setClip(&clip);
    // The clip starts at row 100, so rows 100 to 179 of the bar remain. Leaving out what is below
    // the full bar would lose the rows above 100.
    r.fillRect({0, 0, 540, 180}, c(0.35f, 0.15f, 0.5f, 1));  // a bar, cut by the clip
    r.drawShape(eng::ShapeKind::RoundBox, {20, 420, 500, 130}, c(0.95f, 0.9f, 0.8f, 1));
    r.setClip(nullptr);
    r.fillRect({0, 700, 540, 260}, c(0.15f, 0.1f, 0.25f, 1));
    r.fillRect({100, 150, 300, 620}, c(0.2f, 0.7f, 0.4f, 1));
    r.drawShape(eng::ShapeKind::Circle, {380, 600, 140, 140}, c(0.2f, 0.3f, 1, 0.8f));
  };
  engine->createObject("painter")->addComponent<Painter>()->paint = scene;
  frames(1);
  SDL_Surface* recorded = renderer->capture();
  ASSERT_NE(recorded, nullptr);
  // Shows that something really was left out; otherwise the comparison would not put the skipping
  // to the test.
  EXPECT_GT(renderer->lastFrameStats().skipped, 0);  // the sky and the circles under the bars went

  auto atOnce = eng::Renderer::createHeadless(540, 960);
  ASSERT_NE(atOnce, nullptr);
  // In the recorded frame the background comes from the camera. Here there is no camera, so the
  // same colour is laid down by hand before the scene.
  atOnce->clear(camera->backgroundColor);
  scene(*atOnce);
  SDL_Surface* direct = atOnce->capture();
  ASSERT_NE(direct, nullptr);
  int differing = 0;
  // Rows are compared one at a time over 540·4 bytes, which keeps any padding at the end of a row
  // out of it. The count is therefore of rows, not pixels.
  for (int y = 0; y < 960; ++y)
    differing += std::memcmp(static_cast<Uint8*>(recorded->pixels) + y * recorded->pitch,
                             static_cast<Uint8*>(direct->pixels) + y * direct->pitch, 540 * 4) != 0;
  EXPECT_EQ(differing, 0) << "rows differing";
  // The test frees both captured surfaces itself.
  SDL_FreeSurface(recorded);
  SDL_FreeSurface(direct);
}

}  // namespace
