/*
 * Enters the tutorial's pointers, missions, board, cats and manager in the registry, together with
 * the diamond tip and the advertisement components. A codec specialised at the top turns text into
 * a pointer's enum type, which the type field of TutorialPointer needs. Mission kinds name
 * TutorialMission as their base through inherits, so the common mission fields are listed once.
 * Kinds with no fields of their own go through the missionKind helper, while the others are
 * written out.
 */
#include "world/RegisterWorldTutorial.h"

#include <array>
#include <string_view>

#include "economy/BussinesTypeCodec.h"
#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/render/EnumField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/AdSearcher.h"
#include "world/AddManager.h"
#include "world/FirstDiamondTip.h"
#include "world/TutorialBoard.h"
#include "world/TutorialCats.h"
#include "world/TutorialManager.h"
#include "world/TutorialMissionKinds.h"
#include "world/TutorialPointer.h"
#include "world/TutorialPositioner.h"

namespace eng {
// An explicit specialisation must be declared before the first use that would instantiate the
// template, so this has to stay above registerWorldTutorial, where the type field is entered.
template <>
struct FieldCodec<TutorialPointer::PointerType, void> {
  // The result of readEnumField is passed straight on, so success or failure on a given value is
  // decided there.
  static bool read(TutorialPointer::PointerType& out, const nlohmann::json& v, LoadContext& ctx) {
    // readEnumField receives the names without any enum values, so the position in the array is
    // what links a name to an enumerator: MENU stands at index 1. The order has to follow
    // PointerType, and a new enumerator needs a new name and a larger array size.
    static constexpr std::array<std::string_view, 4> kNames = {"INDEPENDENT", "MENU", "CONTENT", "POPUP"};
    return readEnumField(out, v, ctx, kNames);
  }
};
}  // namespace eng

namespace {

// Enters a mission kind that adds no fields to TutorialMission. The builder is dropped at the end,
// so a kind that needs an entry of its own has to be registered directly, as MissionBusiness is.
template <class T>
void missionKind(eng::Registry& registry, const char* name) {
  // The template keyword is required because the type of add<T>(name) depends on T; without it the
  // < after inherits would be read as a comparison.
  registry.add<T>(name).template inherits<TutorialMission>();
}

}  // namespace

void registerWorldTutorial(eng::Registry& registry) {
  registry.add<TutorialPointer>("TutorialPointer")
      .field("anim", &TutorialPointer::anim)
      .field("type", &TutorialPointer::type)
      .field("nr", &TutorialPointer::nr)
      .field("popup", &TutorialPointer::popup)
      .method("active", &TutorialPointer::active)
      .method("unActive", &TutorialPointer::unActive)
      .method("show", &TutorialPointer::show)
      .method("hide", &TutorialPointer::hide);
  registry.add<TutorialPositioner>("TutorialPositioner")
      .field("hideDelta", &TutorialPositioner::hideDelta)
      .method("show", &TutorialPositioner::show)
      .method("hide", &TutorialPositioner::hide)
      .method("showImmediately", &TutorialPositioner::showImmediately);
  // Entered ahead of the mission kinds, so the base is already registered when their inherits
  // calls name it. A field added here is meant for every kind below.
  registry.add<TutorialMission>("TutorialMission")
      .field("instruction", &TutorialMission::instruction)
      .field("tasks", &TutorialMission::tasks)
      .field("pointers", &TutorialMission::pointers)
      .field("positioners", &TutorialMission::positioners)
      .field("showTime", &TutorialMission::showTime);
  missionKind<MissionAdvance>(registry, "MissionAdvance");
  // Written out in full because bType and bNr are its own; instruction, tasks and the other common
  // fields come from the base entry.
  registry.add<MissionBusiness>("MissionBusiness")
      .inherits<TutorialMission>()
      .field("bType", &MissionBusiness::bType)
      .field("bNr", &MissionBusiness::bNr);
  missionKind<MissionGather>(registry, "MissionGather");
  registry.add<MissionPopup>("MissionPopup").inherits<TutorialMission>().field("popup", &MissionPopup::popup);
  missionKind<MissionPrestige>(registry, "MissionPrestige");
  missionKind<MissionSpeedUp>(registry, "MissionSpeedUp");
  missionKind<MissionUpgrade>(registry, "MissionUpgrade");
  registry.add<TutorialBoard>("TutorialBoard")
      .field("boardAnim", &TutorialBoard::boardAnim)
      .field("contentAnim", &TutorialBoard::contentAnim)
      .field("titleText", &TutorialBoard::titleText)
      .field("instructionText", &TutorialBoard::instructionText)
      .field("progressText", &TutorialBoard::progressText)
      .field("progressFill", &TutorialBoard::progressFill)
      .field("gc", &TutorialBoard::gc)
      .field("places", &TutorialBoard::places)
      .method("boardHided", &TutorialBoard::boardHided);
  registry.add<WelcomeCat>("WelcomeCat")
      .field("anim", &WelcomeCat::anim)
      .field("showTime", &WelcomeCat::showTime)
      .field("buttonTime", &WelcomeCat::buttonTime)
      .method("hide", &WelcomeCat::hide)
      .method("endHide", &WelcomeCat::endHide);
  // anim, showTime, buttonTime and the two hide methods are listed for WelcomeCat and not repeated
  // here, so this entry depends on the inherits call and on WelcomeCat being entered first.
  registry.add<GoodbayCat>("GoodbayCat")
      .inherits<WelcomeCat>()
      .method("endTutorial", &GoodbayCat::endTutorial);
  registry.add<TutorialManager>("TutorialManager")
      .field("missions", &TutorialManager::missions)
      .field("board", &TutorialManager::board)
      .field("wc", &TutorialManager::wc)
      .field("gc", &TutorialManager::gc)
      .field("endPositioners", &TutorialManager::endPositioners)
      .method("onBoardLoaded", &TutorialManager::onBoardLoaded)
      .method("onCompleteEnd", &TutorialManager::onCompleteEnd)
      .method("speedQuit", &TutorialManager::speedQuit)
      .method("summonGoodbay", &TutorialManager::summonGoodbay);
  // show and hide are fields in this type, whereas TutorialPointer and TutorialPositioner enter
  // methods under the same names. Swapping .field for .method here would not match the members.
  registry.add<FirstDiamondTip>("FirstDiamondTip")
      .field("infoCat", &FirstDiamondTip::infoCat)
      .field("rewardInfo", &FirstDiamondTip::rewardInfo)
      .field("pointers", &FirstDiamondTip::pointers)
      .field("show", &FirstDiamondTip::show)
      .field("hide", &FirstDiamondTip::hide)
      .method("claimReward", &FirstDiamondTip::claimReward);
  // The bird and dog advertisements have separate methods, so the choice between them is made by
  // name and not by an argument.
  registry.add<AddManager>("AddManager")
      .field("configFile", &AddManager::configFile)
      .method("showBirdAd", &AddManager::showBirdAd)
      .method("showDogAd", &AddManager::showDogAd);
  registry.add<AdSearcher>("AdSearcher")
      .field("button", &AdSearcher::button)
      .field("loading", &AdSearcher::loading)
      .field("text", &AdSearcher::text)
      .field("unactiveColor", &AdSearcher::unactiveColor)
      .field("activeColor", &AdSearcher::activeColor);
}
