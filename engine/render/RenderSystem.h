#pragma once
// Plugs drawing into the frame: makes the renderer (a window, or an offscreen surface when
// headless) and draws world, UI and overlays at the render stage of every frame.
namespace eng {

class Engine;
class Renderer;

class RenderSystem {
 public:
  // The renderer lives as long as the engine; the screen size is set to its output now and
  // whenever the window is resized. A window that cannot be opened is logged and the game draws
  // offscreen instead. Returns the renderer (nullptr only when none can be made).
  static Renderer* install(Engine& engine, bool headless, int width = 540, int height = 960);
};

}  // namespace eng
