/*
 * Enters seven component types in the registry, each under a string name with a set of its fields
 * and, for three of them, methods too. Each chained call ties a string to a member pointer, so the
 * compiler checks the member but not the spelling of the string. Members left out, such as flags
 * that the code sets while running, get no name here. The entries do not depend on each other;
 * they share only the registry passed in.
 */
#include "world/RegisterWorldBirds.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRefCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/BirdControler.h"
#include "world/CroissantCrumbs.h"
#include "world/CroissantOffer.h"
#include "world/LuckyOffer.h"
#include "world/OldGuyController.h"
#include "world/Parcel.h"
#include "world/ParcelBoard.h"
#include "world/TextCenterer.h"

// A field or method added to one of these classes stays unknown to the registry until a line for
// it is added here.
void registerWorldBirds(eng::Registry& registry) {
  // The whole entry is one chained expression, so a new line belongs before its closing semicolon.
  // The static dPos and dTime, which the old man's aim reads, are not listed.
  registry.add<BirdControler>("BirdControler")
      .field("birdTug", &BirdControler::birdTug)
      .field("birds", &BirdControler::birds)
      .field("button", &BirdControler::button)
      .field("boards", &BirdControler::boards)
      .field("birdPopup", &BirdControler::birdPopup)
      .field("popupTexts", &BirdControler::popupTexts)
      .field("popupAnim", &BirdControler::popupAnim)
      .field("bite", &BirdControler::bite)
      .field("cam", &BirdControler::cam)
      .field("buttonRect", &BirdControler::buttonRect)
      .field("nextBirdTime", &BirdControler::nextBirdTime)
      .field("minDelay", &BirdControler::minDelay)
      .field("maxDelay", &BirdControler::maxDelay)
      .field("percentGold", &BirdControler::percentGold)
      .field("flatGoldTime", &BirdControler::flatGoldTime)
      .field("rewardChances", &BirdControler::rewardChances)
      .field("rewardMultis", &BirdControler::rewardMultis)
      .field("catchKey", &BirdControler::catchKey)
      .method("onCatch", &BirdControler::onCatch)
      .method("openBirdRevenuePopup", &BirdControler::openBirdRevenuePopup)
      .method("closeBirdRevenuePopup", &BirdControler::closeBirdRevenuePopup);
  // The buf named here is the countdown to a forced opening, 15 by default; after the opening the
  // same member holds the fade alpha. The board and the isReleased, isFading and isOpened flags
  // are not listed, as they are filled in during the parcel's life.
  registry.add<Parcel>("Parcel")
      .field("rig", &Parcel::rig)
      .field("anim", &Parcel::anim)
      .field("wings", &Parcel::wings)
      .field("spectrum", &Parcel::spectrum)
      .field("boardPoint", &Parcel::boardPoint)
      .field("faders", &Parcel::faders)
      .field("buf", &Parcel::buf)
      .field("restHeight", &Parcel::restHeight);
  // hashShow and holder are left out: the constructor computes the hash, and the holder changes
  // with the parcel that uses the board.
  registry.add<ParcelBoard>("ParcelBoard")
      .field("text", &ParcelBoard::text)
      .field("anim", &ParcelBoard::anim)
      .field("images", &ParcelBoard::images)
      .field("textImg", &ParcelBoard::textImg);
  // leftBound and rightBound are meant as local offsets here; start() overwrites them with world
  // values, so from then on they no longer hold what was entered. isRolling is not listed because
  // awake() takes it from Prefs.
  registry.add<OldGuyController>("OldGuyController")
      .field("anim", &OldGuyController::anim)
      .field("oldGuy", &OldGuyController::oldGuy)
      .field("elbow", &OldGuyController::elbow)
      .field("cork", &OldGuyController::cork)
      .field("pistol", &OldGuyController::pistol)
      .field("luckyOffer", &OldGuyController::luckyOffer)
      .field("chair", &OldGuyController::chair)
      .field("croissantSprite", &OldGuyController::croissantSprite)
      .field("leftBound", &OldGuyController::leftBound)
      .field("rightBound", &OldGuyController::rightBound)
      .field("elbowTime", &OldGuyController::elbowTime)
      .field("startAngle", &OldGuyController::startAngle)
      .field("hidingTime", &OldGuyController::hidingTime);
  // The three panel methods get names; onDuty(), which slide() calls directly, has none.
  registry.add<LuckyOffer>("LuckyOffer")
      .field("luckyPanel", &LuckyOffer::luckyPanel)
      .field("luckyScene", &LuckyOffer::luckyScene)
      .field("anim", &LuckyOffer::anim)
      .field("buf", &LuckyOffer::buf)
      .field("button", &LuckyOffer::button)
      .field("offerText", &LuckyOffer::offerText)
      .field("dutyText", &LuckyOffer::dutyText)
      .method("openLuckyPanel", &LuckyOffer::openLuckyPanel)
      .method("closeLuckyPanel", &LuckyOffer::closeLuckyPanel)
      .method("delayClosePanel", &LuckyOffer::delayClosePanel);
  registry.add<CroissantCrumbs>("CroissantCrumbs")
      .field("count", &CroissantCrumbs::count)
      .field("speed", &CroissantCrumbs::speed)
      .field("life", &CroissantCrumbs::life)
      .field("size", &CroissantCrumbs::size)
      .field("gravity", &CroissantCrumbs::gravity)
      .field("color", &CroissantCrumbs::color);
  // The strings repeat the members' spelling exactly, "Partickle" included. Changing a string
  // alone still compiles but registers a different name.
  registry.add<CroissantOffer>("CroissantOffer")
      .field("panel", &CroissantOffer::panel)
      .field("scene", &CroissantOffer::scene)
      .field("luckyBefore", &CroissantOffer::luckyBefore)
      .field("luckyAfter", &CroissantOffer::luckyAfter)
      .field("pickButton", &CroissantOffer::pickButton)
      .field("offerButton", &CroissantOffer::offerButton)
      .field("priceButton", &CroissantOffer::priceButton)
      .field("explosion", &CroissantOffer::explosion)
      .field("heap", &CroissantOffer::heap)
      .field("heapParts", &CroissantOffer::heapParts)
      .field("pickAxe", &CroissantOffer::pickAxe)
      .field("iapButton", &CroissantOffer::iapButton)
      .field("pickPartickle", &CroissantOffer::pickPartickle)
      .field("heapPartickle", &CroissantOffer::heapPartickle)
      .field("finalPartickle", &CroissantOffer::finalPartickle)
      .field("pickAnim", &CroissantOffer::pickAnim)
      .field("afterKey", &CroissantOffer::afterKey)
      .field("maxHit", &CroissantOffer::maxHit)
      .method("openOffer", &CroissantOffer::openOffer)
      .method("pick", &CroissantOffer::pick)
      .method("onBuyTry", &CroissantOffer::onBuyTry)
      .method("closeOffer", &CroissantOffer::closeOffer)
      .method("change", &CroissantOffer::change);
}
