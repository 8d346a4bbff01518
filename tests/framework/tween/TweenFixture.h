#pragma once
// A fresh engine with the tween library stepping, and a stage to put UI objects on.
#include <memory>

#include "engine/physics/PhysicsSystem.h"
#include "engine/pkgui/UIContainer.h"
#include "engine/pkgui/UIRoot.h"
#include "engine/pkgui/UITextField.h"
#include "engine/tween/Tweens.h"
#include "framework/tween/tw.h"
#include "tests/support/EngineFixture.h"

namespace pgtest {

class TweenFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::Tweens::install(*engine);
    eng::PhysicsSystem::install(*engine);
  }
  // A UI object on the stage.
  template <class T = eng::pkgui::UIContainer> std::shared_ptr<T> staged(float x = 0, float y = 0) {
    auto o = std::make_shared<T>();
    o->SetXY(x, y);
    o->SetSize(100, 100);
    eng::pkgui::UIRoot::inst()->AddChild(o);
    return o;
  }
  // Plays `seconds` in frames of 10 ms.
  void play(float seconds) { frames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }
};

}  // namespace pgtest
