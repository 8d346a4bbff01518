#pragma once
// The hero's work bar: the cycle's fill, the salary that a cycle pays, the boost label, the
// overflow bar of the tap reservoir; the bar grows with the boost up to twice its size.
#include <string>

#include "economy/IdleFloat.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace eng

class JobBar : public eng::Component {
 public:
  eng::Ref<eng::Image> fill, background;
  eng::Ref<eng::Text> text, incomeText, tokenText, multi;
  eng::Ref<eng::GameObject> bonus;          // the boost label
  eng::Ref<eng::Animator> anim, tokenAnim;
  eng::Ref<eng::GameObject> bufforObject;   // the overflow bar
  eng::Ref<eng::GameObject> buffor;         // scaled in x by the overflow
  std::string jobHash = "JobEarn";

  void resetBar(IdleFloat income, int tokens);
  void setBar(float f);
  // End of a cycle: the salary text again and the earn animation (the tokens' too, when any).
  void animate();
  // The first argument is not used; m > 1 shows the label "x" + m and scales the bar by m.
  void setBoost(float boost, float m);
  // f > 0 shows the overflow bar at x scale f; otherwise it is hidden.
  void setBuffor(float f);
};
