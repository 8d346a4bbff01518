#pragma once
// Draws the world: clears with the lowest camera's background, then every active Renderable
// seen by each camera, sorted by sortingOrder, then farther z first, then scene order.
namespace eng {

class Renderer;

class WorldPass {
 public:
  static void draw(Renderer& renderer);
};

}  // namespace eng
