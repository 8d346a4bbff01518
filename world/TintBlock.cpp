/*
 * Reads and writes the same four properties, so a block read from one renderer reproduces its tint
 * on another.
 */
#include "world/TintBlock.h"

#include "engine/render/SpriteRenderer.h"

TintBlock TintBlock::read(const eng::SpriteRenderer& r) {
  return {r.getColor("_NearColor"), r.getColor("_FarColor"), r.getFloat("_Near"), r.getFloat("_Far")};
}

void TintBlock::applyTo(eng::SpriteRenderer& r) const {
  r.setColor("_NearColor", nearColor);
  r.setColor("_FarColor", farColor);
  r.setFloat("_Near", nearY);
  r.setFloat("_Far", farY);
}
