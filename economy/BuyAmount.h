#pragma once
// The buy-amount selector (1, 10, 100, MAX) shared by every business row. The amount is static,
// so it survives a scene reload, but it is never stored.
#include <array>
#include <string>
#include <vector>

#include "economy/BuyType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
class Button;
}

class BuyAmount : public eng::Component {
 public:
  static inline BuyAmount* Instance = nullptr;
  static inline BuyType curAmount = BuyType::ONE;
  static inline const std::array<std::string, 4> texts = {"1", "10", "100", "MAX"};

  std::vector<eng::Ref<eng::Text>> text;
  std::vector<eng::Ref<eng::Button>> less;
  std::vector<eng::Ref<eng::Button>> more;

  eng::Event<BuyType, const std::string&> OnBuyAmountChange;

  static const std::string& getText() { return texts[static_cast<int>(curAmount)]; }
  // `less` buttons work except at ONE, `more` except at MAX; every text reads "BUY " + t.
  void setButtons(BuyType bt, const std::string& t);
  // Announces (curAmount, getText()) to every row, if anyone listens.
  void TriggerOnBuyAmountChange();
  // One step down / up; a step past either end is ignored.
  void onLess();
  void onMore();

  void awake() override;
  void start() override;
  void onDestroy() override;

  static void resetStatics();
};
