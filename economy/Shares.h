#pragma once
// Prestige shares: from the gold earned in this run, the shares a claim would add (the square
// root of all gold ever counted, in units of 50b, less those owned); from the hero's job 7 on the
// player may claim them, which ends the run: every holder of run state saves and deletes it, the
// store is written, and the scene reloads. Each share adds 5 % to the start income of the rows.
#include <string>
#include <vector>

#include "economy/IdleFloat.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng
class Character;
class GameManager;
class TextCenterer;

class Shares : public eng::Component {
 public:
  static inline Shares* Instance = nullptr;
  // Income multiplier of the runs after a claim: 1 + 0.05 × shares owned.
  static inline IdleFloat multi{1.0f};
  static constexpr float ascendTime = 6;     // from the claim to the fade
  static constexpr float fadeTime = 1.05f;   // from the fade to the reload

  int memberLvl = 7;
  IdleFloat shares{};
  IdleFloat curShares{};
  IdleFloat previousGold{};
  std::string key = "shares_fed_key";
  float profitPerShare = 0.05f;
  IdleFloat sMulti{50.0f, 6};  // "50b"

  eng::Ref<eng::GameObject> popup, sceneCamera;
  eng::Ref<TextCenterer> actualText, actualText2, toClaimText, toClaimText2;
  std::vector<eng::Ref<eng::Animator>> ascendAnimations;
  eng::Ref<eng::GameObject> reqLabel, reqText, agreeText;
  eng::Ref<eng::Button> agreeButton;
  eng::Ref<eng::Text> multiInfo, multiDesc;

  static IdleFloat sharesAlgorithm(IdleFloat gold);
  // The claim button: plays the ascension, then stores the new total, saves and deletes the run
  // and reloads. A second press while the sequence runs does nothing.
  void claim();
  void close();
  void open() {}
  void onLevelUp(int level);
  // Handler of GameManager.OnReset (nothing raises it): deletes the stored shares.
  void reset();
  void calculateShares();
  // The preview of the income factor a claim would give, in a red-orange-green blend.
  void checkFuture();
  bool claiming() const { return claiming_; }

  void awake() override;
  void start() override;
  void onDestroy() override;

  static void resetStatics();

 private:
  void load();
  eng::Routine shareLoop();
  eng::Routine ascend();
  // The claim's last step: new total, save, delete, store written, reload.
  void finishClaim();
  bool claiming_ = false;
  eng::Ref<Character> hero_;
  eng::Ref<GameManager> manager_;
  int levelId_ = 0, resetId_ = 0;
};
