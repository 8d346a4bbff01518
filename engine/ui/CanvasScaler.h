#pragma once
// Scales a canvas with the screen: the reference resolution fits the screen by width, by height
// or between them (matchWidthOrHeight 0 = width, 1 = height).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{576, 1024};
  float matchWidthOrHeight = 1;
  float scaleFactor = 1;  // ConstantPixelSize only

  // Screen pixels per canvas unit on a screen of this size.
  float factorFor(float screenWidth, float screenHeight) const;
};

}  // namespace eng
