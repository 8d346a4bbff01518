#pragma once
// One row of the cash-upgrade panel: the upgrade's icon and bonus icon, its flavour line, what it
// does ("Revenue x 3", "Manager", "Good Revenue x 3") and its price, and the buy button.
#include "economy/UpgradeObject.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class TextCenterer;

class UpgradeButton : public eng::Component {
 public:
  eng::Ref<eng::Text> storyText;
  eng::Ref<TextCenterer> infoText;
  eng::Ref<TextCenterer> prizeText;
  eng::Ref<eng::Image> icon;
  eng::Ref<eng::Image> upgradeIcon;
  eng::Ref<eng::Button> button;
  UpgradeObject* data = nullptr;  // an element of UpgradeSegregater.upgrades
  eng::Color specialColor{1, 0.6f, 0.16f, 1};
  eng::Color managerColor{0.38f, 0.87f, 1, 1};
  eng::Color revenueColor{1, 0.99f, 0.56f, 1};

  // Shows `data`.
  void Init();
  // The buy button: pays (only when the gold covers it now and it is not bought yet), applies
  // and saves.
  void onBuy();
  // What the row says the upgrade does.
  static std::string info(const UpgradeObject& u);
};
