#include "world/ExitPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&ExitPanel::resetStatics), true);
}

void ExitPanel::awake() { Instance = this; }

void ExitPanel::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ExitPanel::update() {
  if (eng::Input::getKeyDown(eng::KeyCode::Escape)) {
    buf = 1;
    ++count;
    if (count > 2)
      if (eng::GameObject* p = panel.get()) p->setActive(true);
  }
  if (count > 0) {
    buf -= eng::Time::deltaTime();
    if (buf < 0) count = 0;
  }
}

void ExitPanel::OnNo() {
  if (eng::GameObject* p = panel.get()) p->setActive(false);
}

// The app hears the request at the end of the frame, runs the quit hooks and saves the store.
void ExitPanel::OnYes() { eng::Engine::current().requestQuit(); }
