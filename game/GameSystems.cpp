#include "game/GameSystems.h"

#include <SDL.h>

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/DebugGui.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/pkgui/UIRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/GameComponents.h"

eng::AppHooks makeGameHooks() {
  eng::AppHooks hooks;

  hooks.setup = [](eng::Engine& engine) {
    registerGameComponents();
    eng::HttpClient::install(engine);
    eng::InputSystem::install(engine);
    eng::UiSystem::install(engine);
    eng::AnimationSystem::install(engine);
    eng::PhysicsSystem::install(engine);
    eng::Tweens::install(engine);
  };

  hooks.openWindow = [](int width, int height, bool headless) {
    eng::Engine& engine = eng::Engine::current();
    eng::Renderer* renderer = eng::RenderSystem::install(engine, headless, width, height);
    if (!renderer) return false;
    eng::pkgui::UIRenderer::install(engine, renderer);
    // Debug buttons take their own taps before the game sees them.
    if (eng::DebugGui::install(engine, renderer))
      eng::InputSystem::setEventFilter([](const SDL_Event& e) { return eng::DebugGui::processEvent(e); });
    eng::AudioDevice::open(headless);
    return true;
  };

  // The input system takes the window's events each frame and turns a closed window into a
  // quit request, which the loop sees; nothing more to pump here.
  hooks.pumpEvents = [] { return true; };
  // The render stage draws and shows the frame.
  hooks.present = [] {};

  hooks.tap = [](std::string_view path) {
    eng::GameObject* target = eng::Engine::current().find(path);
    if (!target) {
      eng::Log::warning("Script: tap on \"" + std::string(path) + "\": no such object");
      return;
    }
    const eng::Vec2 at = eng::RectTransform::screenCenter(target);
    eng::Input::injectTap(at.x, at.y);
  };
  hooks.tapPoint = [](float x, float y) { eng::Input::injectTap(x, y); };
  hooks.key = [](std::string_view name) {
    const std::string key(name);
    const eng::KeyCode code = eng::keyCodeFromName(key.c_str());
    if (code == eng::KeyCode::None) {
      eng::Log::warning("Script: unknown key \"" + key + "\"");
      return;
    }
    eng::Input::injectKey(code);
  };
  hooks.screenshot = [](const std::string& file) { return eng::Screenshot::write(file); };
  hooks.shutdown = [] {
    eng::DebugGui::shutdown();
    eng::AudioDevice::close();
  };
  return hooks;
}
