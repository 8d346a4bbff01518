#include "engine/render/RenderSystem.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"

namespace eng {

Renderer* RenderSystem::install(Engine& engine, bool headless, int width, int height) {
  std::unique_ptr<Renderer> made;
  if (!headless) {
    made = Renderer::createWindowed("Plume Gala", width, height);
    if (!made) Log::warning("No window could be opened; drawing offscreen");
  }
  if (!made) made = Renderer::createHeadless(width, height);
  if (!made) return nullptr;
  std::shared_ptr<Renderer> renderer(std::move(made));
  Screen::setSize(renderer->width(), renderer->height());
  // The screen follows the window when it is resized; a size set by hand (tests of other aspect
  // ratios) stays until then.
  engine.addSystem(FrameStage::Render, [renderer, w = renderer->width(), h = renderer->height()]() mutable {
    if (renderer->width() != w || renderer->height() != h) {
      w = renderer->width();
      h = renderer->height();
      Screen::setSize(w, h);
    }
    renderer->renderFrame();
  });
  return renderer.get();
}

}  // namespace eng
