#pragma once
// The old man's offer panel: a small loop of him drawing and putting away his pistol while the
// panel is open, and the hire button that turns into "on duty" once he is hired.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class GameObject;
}  // namespace eng

class LuckyOffer : public eng::Component {
 public:
  static inline LuckyOffer* Instance = nullptr;
  eng::Ref<eng::GameObject> luckyPanel, luckyScene;
  eng::Ref<eng::Animator> anim;  // "shoot" and "hide"
  bool show = false;
  float buf = 3;
  eng::Ref<eng::Button> button;  // hire
  eng::Ref<eng::GameObject> offerText, dutyText;

  // He is hired: the offer text gives way to the duty text and the hire button goes dim.
  void onDuty();
  void openLuckyPanel();
  void closeLuckyPanel();
  // Closes the panel 0.15 s later (the popup's own close animation plays first).
  void delayClosePanel();

  void awake() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }

 private:
  eng::Routine closeLater();
};
