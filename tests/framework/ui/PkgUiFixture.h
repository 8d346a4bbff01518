#pragma once
// A fresh engine stepping tweens, with the packaged UI's stage.
#include "engine/pkgui/UIRoot.h"
#include "engine/pkgui/UIWidgets.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace pgtest {

class PkgUiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::Tweens::install(*engine);
  }
  template <class T = eng::pkgui::UIContainer> std::shared_ptr<T> staged(float x, float y, float w, float h) {
    auto o = std::make_shared<T>();
    o->SetXY(x, y);
    o->SetSize(w, h);
    eng::pkgui::UIRoot::inst()->AddChild(o);
    return o;
  }
  // Plays `seconds` in frames of 10 ms.
  void play(float seconds) { frames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }
};

}  // namespace pgtest
