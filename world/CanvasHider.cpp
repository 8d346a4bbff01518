/*
 * Polls the keyboard each frame and flips the canvas's enabled flag; an unset canvas makes the key
 * do nothing.
 */
#include "world/CanvasHider.h"

#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

void CanvasHider::update() {
  if (eng::Platform::current() != eng::Platform::Desktop) return;
  if (!eng::Input::getKeyDown(eng::KeyCode::U)) return;
  if (eng::Canvas* c = canvas.get()) c->setEnabled(!c->enabled());
}
