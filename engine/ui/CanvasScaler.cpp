#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace eng {

float CanvasScaler::factorFor(float w, float h) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
  // Blend in log space, so halfway between a 2× and a 0.5× fit is 1×.
  float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
  return std::exp2(lerp(lw, lh, clamp01(matchWidthOrHeight)));
}

}  // namespace eng
