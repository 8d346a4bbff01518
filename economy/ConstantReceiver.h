#pragma once
// Answers the business rows' table lookups (names, prices, multipliers, incomes, cycle times,
// descriptions, icons, colours) from the table components that the scene carries, with fixed
// fallbacks when a list has no table. One per scene; rows reach it through tables().
#include <string>
#include <vector>

#include "economy/BussinesType.h"
#include "economy/IdleFloat.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRef.h"

class BussinesNames;
class StartPrices;
class BussinesCostMultiplier;
class BaseIncome;
class BussinesSpeed;
class BussinesDescription;
class IconImages;
class BackgroundIconColors;
class BussinesTypeIcon;
class UpgradeIcon;

class ConstantReceiver : public eng::Component {
 public:
  static inline ConstantReceiver* Instance = nullptr;

  // The objects that carry the table components (scene data).
  eng::Ref<eng::GameObject> bussinesNames;
  eng::Ref<eng::GameObject> multipliers;
  eng::Ref<eng::GameObject> startPrices;
  eng::Ref<eng::GameObject> prestigePrices;
  eng::Ref<eng::GameObject> baseIncomes;
  eng::Ref<eng::GameObject> bussinesSpeeds;
  eng::Ref<eng::GameObject> iconImages;
  eng::Ref<eng::GameObject> iconColorBackground;
  eng::Ref<eng::GameObject> bussinesTypeIcon;
  eng::Ref<eng::GameObject> bussinesDescription;
  eng::Ref<eng::GameObject> upgradeIcon;

  // The components gathered from them when the scene creates this one.
  std::vector<eng::Ref<BussinesNames>> bussinesNamesList;
  std::vector<eng::Ref<BussinesCostMultiplier>> multipliersList;
  std::vector<eng::Ref<StartPrices>> pricesList;
  eng::Ref<StartPrices> prestigePricesList;
  std::vector<eng::Ref<BaseIncome>> incomeList;
  std::vector<eng::Ref<BussinesSpeed>> speedList;
  std::vector<eng::Ref<IconImages>> imageList;
  std::vector<eng::Ref<BackgroundIconColors>> backColorList;
  eng::Ref<BussinesTypeIcon> typeIcon;
  std::vector<eng::Ref<BussinesDescription>> descriptionList;
  eng::Ref<UpgradeIcon> upgradeIconList;

  // Lookups by list and row number. A list without a table answers the fixed fallback ("Not
  // Egzist", price 1, multiplier 100, income 666, speed 1, "ave"); a table that lacks the row or
  // holds a text that does not parse logs the fault and answers the same fallback.
  std::string getBussinesName(BussinesType t, int n) const;
  IdleFloat getStartPrice(BussinesType t, int n) const;
  // The BAD rows' prestige price per level; 0 (logged) when missing.
  IdleFloat getPrestigePrices(int n) const;
  float getMultiplier(BussinesType t, int n) const;
  float getSpeed(BussinesType t, int n) const;
  IdleFloat getBaseIncome(BussinesType t, int n) const;
  std::string getDescription(BussinesType t, int n) const;
  // Indexed lookups: the t-th icon / colour table, not the one whose type is t. Missing: no
  // picture / white.
  eng::SpriteRef getIconImage(BussinesType t, int n) const;
  eng::Color getIconBackgroundColor(BussinesType t, int n) const;
  eng::SpriteRef getBussinesIconType(BussinesType t) const;
  eng::SpriteRef getUpgradeIcon(int i) const;

  // The scene's tables. While no ConstantReceiver is awake (none in the scene, or its object
  // inactive) this logs one error and answers from an empty one, so every lookup gives its
  // fallback.
  static const ConstantReceiver& tables();

  // Gathers the tables (one error names the table carriers that hold none) and becomes Instance.
  void awake() override;
  void onDestroy() override;

  static void resetStatics();

 private:
  void gather();
  static inline bool missingLogged_ = false;
};
