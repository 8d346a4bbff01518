/*
 * Fills the table of callbacks through which the application loop drives the game: settings check,
 * setup, window, scripted input, screenshot and shutdown. None of the lambdas captures anything;
 * they get the engine as an argument or through Engine::current(), so the table can be returned
 * and kept by value. Scripted taps, drags, keys and text go through eng::Input and not straight to
 * the objects they are meant for.
 */
#include "game/GameSystems.h"

#include <SDL.h>

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/DebugGui.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/store/LocalStore.h"
#include "engine/store/Prefs.h"
#include "engine/pkgui/UIRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/GameComponents.h"
#include "game/GameStart.h"
#include "game/SdkBinding.h"
#include "payment/Currency.h"

eng::AppHooks makeGameHooks() {
  eng::AppHooks hooks;

  hooks.checkSettings = [](std::string& error) { return GameStart::checkSettings(error); };
  hooks.setup = [](eng::Engine& engine) {
    registerGameComponents();
    SdkBinding::Install();
    currency::Currency::InstallMoneyFormatter();  // money texts in the player's currency
    eng::HttpClient::install(engine);
    eng::InputSystem::install(engine);
    eng::UiSystem::install(engine);
    eng::AnimationSystem::install(engine);
    eng::PhysicsSystem::install(engine);
    eng::Tweens::install(engine);
    // The stand-in of the platform store: its catalogue, and its journal beside the settings.
    eng::LocalStore& store = eng::LocalStore::standIn();
    std::string error;
    // A catalogue that fails to load costs only a warning, and setup carries on.
    if (!store.loadCatalogue(eng::Resources::configPath("config/store_catalogue.json"), error))
      eng::Log::warning("Store: " + error + "; the store lists no products");
    // The journal shares the settings file's folder: with settings at save/prefs.dat it is
    // save/store_journal.db. With an empty path no journal is opened.
    if (const auto& settings = eng::Prefs::store().file(); !settings.empty())
      store.openJournal(settings.parent_path() / "store_journal.db");
  };

  hooks.started = [](eng::Engine& engine) { GameStart::ensureStarted(engine); };

  hooks.openWindow = [](int width, int height, bool headless) {
    eng::Engine& engine = eng::Engine::current();
    eng::Renderer* renderer = eng::RenderSystem::install(engine, headless, width, height);
    // Without a renderer the hook stops here, before the UI renderer, the debug buttons and the
    // audio device, which come after it.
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
    // The path only picks a position: the tap is injected at the centre of the object's rectangle
    // on screen.
    const eng::Vec2 at = eng::RectTransform::screenCenter(target);
    eng::Input::injectTap(at.x, at.y);
  };
  hooks.tapPoint = [](float x, float y) { eng::Input::injectTap(x, y); };
  hooks.drag = [](float x1, float y1, float x2, float y2, int frames) {
    eng::Input::injectPointerDown(x1, y1);
    // Counting from 1 to frames makes the last move land exactly on the end point. From x1 = 100
    // to x2 = 200 in 4 frames the moves go to 125, 150, 175 and 200. With frames at 0 or below the
    // loop is skipped, so nothing divides by zero and the drag is just a press and a release.
    for (int i = 1; i <= frames; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(frames);
      eng::Input::injectPointerMove(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    eng::Input::injectPointerUp(x2, y2);
  };
  hooks.type = [](std::string_view text) {
    for (eng::Component* c : eng::Engine::current().liveComponents())
      if (auto* field = dynamic_cast<eng::InputField*>(c); field && field->isFocused()) {
        // The first focused field ends the search, so the text is injected once; with no field in
        // focus the hook gives false and the text is dropped.
        eng::Input::injectText(text);
        return true;
      }
    return false;
  };
  hooks.key = [](std::string_view name) {
    // A string_view need not end in a null character, so the name is copied before c_str() hands
    // it on.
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
