#pragma once
// The characters that open and close the tutorial. Once summoned each waits a moment before it
// appears ("summon") and a while longer before its button does ("button"); what they say and how
// they move are the scene's animations.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
}

class WelcomeCat : public eng::Component {
 public:
  eng::Ref<eng::Animator> anim;  // triggers "summon", "hide", "button"
  float showTime = 3;
  float buttonTime = 8;
  float buf = 0;
  bool isSummoned = false;
  // Raised when the welcome character has left (the end of its hide animation).
  eng::Event<> OnLeft;

  void summon() { isSummoned = true; }
  // The character's button.
  void hide();
  // End of the hide animation: tells whoever waits and removes the character for good.
  void endHide();

  void update() override;
};

class GoodbayCat : public WelcomeCat {
 public:
  // Raised at the end of the goodbye animation.
  eng::Event<> OnGoodbye;

  // End of the goodbye animation.
  void endTutorial();
};
