#pragma once
// The not-enough-diamonds panel: it suggests the smallest diamond pack that covers what is missing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

class DiamondRequest : public eng::Component {
 public:
  static inline DiamondRequest* Instance = nullptr;
  eng::Ref<eng::GameObject> panel;
  eng::Ref<eng::Text> eDiamonds;
  std::vector<eng::Ref<eng::Button>> buttons;  // a purchase button per diamond pack, as the broker's tiers
  int curE = 0;
  std::string ePrize;
  eng::Ref<eng::Button> btn1;

  void hideRequest();
  // dp: the diamonds still missing, as a negative number; the packs are the purchase broker's.
  void setRequest(int dp);
  // Presses the suggested pack's purchase button.
  void onEnought();
  void onBest();

  void awake() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }
};
