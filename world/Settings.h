#pragma once
// The game screen's settings popup: sound and music volumes stepped through four levels, the
// rounding of shown prices, two follow buttons that pay diamonds once each, and the "About" button
// that opens the account page. Every choice is kept in the settings store.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

class Settings : public eng::Component {
 public:
  static inline Settings* Instance = nullptr;

  static constexpr int maxVol = 3;
  static inline const std::array<std::string, 4> volNames = {"OFF", "LOW", "MEDIUM", "HIGH"};
  static inline const std::array<float, 4> volumes = {0.0f, 0.33f, 0.66f, 1.0f};
  static inline const std::string soundKey = "sound_key", musicKey = "music_key", roundingKey = "rouding_key",
                                   notificationKey = "notification_key", facebookKey = "facebook_visited",
                                   tweeterKey = "tweeter_visited";

  eng::Ref<eng::GameObject> popup, howPanel;
  // Element 0 is the "off" mark, elements 1 to 3 the volume bars.
  std::vector<eng::Ref<eng::Image>> musicTextures, soundTextures;
  eng::Ref<eng::Text> musicText, soundText, roundingText;
  eng::Color activeColor{0.96f, 0.77f, 0.26f, 1}, disableColor{0.35f, 0.35f, 0.42f, 1};
  // The reward marks of the two follow buttons, hidden once their reward is taken.
  eng::Ref<eng::GameObject> facebookBonus, facebookBonusD, tweeterBonus, tweeterBonusD;
  eng::Ref<eng::Button> ButtonAbout;
  // The follow pages (scene data); opened only through the URL opener, so only http and https.
  std::string facebookUrl, tweeterUrl;

  bool isRounding = false, wasFacebook = false, wasTweeter = false, isNotification = true;
  int soundVol = 3, musicVol = 2;
  int dForFallow = 25;  // diamonds per follow button

  // The business rows' rounding switch: off while no settings exist.
  static bool rounding() { return Instance && Instance->isRounding; }
  // One level down, from 0 back to the top.
  static int nextVolume(int level) { return level - 1 < 0 ? maxVol : level - 1; }

  void onSound();
  void onMusic();
  void onRounding();
  // The first tap pays the reward (once per account; logged out, once on this device) and closes
  // the popup; every tap opens the page. A page that cannot be opened never takes the reward
  // back. While an account's balance has not loaded the reward waits, its mark stays, and it is
  // paid when the balance arrives unless the account already had it.
  void onFacebook();
  void onTwitter();
  void popupON();
  void popupOFF();
  void showHow();
  void hideHow();
  // Shows the exit panel.
  void onExit();
  void onPrivacy() {}
  void onRate() {}
  void onCredits() {}
  void onPatreon() {}

  // Stores the four level and switch settings.
  void saveSettings() const;

  // Becomes Instance, reads the stored settings and binds "About".
  void awake() override;
  // Applies the volumes and draws the popup.
  void start() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }

 private:
  void loadSettings();
  void drawVolume(int level, const std::vector<eng::Ref<eng::Image>>& bars, eng::Text* label, std::string_view prefix);
  void drawRounding();
  void drawBonusMarks();
  // Pays a follow reward once through the wallet's one-time grants, then opens the page.
  void follow(bool& used, const std::string& key, const std::string& url);
  // Takes the reward marks from whoever holds the wallet now.
  void onGrantsChanged();
  int grantsId_ = 0;
};
