#pragma once
// The dog and its television. The dog pushes the set into town; accepting the set's offer doubles
// the revenue of every good and evil income row (four times with the diamond shop's television
// bonus) for six hours spent away from the game: the hours count down only through offline
// progress. With the old man hired the set stands alone and the boost is permanent. The walking
// and pushing are scene animations started by triggers; the component has no frame step.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "world/IAnimationEventBroker.h"

namespace eng {
class Animator;
class Text;
class TextMesh;
}  // namespace eng
class GameManager;
class TvLightChanger;

class DogTvControler : public eng::Component, public IAnimationEventBroker {
 public:
  static inline DogTvControler* Instance = nullptr;
  static constexpr float boostSeconds = 21600;  // six hours per accepted offer

  eng::Ref<eng::GameObject> tvObject, dogObject;
  eng::Ref<eng::Animator> tvAnim;    // "stop"
  eng::Ref<eng::Animator> dogAnim;   // "push", "done", "move"
  eng::Ref<eng::Animator> dogAnimX;  // "done", "move", "stand"
  eng::Ref<eng::GameObject> button;  // the set's offer button
  eng::Ref<eng::GameObject> incomePopup;
  eng::Ref<eng::Text> timerTxt;  // its parent is the timer panel
  eng::Ref<eng::Text> timerTxtPopUp;
  eng::Ref<TvLightChanger> lightChanger;
  eng::Ref<eng::TextMesh> tvMultiShine;  // the diamond shop writes "x4" into it

  float timer = 0;  // seconds of boost left
  float xTol = 0.01f;
  float dogD = 0;  // the dog's x offset from the set
  // Local x of the set's place, its starting point and the dog's resting point; world x once the
  // scene has started.
  float tvDest = 2, tvStart = 14, dogRest = -2;
  int lastTimer = 0;
  bool isGoDest = false, isGoRest = false, isGoBack = false, isResting = false;
  bool justWatched = false;
  std::string timerKey = "timer_key";
  std::string afterReset = "reset_flag";

  // The old man is hired (his stored flag) / the diamond shop's television bonus is owned.
  static bool oldManHired();
  static bool tvBonusOwned();

  // Every good and evil income row's revenue: x2 (improve) or x0.5, x4 and x0.25 with the bonus.
  static void setMultis(bool improve);

  void adWatched();
  // Offline progress used up the hours: the boost comes off, unless the old man keeps it on.
  void endTime();
  void setForOldGuy();
  void launchDog();
  void goDest();
  void setTvAlone();
  void sendDogBack();
  void resetDog();
  void setTvX(float x);
  void setDogX(float x);
  void openIncomeBuffPopup();
  void closeIncomeBuffPopup();
  // The push animation's end: the dog stands at the set, which now offers the boost.
  void onPushEnd();
  // The walk-off animation's end.
  void onAnimationEvent(AnimationEventBroker& broker) override;
  void save();
  void claim();
  void load();
  // The remaining time as hh:mm:ss on both labels.
  void setTimers();
  bool boostRunning() const { return timer > 0 || oldManHired(); }

  void awake() override;
  void start() override;
  void onDestroy() override;

  static void resetStatics();

 private:
  eng::Routine shineLoop();
  eng::Routine launchLater();
  float toWorldX(float localX) const;
  void showTimerPanel(bool on);
  void fire(const eng::Ref<eng::Animator>& anim, const char* trigger);
  eng::Ref<GameManager> manager_;  // the save cycle subscribed to
  int saveSub_ = 0, claimSub_ = 0;
};
