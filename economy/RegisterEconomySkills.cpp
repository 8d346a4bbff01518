/*
 * Binds three component types to string names in the registry the caller passes in. Each add call
 * opens a chain in which field() pairs a name with a data member pointer and method() pairs one
 * with a member function pointer. No component is created or read here, so the function needs
 * nothing but the registry itself. The three chains do not refer to each other.
 */
#include "economy/RegisterEconomySkills.h"

#include "economy/GeneticImprovements.h"
#include "economy/SkillInfo.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRefCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/TextCenterer.h"
#include "world/VisualGeneticTube.h"

void registerEconomySkills(eng::Registry& registry) {
  // The string and the member pointer are independent: the compiler checks that the pointer names
  // a real member, but a typo in the string still compiles. After renaming a member, decide about
  // the string separately, because whatever looks the field up by name depends on the string
  // alone.
  registry.add<VisualGeneticTube>("VisualGeneticTube")
      .field("cablesParents", &VisualGeneticTube::cablesParents)
      .field("buttonsParents", &VisualGeneticTube::buttonsParents)
      .field("cableON", &VisualGeneticTube::cableON)
      .field("cableOFF", &VisualGeneticTube::cableOFF)
      .field("buttonON", &VisualGeneticTube::buttonON)
      .field("buttonOFF", &VisualGeneticTube::buttonOFF)
      .field("activeSprite", &VisualGeneticTube::activeSprite)
      .field("pendingSprite", &VisualGeneticTube::pendingSprite)
      .field("buttonColorOFF", &VisualGeneticTube::buttonColorOFF)
      .field("iconColorOFF", &VisualGeneticTube::iconColorOFF)
      .field("pendingColor", &VisualGeneticTube::pendingColor)
      .field("activeColor", &VisualGeneticTube::activeColor);

  // resepossessText is spelled the same way in the string and in the member. The spelling in the
  // string is the registered name, so tidying it up would register a different field name.
  registry.add<GeneticImprovements>("GeneticImprovements")
      .field("tokenReq", &GeneticImprovements::tokenReq)
      .field("resetPrice", &GeneticImprovements::resetPrice)
      .field("giOff", &GeneticImprovements::giOff)
      .field("giOn", &GeneticImprovements::giOn)
      .field("beforeTokens", &GeneticImprovements::beforeTokens)
      .field("improvements", &GeneticImprovements::improvements)
      .field("content", &GeneticImprovements::content)
      .field("tube", &GeneticImprovements::tube)
      .field("totalTokens", &GeneticImprovements::totalTokens)
      .field("progressFill", &GeneticImprovements::progressFill)
      .field("progressText", &GeneticImprovements::progressText)
      .field("requestResetPanel", &GeneticImprovements::requestResetPanel)
      .field("infoResetPanel", &GeneticImprovements::infoResetPanel)
      .field("resepossessText", &GeneticImprovements::resepossessText)
      .method("requestReset", &GeneticImprovements::requestReset)
      .method("closeResetRequest", &GeneticImprovements::closeResetRequest)
      .method("onResetImprovements", &GeneticImprovements::onResetImprovements)
      .method("closeResetInfo", &GeneticImprovements::closeResetInfo);

  // Names, bonuses and descriptions each come as three numbered fields, 1 to 3, bound one by one.
  // A fourth set would need three more field lines here as well as the members themselves.
  registry.add<SkillInfo>("SkillInfo")
      .field("panel", &SkillInfo::panel)
      .field("skillIcon", &SkillInfo::skillIcon)
      .field("skillName", &SkillInfo::skillName)
      .field("bonus", &SkillInfo::bonus)
      .field("description", &SkillInfo::description)
      .field("button", &SkillInfo::button)
      .field("priceText", &SkillInfo::priceText)
      .field("pendingText", &SkillInfo::pendingText)
      .field("activeText", &SkillInfo::activeText)
      .field("fakeButton", &SkillInfo::fakeButton)
      .field("skillNames1", &SkillInfo::skillNames1)
      .field("skillNames2", &SkillInfo::skillNames2)
      .field("skillNames3", &SkillInfo::skillNames3)
      .field("bonuses1", &SkillInfo::bonuses1)
      .field("bonuses2", &SkillInfo::bonuses2)
      .field("bonuses3", &SkillInfo::bonuses3)
      .field("descriptions1", &SkillInfo::descriptions1)
      .field("descriptions2", &SkillInfo::descriptions2)
      .field("descriptions3", &SkillInfo::descriptions3)
      .method("showInfo", &SkillInfo::showInfo)
      .method("onLevelUp", &SkillInfo::onLevelUp)
      .method("openPanel", &SkillInfo::openPanel)
      .method("closePanel", &SkillInfo::closePanel);
}
