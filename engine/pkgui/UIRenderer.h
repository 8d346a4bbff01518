#pragma once
// Draws the packaged UI's stage over the frame (after the engine's UI) and hands the frame's
// touches to it: the stage's design size is stretched over the screen, y down.
namespace eng {
class Engine;
class Renderer;
}  // namespace eng

namespace eng::pkgui {

class UIObject;

class UIRenderer {
 public:
  // Draws the stage each frame on `renderer` and routes touches; once per engine.
  static void install(Engine& engine, Renderer* renderer);
  static void draw(Renderer& renderer);
  // The topmost touchable object under a point of the stage, or none.
  static UIObject* HitTest(float x, float y);
  // Touch routing as the input system does it (stage coordinates).
  static void TouchBegin(int touchId, float x, float y);
  static void TouchMove(int touchId, float x, float y);
  static void TouchEnd(int touchId, float x, float y);
};

}  // namespace eng::pkgui
