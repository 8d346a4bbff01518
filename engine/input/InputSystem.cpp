#include "engine/input/InputSystem.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace eng {

namespace {
Engine* g_installedOn = nullptr;  // a frame must take its input once
}

void InputSystem::install(Engine& engine) {
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    Engine::addResetHook([] {
      Input::reset();
      Screen::reset();
      g_installedOn = nullptr;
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
        if (ev.type == SDL_QUIT) e->requestQuit();
        Input::handleSdlEvent(ev);
      }
    }
    Input::beginFrame();
  });
}

}  // namespace eng
