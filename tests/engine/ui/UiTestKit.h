#pragma once
// A fresh engine with the offscreen renderer (540 × 960) and the UI installed, and helpers that
// build UI trees in code: a root canvas with the default scaler, rect objects, images, buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

namespace uitest {

class UiTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    renderer = eng::RenderSystem::install(*engine, true, 540, 960);
    ASSERT_NE(renderer, nullptr);
    eng::UiSystem::install(*engine);
  }

  eng::GameObject* canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    eng::GameObject* g = engine->createObject(name);
    g->transform.isRect = true;
    g->addComponent<eng::Canvas>()->sortingOrder = sortingOrder;
    g->addComponent<eng::CanvasScaler>();
    return g;
  }

  // A rect object centred on its anchor point unless told otherwise.
  eng::GameObject* rect(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                        eng::Vec2 anchor = {0.5f, 0.5f}) {
    eng::GameObject* g = engine->createObject(name, parent);
    g->transform.isRect = true;
    g->transform.rect.anchorMin = g->transform.rect.anchorMax = anchor;
    g->transform.rect.anchoredPosition = pos;
    g->transform.rect.sizeDelta = size;
    return g;
  }

  eng::Image* image(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                    eng::Color color = eng::Color::white()) {
    auto* img = rect(parent, name, pos, size)->addComponent<eng::Image>();
    img->color = color;
    return img;
  }

  eng::Button* button(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size, int* clicks) {
    eng::Image* img = image(parent, name, pos, size);
    auto* b = img->gameObject()->addComponent<eng::Button>();
    b->onClick.add([clicks] { ++*clicks; });
    return b;
  }

  // A tap at a point in canvas units of the default scaler (576 × 1024 on 540 × 960 pixels).
  void tapCanvas(float x, float y) {
    const float s = 960.0f / 1024.0f;
    eng::Input::injectTap(x * s, y * s);
    frames(3);
  }

  SDL_Color pixelAtCanvas(float x, float y) {
    const float s = 960.0f / 1024.0f;
    return renderer->readPixel(static_cast<int>(x * s), static_cast<int>(960 - y * s));
  }

  eng::Renderer* renderer = nullptr;
};

}  // namespace uitest
