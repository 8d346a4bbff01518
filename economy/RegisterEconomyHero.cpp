/*
 * Lists, component by component, which members of the hero's career scene data may fill and which
 * methods it may call by name. No entry uses inherits, so none builds on another the way the
 * business rows build on ForSaleObject. Values that change during play can stay off the lists:
 * Character::jobBoost, which PresidentShoe reads, has no key here.
 */
#include "economy/RegisterEconomyHero.h"

#include "economy/BussinesTypeCodec.h"
#include "economy/Character.h"
#include "economy/CurtainManager.h"
#include "economy/HeroAnimation.h"
#include "economy/JobBar.h"
#include "economy/JobBonusTypeCodec.h"
#include "economy/JobComponent.h"
#include "economy/JobInfo.h"
#include "economy/JobNames.h"
#include "economy/JobReward.h"
#include "economy/JobThreshold.h"
#include "economy/PresidentShoe.h"
#include "economy/Shares.h"
#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRefCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/TextCenterer.h"

// Apart from bonusType, each key here equals its member's name, so searching the code for a key
// from scene data leads to the member. Keep that when adding fields, and note any exception beside
// its line.
void registerEconomyHero(eng::Registry& registry) {
  // Holds data only: with no method bound, a job is filled from the scene but cannot be called by
  // name from it.
  registry.add<JobComponent>("JobComponent")
      .field("jobName", &JobComponent::jobName)
      .field("portrait", &JobComponent::portrait)
      .field("revenue", &JobComponent::revenue)
      .field("tokenRevenue", &JobComponent::tokenRevenue)
      .field("description", &JobComponent::description)
      .field("prestigePrice", &JobComponent::prestigePrice)
      .field("bonus", &JobComponent::bonus)
      // "type" names the component itself in scene data, so the bonuses' lists are "bonusType".
      .field("bonusType", &JobComponent::type)
      .field("bussinesNumber", &JobComponent::bussinesNumber)
      .field("factor", &JobComponent::factor);

  // maxBoost is a scene value, whereas the current boost, jobBoost, has to come from code. speedUp
  // and onAwans are the two methods a scene control can name.
  registry.add<Character>("Character")
      .field("jobTime", &Character::jobTime)
      .field("maxBoost", &Character::maxBoost)
      .field("anim", &Character::anim)
      .field("portrait", &Character::portrait)
      .field("jobButton", &Character::jobButton)
      .field("activeColor", &Character::activeColor)
      .field("disableColor", &Character::disableColor)
      .field("curJobName", &Character::curJobName)
      .field("jobButText", &Character::jobButText)
      .field("salary", &Character::salary)
      .field("tokenSalary", &Character::tokenSalary)
      .field("jobButPrice", &Character::jobButPrice)
      .field("jobBar", &Character::jobBar)
      .field("jobComponents", &Character::jobComponents)
      .field("bonuses", &Character::bonuses)
      .method("speedUp", &Character::speedUp)
      .method("onAwans", &Character::onAwans);

  // The scene supplies the references and values, but no method is bound, so changes to the bar
  // during play have to come from code.
  registry.add<JobBar>("JobBar")
      .field("fill", &JobBar::fill)
      .field("background", &JobBar::background)
      .field("text", &JobBar::text)
      .field("incomeText", &JobBar::incomeText)
      .field("tokenText", &JobBar::tokenText)
      .field("multi", &JobBar::multi)
      .field("bonus", &JobBar::bonus)
      .field("anim", &JobBar::anim)
      .field("tokenAnim", &JobBar::tokenAnim)
      .field("bufforObject", &JobBar::bufforObject)
      .field("buffor", &JobBar::buffor);

  // Six things have both a cur key and a next key: portrait, job, description, salary, tokens and
  // bonuses. When adding another, bind both halves, since a member without a key keeps its
  // default. nextLabel has no cur partner.
  registry.add<JobInfo>("JobInfo")
      .field("panel", &JobInfo::panel)
      .field("nextLabel", &JobInfo::nextLabel)
      .field("rewardImage", &JobInfo::rewardImage)
      .field("curPortrait", &JobInfo::curPortrait)
      .field("nextPortrait", &JobInfo::nextPortrait)
      .field("curJob", &JobInfo::curJob)
      .field("nextJob", &JobInfo::nextJob)
      .field("curDescription", &JobInfo::curDescription)
      .field("nextDescription", &JobInfo::nextDescription)
      .field("curSalary", &JobInfo::curSalary)
      .field("nextSalary", &JobInfo::nextSalary)
      .field("curTokens", &JobInfo::curTokens)
      .field("nextTokens", &JobInfo::nextTokens)
      .field("curBonuses", &JobInfo::curBonuses)
      .field("nextBonuses", &JobInfo::nextBonuses)
      .field("bonusColor", &JobInfo::bonusColor)
      .field("noneColor", &JobInfo::noneColor)
      .method("show", &JobInfo::show)
      .method("hide", &JobInfo::hide);

  registry.add<HeroAnimation>("HeroAnimation")
      .field("animObjects", &HeroAnimation::animObjects)
      .field("workAnim", &HeroAnimation::workAnim)
      .field("curtain", &HeroAnimation::curtain)
      .field("evilFog", &HeroAnimation::evilFog);

  // A component needs its own entry even for a single field, because the text passed to add is the
  // name scene data uses to pick the type.
  registry.add<CurtainManager>("CurtainManager").field("parts", &CurtainManager::parts);

  // hashshoe has no key, so through this entry the trigger stays "shoe", and both animators need a
  // trigger of that name. onAnimationEvent is not bound either, because it is called through the
  // IAnimationEventBroker interface and not by name.
  registry.add<PresidentShoe>("PresidentShoe")
      .field("shoe", &PresidentShoe::shoe)
      .field("shoeButton", &PresidentShoe::shoeButton)
      .field("shoeAnim", &PresidentShoe::shoeAnim)
      .field("presidentAnim", &PresidentShoe::presidentAnim)
      .method("onShoeClick", &PresidentShoe::onShoeClick);

  // actualText and actualText2 are separate keys, as are toClaimText and toClaimText2. A scene
  // that names only the first of a pair leaves the second reference at its default.
  registry.add<Shares>("Shares")
      .field("memberLvl", &Shares::memberLvl)
      .field("popup", &Shares::popup)
      .field("sceneCamera", &Shares::sceneCamera)
      .field("actualText", &Shares::actualText)
      .field("actualText2", &Shares::actualText2)
      .field("toClaimText", &Shares::toClaimText)
      .field("toClaimText2", &Shares::toClaimText2)
      .field("ascendAnimations", &Shares::ascendAnimations)
      .field("reqLabel", &Shares::reqLabel)
      .field("reqText", &Shares::reqText)
      .field("agreeText", &Shares::agreeText)
      .field("agreeButton", &Shares::agreeButton)
      .field("multiInfo", &Shares::multiInfo)
      .field("multiDesc", &Shares::multiDesc)
      .method("claim", &Shares::claim)
      .method("close", &Shares::close)
      .method("open", &Shares::open);

  // These three tables have one key each and no methods. Their entries let scene data that names
  // the types find them in the registry, whether or not career code reads the values.
  registry.add<JobNames>("JobNames").field("names", &JobNames::names);
  registry.add<JobReward>("JobReward").field("reward", &JobReward::reward);
  registry.add<JobThreshold>("JobThreshold").field("thresholds", &JobThreshold::thresholds);
}
