#pragma once
// Plugs the UI into the frame: input and touch routing at the input stage, and the canvases'
// drawing after the world at the render stage (when a renderer is installed).
namespace eng {

class Engine;
class Renderer;

class UiSystem {
 public:
  // Also installs the input system; installing again on the same engine does nothing.
  static void install(Engine& engine);
  // Draws every root canvas in order (the renderer calls it once a frame).
  static void drawUi(Renderer& renderer);
};

}  // namespace eng
