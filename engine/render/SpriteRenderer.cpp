#include "engine/render/SpriteRenderer.h"

namespace eng {

Color SpriteRenderer::getColor(std::string_view name, Color fallback) const {
  auto it = colors_.find(std::string(name));
  return it == colors_.end() ? fallback : it->second;
}

float SpriteRenderer::getFloat(std::string_view name, float fallback) const {
  auto it = floats_.find(std::string(name));
  return it == floats_.end() ? fallback : it->second;
}

}  // namespace eng
