#include "world/PrivacyPolicyPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "world/Comics.h"

void PrivacyPolicyPopup::onEnable() { accept(); }

void PrivacyPolicyPopup::onAccept() {
  if (!gameObject()->activeSelf()) gameObject()->setActive(true);  // records through onEnable
  accept();  // already on (or under a hidden parent): records here, once
}

void PrivacyPolicyPopup::accept() {
  if (done_) return;
  done_ = true;
  eng::Prefs::SetInt(kKey, 1);
  eng::Prefs::Save();  // a kill right after the press must not show the notice again
  eng::Log::info("Privacy notice accepted");
  onExit();
}

void PrivacyPolicyPopup::onExit() {
  if (eng::GameObject* page = panel.get()) page->setActive(false);
  if (ComicsManager::Instance)
    ComicsManager::Instance->setScreen();
  else
    eng::Log::warning("PrivacyPolicyPopup: no comic manager to leave through");
}
