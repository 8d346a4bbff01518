#pragma once
// The panel that counts a bought income or speed multiplier up, one whole step at a time, fast at
// first and slower toward the end, with the gain in percent beside it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRef.h"

namespace eng {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace eng

class IncomeSpeedIncrease : public eng::Component {
 public:
  static inline IncomeSpeedIncrease* Instance = nullptr;

  eng::Ref<eng::GameObject> panel, incomePart, speedPart, button;
  eng::Ref<eng::Image> icon;
  eng::Ref<eng::Text> sIncText, sSpdText, incText, spdText, bonusText;
  eng::Ref<eng::Animator> iAnim, sAnim, bAnim;
  int pHash;          // trigger "pop"
  float maxD = 0.55f;  // longest wait between two steps
  float minD = 0.15f;  // shortest

  bool isSpd = false;
  float s = 0, d = 0, c = 0;  // start, addition, current
  float buf = 0;              // seconds to the next step
  bool poping = false;

  IncomeSpeedIncrease();

  // Shows the panel counting from `start` to `start + delta` (whole steps).
  void openPanel(bool isSpeed, float start, float delta, const eng::SpriteRef& sprite);
  // The close button: while counting it jumps to the end; once the count is over it hides the panel.
  void closePanel();
  // The count's step of one frame.
  void route();
  // "+ 2000%": the gain of `current` over `start`, rounded to a whole percent (halves to even).
  static std::string bonus(float current, float start);

  void awake() override;
  void update() override;
  void onDestroy() override;
  static void resetStatics() { Instance = nullptr; }

 private:
  void step();
};
