#pragma once
// Immediate-mode debug buttons over the game (Dear ImGui). Components register a window with a
// drawing function that runs once per rendered frame; inside it they call the widgets below.
// Without ImGui (headless runs, tests) the functions still run once a frame and a button reports
// a press only when a script or test asked for it with press(), so those paths stay reachable.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

union SDL_Event;

namespace eng {

class Engine;
class Renderer;
struct PlotGraph;

class DebugGui {
 public:
  struct WindowOptions {
    Vec2 position{-1, -1};     // top-left corner in output pixels; negative: ImGui places it
    bool decorations = false;  // title bar and frame; off: just the widgets
  };

  // Wires the debug UI into the frame. With a windowed renderer (or a headless one when
  // `drawHeadless` is set) ImGui draws after the UI; otherwise the windows run without drawing in
  // the render stage. Returns whether ImGui is drawing. Call once per engine.
  static bool install(Engine& engine, Renderer* renderer, bool drawHeadless = false);
  // Ends ImGui (before the renderer goes away).
  static void shutdown();
  static bool drawing();

  // Hands an SDL event to ImGui; true when ImGui takes it (a tap on a debug button), so the game
  // should not see it.
  static bool processEvent(const SDL_Event& event);

  // A window drawn every frame until removed; returns its id (never 0).
  static int addWindow(std::string name, std::function<void()> draw);
  static int addWindow(std::string name, std::function<void()> draw, WindowOptions options);
  // A bare window (no title or frame) with its top-left corner at `position`.
  static int addWindow(std::string name, std::function<void()> draw, Vec2 position);
  static void removeWindow(int id);
  static std::size_t windowCount();

  // --- widgets, for use inside a window's function ---
  // A push button of `size` pixels (0: fit the label); true in the frame it is pressed.
  static bool button(std::string_view label, Vec2 size = {0, 0});
  // The next widget on the same line, `x` pixels from the window's left edge (0: just after).
  static void sameLine(float x = 0);
  static void text(std::string_view line);
  // A line chart of the graph's series in `size` pixels, its legend below (nothing without ImGui).
  static void plot(const PlotGraph& graph, Vec2 size = {360, 160});

  // Presses the button with this label in the next frame (scripts and tests; works without ImGui).
  static void press(std::string label);

  // Runs every window once (the frame's debug pass).
  static void runWindows();
};

}  // namespace eng
