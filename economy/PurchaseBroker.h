#pragma once
// What a real-money product gives inside the game: four diamond packs (0-3), the old man hired
// (4; the first time also 300 diamonds and the television set up for him) and the croissant (5,
// once: 8000 diamonds and shorter bird delays). Scene controls call the grant; after every grant
// onPurchaseComplete tells the listeners which product it was.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class Indicator;

class PurchaseBroker : public eng::Component {
 public:
  static inline PurchaseBroker* Instance = nullptr;

  std::vector<int> diamondTiers{1000, 2200, 4400, 13000};  // products 0-3
  std::vector<int> explodeDiamonds{8, 16, 20, 30};              // not used
  std::vector<float> diamondPrizes{4.99f, 9.99f, 17.99f, 49.99f};  // not used
  std::vector<std::string> productID;                             // not used
  eng::Ref<Indicator> exploder;                                   // not used

  eng::Event<int> onPurchaseComplete;

  static constexpr int oldManDiamonds = 300;
  static constexpr int croissantDiamonds = 8000;

  // Grants product t; a product that gives nothing still raises onPurchaseComplete.
  void onPurchaseSuccessful(int t);
  void onPurchaseCompleteTrigger(int t) { onPurchaseComplete(t); }

  void awake() override;
  void start() override;
  void onDestroy() override;

  // Signals up: the grants are in the scene and can be asked for (raised when it starts).
  static eng::Event<>& started();

  static void resetStatics() { Instance = nullptr; }

 private:
  void addDiamonds(int n);
};
