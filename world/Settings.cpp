#include "world/Settings.h"

#include "economy/BuyAmount.h"
#include "economy/GameWallet.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/UrlOpener.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/Annoucements.h"
#include "world/ExitPanel.h"
#include "world/MusicManager.h"
#include "world/SoundsManager.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&Settings::resetStatics), true);

void setActive(const eng::Ref<eng::GameObject>& g, bool on) {
  if (eng::GameObject* o = g.get()) o->setActive(on);
}

// A stored level outside 0..3 (a damaged store) falls back to the default.
int storedLevel(const std::string& key, int def) {
  const int v = eng::Prefs::GetInt(key, def);
  if (v >= 0 && v <= Settings::maxVol) return v;
  eng::Log::warning("Settings: stored \"" + key + "\" = " + std::to_string(v) + " is not a volume level; using " +
                    std::to_string(def));
  return def;
}
}  // namespace

void Settings::awake() {
  Instance = this;
  loadSettings();
  // The account page itself is opened by the account button on the same object; here the popup
  // steps aside for it.
  if (eng::Button* about = ButtonAbout.get()) about->onClick.add([this] { popupOFF(); });
}

void Settings::onDestroy() {
  GameWallet::grantsChanged().remove(grantsId_);
  if (Instance == this) Instance = nullptr;
}

void Settings::loadSettings() {
  soundVol = storedLevel(soundKey, 3);
  musicVol = storedLevel(musicKey, 2);
  isRounding = eng::Prefs::GetInt(roundingKey, 0) == 1;
  isNotification = eng::Prefs::GetInt(notificationKey, 1) == 1;
  wasFacebook = GameWallet::granted(facebookKey);
  wasTweeter = GameWallet::granted(tweeterKey);
}

void Settings::onGrantsChanged() {
  const bool before = wasFacebook || wasTweeter;
  wasFacebook = GameWallet::granted(facebookKey);
  wasTweeter = GameWallet::granted(tweeterKey);
  drawBonusMarks();
  // A reward that waited for the account's balance, or one the account took on another device.
  if (!before && (wasFacebook || wasTweeter))
    if (Annoucements* a = Annoucements::Instance) a->complete(Annoucements::FOLLOW);
}

void Settings::saveSettings() const {
  eng::Prefs::SetInt(soundKey, soundVol);
  eng::Prefs::SetInt(musicKey, musicVol);
  eng::Prefs::SetInt(roundingKey, isRounding ? 1 : 0);
  eng::Prefs::SetInt(notificationKey, isNotification ? 1 : 0);
}

void Settings::start() {
  drawVolume(soundVol, soundTextures, soundText.get(), "Sounds:\n");
  drawVolume(musicVol, musicTextures, musicText.get(), "Music:\n");
  if (SoundsManager::Instance) SoundsManager::Instance->setVolume(volumes[soundVol]);
  if (MusicManager::Instance) MusicManager::Instance->setVolume(volumes[musicVol]);
  drawRounding();
  // Whoever holds the wallet (the device or an account, once its balance has loaded) decides.
  grantsId_ = GameWallet::grantsChanged().add([this] { onGrantsChanged(); });
  onGrantsChanged();
}

void Settings::drawVolume(int level, const std::vector<eng::Ref<eng::Image>>& bars, eng::Text* label,
                          std::string_view prefix) {
  for (std::size_t i = 0; i < bars.size(); ++i) {
    eng::Image* img = bars[i].get();
    if (!img) continue;
    if (i == 0)
      img->gameObject()->setActive(level == 0);
    else
      img->color = static_cast<int>(i) <= level ? activeColor : disableColor;
  }
  if (label) label->text = std::string(prefix) + volNames[level];
}

void Settings::drawRounding() {
  if (eng::Text* t = roundingText.get()) t->text = std::string("Rounding: ") + (isRounding ? "ON" : "OFF");
}

void Settings::drawBonusMarks() {
  setActive(facebookBonus, !wasFacebook);
  setActive(facebookBonusD, !wasFacebook);
  setActive(tweeterBonus, !wasTweeter);
  setActive(tweeterBonusD, !wasTweeter);
}

void Settings::onSound() {
  soundVol = nextVolume(soundVol);
  drawVolume(soundVol, soundTextures, soundText.get(), "Sounds:\n");
  if (SoundsManager::Instance) SoundsManager::Instance->setVolume(volumes[soundVol]);
  saveSettings();
}

void Settings::onMusic() {
  musicVol = nextVolume(musicVol);
  drawVolume(musicVol, musicTextures, musicText.get(), "Music:\n");
  if (MusicManager::Instance) MusicManager::Instance->setVolume(volumes[musicVol]);
  saveSettings();
}

void Settings::onRounding() {
  isRounding = !isRounding;
  drawRounding();
  saveSettings();
  if (BuyAmount::Instance) BuyAmount::Instance->TriggerOnBuyAmountChange();
}

void Settings::follow(bool& used, const std::string& key, const std::string& url) {
  if (!used) {
    // The wallet records the grant and the diamonds in one save (once per account, or once on
    // this device logged out), so a crash can neither pay twice nor lose the reward.
    switch (GameWallet::grantOnce(key, dForFallow)) {
      case GameWallet::Grant::Granted:
        used = true;
        drawBonusMarks();
        popupOFF();
        // The follow announcement is done by either follow button.
        if (Annoucements* a = Annoucements::Instance) a->complete(Annoucements::FOLLOW);
        break;
      case GameWallet::Grant::AlreadyGranted:
        used = true;
        drawBonusMarks();
        break;
      case GameWallet::Grant::Deferred:  // the mark stays: granted once the account's balance is in
        break;
    }
  }
  if (url.empty()) {
    eng::Log::warning("Settings: no follow page set for \"" + key + "\"");
    return;
  }
  if (!eng::UrlOpener::open(url)) eng::Log::warning("Settings: the follow page could not be opened");
}

void Settings::onFacebook() { follow(wasFacebook, facebookKey, facebookUrl); }
void Settings::onTwitter() { follow(wasTweeter, tweeterKey, tweeterUrl); }

void Settings::popupON() { setActive(popup, true); }
void Settings::popupOFF() { setActive(popup, false); }
void Settings::showHow() { setActive(howPanel, true); }
void Settings::hideHow() { setActive(howPanel, false); }

void Settings::onExit() {
  if (ExitPanel::Instance) setActive(ExitPanel::Instance->panel, true);
}
