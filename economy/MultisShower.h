#pragma once
// The animated factor labels of an income row ("x2" for speed, "x3" for revenue) that appear when
// a milestone or bonus applies a factor to the row; with both factors the two labels stand one
// above the other.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Text;
}  // namespace eng

class MultisShower : public eng::Component {
 public:
  eng::Ref<eng::Animator> anim;         // the speed label's animator
  eng::Ref<eng::Animator> revenueAnim;  // the revenue label's animator (each label plays its own)
  eng::Ref<eng::Animator> darkAnim;     // the dark backing behind the labels
  eng::Ref<eng::GameObject> speedPack, revenuePack;
  eng::Ref<eng::Text> speedTxt, revenueTxt;
  int speedHash = 0, revenueHash = 0, playHash = 0;
  eng::Vec2 speedPos{}, revenuePos{};
  float dy = 13;
  float dx = -5;

  // Shows the factors of one setMultis call: a factor of 1 shows nothing.
  void multis(float ms, float mr);
  // "x" + m in the compact big-number form, placed at position + (dx per character, y).
  void setShow(eng::GameObject* holder, float m, eng::Text* text, eng::Vec2 position, float y, int trigger);
  // The label text of a factor: 2 → "x2", 1.2 → "x1", 2500 → "x2.5K".
  static std::string label(float m);

  // Records the labels' places and the trigger hashes.
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void animatorsEnabled(bool on);
  bool started_ = false;
};
