/*
 * Binds string names to component types and their members; a registered name need not match the
 * C++ identifier, so "ShowTips" on "UIManager" reaches showTipsHere, and renaming a member must
 * leave the string as it is.
 */
#include "framework/ui/RegisterFrameworkUi.h"

#include "engine/data/Registry.h"
#include "framework/ui/CommonTips.h"
#include "framework/ui/HideGo.h"
#include "framework/ui/UIManager.h"

void RegisterFrameworkUi() {
  auto& registry = eng::Registry::instance();
  registry.add<UIManager>("UIManager")
      .field("MaskLayer", &UIManager::MaskLayer)
      .field("DialogLayer", &UIManager::DialogLayer)
      .field("TipsLayer", &UIManager::TipsLayer)
      .method("ShowTips", &UIManager::showTipsHere);
  registry.add<HideGo>("HideGo")
      .field("list", &HideGo::list)
      .method("Hide", &HideGo::Hide)
      .method("Show", &HideGo::Show);
  registry.add<CommonTips>("CommonTips").method("ShowTips", &CommonTips::ShowTips);
}
