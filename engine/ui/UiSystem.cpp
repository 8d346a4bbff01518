/*
 * Hooks the UI into an engine and draws it. Installing clears event state, adds an input step that
 * syncs the root canvases before events are routed, and hands drawUi to the renderer. Drawing
 * syncs again, then walks each canvas and paints the enabled graphics within the clip the walk
 * supplies.
 */
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiPainter.h"

namespace eng {

namespace {
// Compared by address only; the reset hook clears it, so a new engine at the same address still
// gets installed.
Engine* g_installedOn = nullptr;
}

void UiSystem::install(Engine& engine) {
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    Engine::addResetHook([] {
      EventSystem::current()->resetState();
      g_installedOn = nullptr;
    });
  }
  if (g_installedOn == &engine) return;
  g_installedOn = &engine;
  EventSystem::current()->resetState();
  InputSystem::install(engine);
  engine.addSystem(FrameStage::Input, [] {
    for (Canvas* c : CanvasTraversal::rootCanvases()) c->syncRect();
    EventSystem::current()->process();
  });
  Renderer::setUiPass(&UiSystem::drawUi);
}

void UiSystem::drawUi(Renderer& renderer) {
  const float h = static_cast<float>(Screen::height());
  for (Canvas* canvas : CanvasTraversal::rootCanvases()) {
    canvas->syncRect();
    UiPainter painter(renderer, canvas->scaleFactor(), h);
    CanvasTraversal::walk(*canvas, [&](GameObject& g, const UiFrame& f, const Rect* clip) {
      if (clip && (clip->width <= 0 || clip->height <= 0)) return false;  // fully masked
      bool clipped = false;
      for (const auto& c : g.components()) {
        auto* gr = dynamic_cast<Graphic*>(c.get());
        if (!gr || gr->destroyRequested() || !gr->isActiveAndEnabled()) continue;
        if (RectMask2D::clips(&g))
          if (const Mask* m = g.getComponent<Mask>(); m && m->isActiveAndEnabled() && !m->showMaskGraphic) continue;
        // The clip is set at the first graphic really painted, so objects with nothing to draw
        // leave the renderer alone.
        if (clip && !clipped) {
          SDL_FRect px = painter.toPixels(*clip);
          // Rounds outward so partly covered pixels stay visible: x 10.4 with width 5.2 ends at
          // 15.6, giving left 10 and width 6.
          SDL_Rect r{static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)),
                     static_cast<int>(std::ceil(px.x + px.w) - std::floor(px.x)),
                     static_cast<int>(std::ceil(px.y + px.h) - std::floor(px.y))};
          renderer.setClip(&r);
          clipped = true;
        }
        // A mirrored element has a negative scale, but a text size must stay positive.
        painter.elementScale = std::fabs(f.scale.y);
        gr->paint(painter, f.world());
      }
      if (clipped) renderer.setClip(nullptr);
      return true;
    });
  }
}

}  // namespace eng
