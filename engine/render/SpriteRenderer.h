#pragma once
// A sprite in the world: drawn by the camera at its object's position, sorted by sortingOrder then
// by z. Carries named colour and float properties that the renderer's effects read.
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Renderable.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRef.h"

namespace eng {

class SpriteRenderer : public Renderable {
 public:
  SpriteRef sprite;
  Color color = Color::white();
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  // Size in world units; {0, 0} takes the picture's size at 100 pixels per unit (shapes: 1 x 1).
  Vec2 size{0, 0};
  // "plain", or "tint": a vertical two-colour gradient from "_NearColor" at the bottom to
  // "_FarColor" at the top, its band set by "_Near" and "_Far" (0..1 of the height).
  std::string effect = "plain";

  void setColor(std::string_view name, Color c) { colors_[std::string(name)] = c; }
  void setFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
  // The property, or the fallback when it was never set.
  Color getColor(std::string_view name, Color fallback = Color::white()) const;
  float getFloat(std::string_view name, float fallback = 0) const;
  bool hasColor(std::string_view name) const { return colors_.count(std::string(name)) > 0; }

  // Size drawn in world units, object scale applied.
  Vec2 worldSize() const;
  int drawOrder() const override { return sortingOrder; }
  void draw(Renderer& renderer, const Camera& camera) override;

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
};

}  // namespace eng
