/*
 * Holds the hook calls whose fallback needs engine component types, and the reset that unsets the
 * hooks.
 */
#include "economy/EconomySeams.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// Hooks are installed by the scene's components when they wake; a fresh engine starts without.
const bool kResetRegistered = (eng::Engine::addResetHook(&EconomySeams::clear), true);
}  // namespace

// An installed hook takes over completely; the object's own Text is written only without one, and
// an object lacking a Text is left alone.
void EconomySeams::centeredText(eng::Component* c, const std::string& text) {
  if (!c) return;
  if (setCenteredText) {
    setCenteredText(c, text);
    return;
  }
  if (auto* t = c->getComponent<eng::Text>()) t->text = text;
}

void EconomySeams::progress(eng::Component* c, float f) {
  if (!c) return;
  if (setProgres) {
    setProgres(c, f);
    return;
  }
  if (auto* img = c->getComponent<eng::Image>()) img->fillAmount = f;
}

// Must name every hook declared in the struct: one left out would stay installed, with whatever it
// captured, in the next engine.
void EconomySeams::clear() {
  tutorialEnded = nullptr;
  creditOffline = nullptr;
  resetHeroBoost = nullptr;
  playMusic = nullptr;
  isRounding = nullptr;
  curPanel = nullptr;
  addPanelHidden = nullptr;
  getBussinesName = nullptr;
  getStartPrice = nullptr;
  getPrestigePrices = nullptr;
  getMultiplier = nullptr;
  applyIcon = nullptr;
  reportLevelChange = nullptr;
  objectBought = nullptr;
  refreshPrices = nullptr;
  incomeRow = nullptr;
  checkContinuous = nullptr;
  playBuyButton = nullptr;
  setCenteredText = nullptr;
  setProgres = nullptr;
}
