/*
 * Builds UI pages from JSON instead of code, then checks what the load produced: component fields,
 * drawn pixels and the effect of a tap. Each test writes its files into a temporary folder that
 * the fixture has made the resource root, and loads them with Instantiate. Values the loader
 * refuses give a null page and a logged reason, while a missing picture still gives a usable page.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

// UI pages written as data, loaded through the registry from a temporary assets folder.
class UiSceneData : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The root is a process-wide setting, so the old value is kept here for TearDown to put back.
    oldRoot = eng::Resources::root();
    eng::Resources::setRoot(dir.path());
    std::filesystem::create_directories(dir.path() / "Prefab");
    // The pages name their components by type string, so both sets must be registered before the
    // first Instantiate.
    eng::registerRenderComponents();
    eng::registerUiComponents();
  }
  void TearDown() override {
    eng::Resources::setRoot(oldRoot);
    eng::Sprites::clear();
    UiTest::TearDown();
  }
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the next line loads it. The name "Page" becomes Prefab/Page.json, which Instantiate is
  // given as "Prefab/Page". Writing a name again replaces the file.
  void write(const std::string& name, const std::string& json) {
    std::ofstream(dir.path() / "Prefab" / (name + ".json")) << json;
  }
  pgtest::TempDir dir;
  std::filesystem::path oldRoot;
};

TEST_F(UiSceneData, PageBuiltFromDataDrawsAndRoutesTaps) {
  // The paths "mode" and "codes/caption" start at the page root, not at the object holding the
  // component, and the group "." is the root itself, where the ToggleGroup sits. The dropdown's
  // value stands before its options on purpose.
  write("Page", R"({
    "name": "Page", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
    "components": [ { "type": "Canvas", "sortingOrder": 2 }, { "type": "CanvasScaler", "referenceResolution": [576, 1024] },
                    { "type": "ToggleGroup" } ],
    "children": [
      { "name": "bg", "rect": { "size": [576, 1024] },
        "components": [ { "type": "Image", "color": "#000000ff" } ] },
      { "name": "buy", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "pos": [10, 10], "size": [200, 100] },
        "components": [ { "type": "Image", "sprite": "shape:box", "color": "#ff0000ff", "imageType": "Filled",
                          "fillMethod": "Horizontal", "fillAmount": 0.5 },
                        { "type": "Button", "onClick": [ { "target": "mode", "method": "SetIsOn", "arg": true } ] } ],
        "children": [ { "name": "label", "rect": { "size": [200, 100] },
                        "components": [ { "type": "Text", "text": "Buy", "fontSize": 30, "alignment": "MiddleCenter",
                                          "raycastTarget": false } ] } ] },
      { "name": "mode", "rect": { "pos": [0, 200], "size": [80, 80] },
        "components": [ { "type": "Image" }, { "type": "Toggle", "group": ".", "isOn": false } ] },
      { "name": "codes", "rect": { "pos": [0, -200], "size": [200, 60] },
        "components": [ { "type": "Image" },
                        { "type": "Dropdown", "value": 1, "options": ["+1", { "text": "+44" }], "captionText": "codes/caption" } ],
        "children": [ { "name": "caption", "components": [ { "type": "Text" } ] } ] },
      { "name": "strip", "rect": { "size": [10, 10] },
        "components": [ { "type": "RawImage", "uvRect": [0.5, 0, 1, 1] } ] }
    ] })");
  eng::GameObject* page = eng::Instantiate("Prefab/Page");
  ASSERT_NE(page, nullptr);
  // Pixels can only be read once the page has been drawn.
  frames(2);

  auto* img = page->find("buy")->getComponent<eng::Image>();
  EXPECT_EQ(img->type, eng::Image::Type::Filled);
  EXPECT_EQ(img->fillMethod, eng::Image::FillMethod::Horizontal);
  EXPECT_EQ(page->find("buy/label")->getComponent<eng::Text>()->alignment, eng::TextAnchor::MiddleCenter);
  EXPECT_EQ(page->find("strip")->getComponent<eng::RawImage>()->uvRect, (eng::Rect{0.5f, 0, 1, 1}));
  auto* dd = page->find("codes")->getComponent<eng::Dropdown>();
  EXPECT_EQ(dd->value(), 1) << "the value given before the options is kept";
  // Options may be plain strings or objects with a text. Index 1 is the object form, and its text
  // must reach the caption.
  EXPECT_EQ(page->find("codes/caption")->getComponent<eng::Text>()->text, "+44");
  auto* toggle = page->find("mode")->getComponent<eng::Toggle>();
  EXPECT_EQ(page->getComponent<eng::ToggleGroup>()->toggles().size(), 1u);

  // The half-filled red box covers the left 100 of its 200 units.
  SDL_Color lit = pixelAtCanvas(10 + 50, 10 + 20), unlit = pixelAtCanvas(10 + 150, 10 + 20);
  // The box starts at x = 10, so the fill ends at 10 + 0.5 * 200 = 110. The sample at x = 60 is
  // inside it, and the one at x = 160 shows the black background.
  EXPECT_GT(lit.r, 200);
  EXPECT_LT(unlit.r, 60);

  EXPECT_FALSE(toggle->isOn());
  // The label has raycastTarget off, so it does not take the tap from the button beneath it.
  tapCanvas(10 + 100, 10 + 50);  // the button, through its label
  EXPECT_TRUE(toggle->isOn()) << "the button's data-bound call reached the toggle";
}

TEST_F(UiSceneData, BadValuesFailTheLoadWithAClearReason) {
  struct Case {
    const char* component;
    // A fragment of the expected log message, not the whole line.
    const char* reason;
  };
  // One case for each kind of refusal: an unknown shape name, an unknown enum name, an enum number
  // out of range, and an array with three numbers where four are needed.
  const Case cases[] = {
      {R"({ "type": "Image", "sprite": "shape:star" })", "unknown shape"},
      {R"({ "type": "Image", "imageType": "Filled", "fillMethod": "Spiral" })", "unknown value \"Spiral\""},
      {R"({ "type": "Text", "alignment": 12 })", "out of range"},
      {R"({ "type": "RawImage", "uvRect": [0, 0, 1] })", "[x, y, width, height]"},
  };
  for (const Case& c : cases) {
    write("Bad", std::string(R"({ "name": "Bad", "rect": {}, "components": [ )") + c.component + " ] }");
    // All cases reuse the name "Bad", so a cached copy would hide the file just written.
    eng::Resources::clearCache();
    // Created anew for each case, so a message from an earlier load cannot satisfy this check.
    eng::LogCapture log;
    EXPECT_EQ(eng::Instantiate("Prefab/Bad"), nullptr) << c.component;
    EXPECT_TRUE(log.contains(c.reason)) << c.component;
  }
}

TEST_F(UiSceneData, MissingPictureIsLoggedAndDrawnAsABox) {
  write("Pic", R"({ "name": "Pic", "rect": {},
                    "components": [ { "type": "Canvas" }, { "type": "CanvasScaler" } ],
                    "children": [ { "name": "icon", "rect": { "size": [100, 100] },
                                    "components": [ { "type": "Image", "sprite": "ima/none.png", "color": "#00ff00ff" } ] } ] })");
  eng::LogCapture log;
  eng::GameObject* page = eng::Instantiate("Prefab/Pic");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(log.contains("ima/none.png")) << "the load names the missing picture";
  frames(1);
  // The middle of the 576 × 1024 canvas, where the icon is centred. The box must carry the image's
  // own green.
  SDL_Color c = pixelAtCanvas(288, 512);
  EXPECT_GT(c.g, 200);
  EXPECT_LT(c.r, 60);
}

TEST_F(UiSceneData, NativeSizeIsThePicturesPixelSize) {
  std::filesystem::create_directories(dir.path() / "ima");
  SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 50, 25, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(pic, nullptr, SDL_MapRGBA(pic->format, 255, 255, 0, 255));
  // IMG_SavePNG returns 0 on success. Without the file the size checks below would mean nothing.
  ASSERT_EQ(IMG_SavePNG(pic, (dir.path() / "ima/bar.png").c_str()), 0);
  SDL_FreeSurface(pic);

  eng::GameObject* c = canvas();
  // Starts at 100 × 100, so the change to the picture's 50 × 25 is visible.
  eng::Image* img = image(c, "bar", {0, 0}, {100, 100});
  img->sprite = "ima/bar.png";
  img->setNativeSize();
  EXPECT_EQ(eng::RectTransform::size(img->gameObject()), (eng::Vec2{50, 25}));
  img->sprite = "shape:roundbox";
  img->setNativeSize();
  EXPECT_EQ(eng::RectTransform::size(img->gameObject()), (eng::Vec2{50, 25})) << "a shape has no native size";
  frames(1);
  SDL_Color p = pixelAtCanvas(288, 512);
  // The image now draws the white round box, which covers the canvas centre.
  EXPECT_GT(p.r, 200);
}

}  // namespace
