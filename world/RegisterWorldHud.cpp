/*
 * Enters the counters, label helpers, panels and sound components in the registry. For each type,
 * registry.add gives a builder, and the calls chained on it pair a string with a member pointer.
 * The two counters take their common entries from Indicator through one template helper, then add
 * their own on the builder it returns. Where a method is entered through a cast, the cast fixes
 * which signature is meant.
 */
#include "world/RegisterWorldHud.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClipCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRefCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "world/ArrowsTrain.h"
#include "world/AudioManager.h"
#include "world/AudioSetter.h"
#include "world/CoinIndicator.h"
#include "world/ColorChanger.h"
#include "world/DiamondIndicator.h"
#include "world/EpicActiveSetter.h"
#include "world/ExitPanel.h"
#include "world/ExploderItem.h"
#include "world/Fader.h"
#include "world/MusicManager.h"
#include "world/MyToggleAnim.h"
#include "world/PanelMover.h"
#include "world/ProgresSetter.h"
#include "world/Settings.h"
#include "world/SoundsManager.h"
#include "world/TextCenterer.h"
#include "world/TextWidthMover.h"

namespace {

// The fields and calls every counter shares.
template <class T>
eng::TypeBuilder<T>& indicatorEntries(eng::TypeBuilder<T>& b) {
  // These are pointers to members of Indicator, not of T, so the helper suits only a T that has
  // Indicator as a base. setExplosion is left to the callers, which means a new counter has to
  // enter it itself.
  b.field("anim", &Indicator::anim)
      .field("exploder", &Indicator::exploder)
      .field("exploderItem", &Indicator::exploderItem)
      .field("text", &Indicator::text)
      .method("pop", &Indicator::pop)
      .method("refreshText", &Indicator::refreshText)
      .method("endDeliver", &Indicator::endDeliver);
  // Handing back the same builder lets the caller go on chaining the counter's own fields.
  return b;
}

}  // namespace

void registerWorldHud(eng::Registry& registry) {
  using SetExplosion = void (Indicator::*)(int);
  // The builder is kept in a named variable because indicatorEntries takes a non-const reference,
  // which cannot bind to a temporary. T is then deduced from it as CoinIndicator.
  auto coin = registry.add<CoinIndicator>("CoinIndicator");
  // The cast selects the setExplosion that takes one int. The address of an overloaded method has
  // no single type, so a templated parameter could not deduce which one to use without it.
  indicatorEntries(coin).field("test", &CoinIndicator::test).method("setExplosion", static_cast<SetExplosion>(&Indicator::setExplosion));
  auto diamond = registry.add<DiamondIndicator>("DiamondIndicator");
  // Same steps as for the coin counter: the shared entries first, then the fields declared for
  // diamonds, then setExplosion with its int signature.
  indicatorEntries(diamond)
      .field("test", &DiamondIndicator::test)
      .field("rt", &DiamondIndicator::rt)
      .field("xout", &DiamondIndicator::xout)
      .field("xin", &DiamondIndicator::xin)
      .method("setExplosion", static_cast<SetExplosion>(&Indicator::setExplosion));

  registry.add<ExploderItem>("ExploderItem")
      .field("exPoint", &ExploderItem::exPoint)
      .field("container", &ExploderItem::container)
      .field("sprites", &ExploderItem::sprites)
      .field("finalDests", &ExploderItem::finalDests)
      .field("max", &ExploderItem::max)
      .field("minT", &ExploderItem::minT);

  // setText is also entered for TextWidthMover below. The two do not mix, since each is added on
  // the builder of its own type.
  registry.add<TextCenterer>("TextCenterer")
      .field("startChar", &TextCenterer::startChar)
      .field("dx", &TextCenterer::dx)
      .method("setText", &TextCenterer::setText);

  // Initialize is written with a capital, unlike setText beside it, and the string follows the
  // member.
  registry.add<TextWidthMover>("TextWidthMover")
      .field("change", &TextWidthMover::change)
      .field("item", &TextWidthMover::item)
      .field("textUI", &TextWidthMover::textUI)
      .method("setText", &TextWidthMover::setText)
      .method("Initialize", &TextWidthMover::Initialize);

  // The spelling with a single s runs through the type, its method and both strings, so a
  // correction in one place has to be made in the others too.
  registry.add<ProgresSetter>("ProgresSetter").field("rt", &ProgresSetter::rt).method("setProgres", &ProgresSetter::setProgres);

  registry.add<EpicActiveSetter>("EpicActiveSetter")
      .field("button", &EpicActiveSetter::button)
      .field("price", &EpicActiveSetter::price)
      .field("content", &EpicActiveSetter::content)
      .field("buttonSprite", &EpicActiveSetter::buttonSprite)
      .field("activeIcon", &EpicActiveSetter::activeIcon)
      .method("setButton", &EpicActiveSetter::setButton);

  registry.add<ArrowsTrain>("ArrowsTrain")
      .field("train", &ArrowsTrain::train)
      .field("image", &ArrowsTrain::image)
      .field("color", &ArrowsTrain::color)
      .field("fill", &ArrowsTrain::fill)
      .field("speed", &ArrowsTrain::speed)
      .method("Go", &ArrowsTrain::Go);

  // These methods are entered by plain address, which works while each name has one signature. A
  // second overload of showHide, for example, would make &PanelMover::showHide ambiguous here and
  // call for a cast like the one used for setExplosion.
  registry.add<PanelMover>("PanelMover")
      .field("hideObjects", &PanelMover::hideObjects)
      .field("showPos", &PanelMover::showPos)
      .field("hidePos", &PanelMover::hidePos)
      .field("startPos", &PanelMover::startPos)
      .field("startV", &PanelMover::startV)
      .field("ah", &PanelMover::ah)
      .method("showHide", &PanelMover::showHide)
      .method("showHideImmediately", &PanelMover::showHideImmediately)
      .method("unlockObject", &PanelMover::unlockObject)
      .method("checkObjects", &PanelMover::checkObjects);

  // onValueChange and close are separate entries, so either can be looked up without the other.
  registry.add<MyToggleAnim>("MyToggleAnim")
      .field("nr", &MyToggleAnim::nr)
      .field("anim", &MyToggleAnim::anim)
      .field("toggle", &MyToggleAnim::toggle)
      .method("onValueChange", &MyToggleAnim::onValueChange)
      .method("close", &MyToggleAnim::close);

  // The spellings vary inside this block: the fields say tweeterBonus and tweeterUrl while the
  // method is onTwitter, and ButtonAbout starts with a capital. A text search for one form misses
  // the others, so look for both before renaming anything.
  registry.add<Settings>("Settings")
      .field("popup", &Settings::popup)
      .field("howPanel", &Settings::howPanel)
      .field("musicTextures", &Settings::musicTextures)
      .field("soundTextures", &Settings::soundTextures)
      .field("musicText", &Settings::musicText)
      .field("soundText", &Settings::soundText)
      .field("roundingText", &Settings::roundingText)
      .field("activeColor", &Settings::activeColor)
      .field("disableColor", &Settings::disableColor)
      .field("facebookBonus", &Settings::facebookBonus)
      .field("facebookBonusD", &Settings::facebookBonusD)
      .field("tweeterBonus", &Settings::tweeterBonus)
      .field("tweeterBonusD", &Settings::tweeterBonusD)
      .field("ButtonAbout", &Settings::ButtonAbout)
      .field("facebookUrl", &Settings::facebookUrl)
      .field("tweeterUrl", &Settings::tweeterUrl)
      .field("dForFallow", &Settings::dForFallow)
      .method("onSound", &Settings::onSound)
      .method("onMusic", &Settings::onMusic)
      .method("onRounding", &Settings::onRounding)
      .method("onFacebook", &Settings::onFacebook)
      .method("onTwitter", &Settings::onTwitter)
      .method("popupON", &Settings::popupON)
      .method("popupOFF", &Settings::popupOFF)
      .method("showHow", &Settings::showHow)
      .method("hideHow", &Settings::hideHow)
      .method("onExit", &Settings::onExit)
      .method("onPrivacy", &Settings::onPrivacy)
      .method("onRate", &Settings::onRate)
      .method("onCredits", &Settings::onCredits)
      .method("onPatreon", &Settings::onPatreon);

  // OnNo and OnYes start with a capital, whereas the handlers of Settings, such as onExit, do not.
  registry.add<ExitPanel>("ExitPanel")
      .field("panel", &ExitPanel::panel)
      .method("OnNo", &ExitPanel::OnNo)
      .method("OnYes", &ExitPanel::OnYes);

  // fadeOut is a method here, while the EndComic entry in registerWorldEnd has a field of the same
  // name. The two belong to different types and are entered through different builder calls.
  registry.add<Fader>("Fader")
      .field("plane", &Fader::plane)
      .method("fadeOut", &Fader::fadeOut)
      .method("fadeIn", &Fader::fadeIn)
      .method("block", &Fader::block)
      .method("setColor", &Fader::setColor);

  registry.add<ColorChanger>("ColorChanger")
      .field("d", &ColorChanger::d)
      .field("hided", &ColorChanger::hided)
      .field("showed", &ColorChanger::showed)
      .field("img", &ColorChanger::img)
      .field("animTime", &ColorChanger::animTime)
      .method("setD", &ColorChanger::setD);

  using ShowMusic = void (MusicManager::*)(int);
  // Of the entries in this block only showMusic goes through a cast, to the signature with one
  // int; the other methods are entered by their plain address.
  registry.add<MusicManager>("MusicManager")
      .field("dSpd", &MusicManager::dSpd)
      .method("showMusic", static_cast<ShowMusic>(&MusicManager::showMusic))
      .method("hideMusic", &MusicManager::hideMusic)
      .method("swapMusic", &MusicManager::swapMusic)
      .method("setVolume", &MusicManager::setVolume);

  using PlaySound = void (SoundsManager::*)(int);
  // The int version of play is the one reachable by name. playBuyButton has an entry of its own,
  // so it can be called without knowing a number.
  registry.add<SoundsManager>("SoundsManager")
      .method("play", static_cast<PlaySound>(&SoundsManager::play))
      .method("playBuyButton", &SoundsManager::playBuyButton)
      .method("setVolume", &SoundsManager::setVolume);

  registry.add<AudioSetter>("AudioSetter")
      .field("onTexture", &AudioSetter::onTexture)
      .field("offTexture", &AudioSetter::offTexture)
      .method("switchAudio", &AudioSetter::switchAudio);

  using PlayPooled = void (AudioManager::*)(int);
  // The alias has to name AudioManager as the class: PlaySound above has the same parameter and
  // return type but points into SoundsManager, and the two pointer types are not interchangeable.
  registry.add<AudioManager>("AudioManager")
      .field("audios", &AudioManager::audios)
      .method("play", static_cast<PlayPooled>(&AudioManager::play));
}
