#include "world/GradientPainter.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

// Each renderer here carries its own colour and float properties, so taking "its own material
// instance" is taking the renderer itself.
void GradientPainter::start() { mat = getComponent<eng::SpriteRenderer>(); }
