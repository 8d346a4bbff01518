// The debug UI lives in engine/render; its tests sit here beside the other presentation tests
// of the same owner.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/DebugGui.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineFixture.h"

namespace {

class DebugGuiTest : public pgtest::EngineTest {};

TEST_F(DebugGuiTest, WithoutImGuiWindowsRunEachFrameAndButtonsAnswerPresses) {
  EXPECT_FALSE(eng::DebugGui::install(*engine, nullptr));
  std::vector<std::string> pressed;
  int passes = 0;
  const int id = eng::DebugGui::addWindow("orientation", [&] {
    ++passes;
    for (const char* label : {"0", "1", "2", "3"}) {
      if (eng::DebugGui::button(label, {40, 40})) pressed.push_back(label);
      eng::DebugGui::sameLine();
    }
  });
  frames(3);
  EXPECT_EQ(passes, 3);
  EXPECT_TRUE(pressed.empty());

  eng::DebugGui::press("2");
  frames(2);
  EXPECT_EQ(pressed, std::vector<std::string>({"2"}));  // the frame after the press, once

  eng::DebugGui::removeWindow(id);
  frames(2);
  EXPECT_EQ(passes, 5);
  EXPECT_EQ(eng::DebugGui::windowCount(), 0u);
}

TEST_F(DebugGuiTest, AWindowMayRemoveItselfAndAddOthersDuringThePass) {
  eng::DebugGui::install(*engine, nullptr);
  int first = 0, second = 0;
  int id = 0;
  id = eng::DebugGui::addWindow("once", [&] {
    ++first;
    eng::DebugGui::removeWindow(id);
    eng::DebugGui::addWindow("later", [&] { ++second; });
  });
  frames(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);  // added during frame 1's pass, runs from frame 2
}

TEST_F(DebugGuiTest, ImGuiDrawsTheButtonsOverTheFrame) {
  std::unique_ptr<eng::Renderer> renderer = eng::Renderer::createHeadless(240, 120);
  ASSERT_NE(renderer, nullptr);
  ASSERT_TRUE(eng::DebugGui::install(*engine, renderer.get(), true));
  bool clicked = false;
  eng::DebugGui::addWindow("buttons", [&] { clicked |= eng::DebugGui::button("0", {40, 40}); }, eng::Vec2{0, 0});
  renderer->clear(eng::Color::black());
  renderer->renderFrame();
  renderer->clear(eng::Color::black());
  renderer->renderFrame();  // ImGui lays a new window out in its first frame and draws it in the next
  const SDL_Color inside = renderer->readPixel(20, 20);
  const SDL_Color outside = renderer->readPixel(200, 100);
  EXPECT_NE(inside.r + inside.g + inside.b, outside.r + outside.g + outside.b);
  EXPECT_FALSE(clicked);

  eng::DebugGui::press("0");  // scripts reach the same button
  renderer->renderFrame();
  EXPECT_TRUE(clicked);
  eng::DebugGui::shutdown();
  EXPECT_FALSE(eng::DebugGui::drawing());
}

}  // namespace
