/*
 * Drains the window's events once a frame when SDL video is up and passes them to Input, then lets
 * Input turn its queue into the frame's state. install() registers that step on an engine, and the
 * reset hook forgets the engine so a later install() registers again.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace eng {

namespace {
Engine* g_installedOn = nullptr;  // a frame must take its input once
std::function<bool(const SDL_Event&)> g_filter;
}  // namespace

void InputSystem::setEventFilter(std::function<bool(const SDL_Event&)> filter) { g_filter = std::move(filter); }

void InputSystem::install(Engine& engine) {
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    Engine::addResetHook([] {
      Input::reset();
      Screen::reset();
      g_installedOn = nullptr;
      g_filter = nullptr;
    });
  }
  if (g_installedOn == &engine) return;
  g_installedOn = &engine;
  Input::reset();
  Engine* e = &engine;
  engine.addSystem(FrameStage::Input, [e] {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
        // Quit is taken before the filter, so a filter that returns true cannot hold it back.
        if (ev.type == SDL_QUIT) e->requestQuit();
        if (g_filter && g_filter(ev)) continue;
        Input::handleSdlEvent(ev);
      }
    }
    Input::beginFrame();
  });
}

}  // namespace eng
