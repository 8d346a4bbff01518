#pragma once
// The root of a UI tree drawn over the world. Root canvases draw in ascending sortingOrder (then
// scene order); a canvas inside another draws as part of it. The canvas covers the whole screen:
// its size in canvas units is the screen size divided by scaleFactor().
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

  // Screen pixels per canvas unit: the scaler's factor, else 1.
  float scaleFactor() const;
  // The canvas's size in canvas units on the current screen.
  Vec2 size() const;
  // A canvas with no canvas above it.
  bool isRootCanvas() const;

  // Every active, enabled canvas, in the order they were enabled.
  static const std::vector<Canvas*>& enabledCanvases();

  void awake() override { syncRect(); }
  void onEnable() override;
  void onDisable() override;
  // Writes the canvas's size into its rect fields, so readers of its rect see the screen.
  void syncRect();
};

}  // namespace eng
