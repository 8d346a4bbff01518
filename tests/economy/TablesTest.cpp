// The authored business tables of the game scene, and the table lookups' fallbacks.
#include "economy/ConstantReceiver.h"
#include "economy/UnlockManager.h"
#include "economy/UpgradeSegregater.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <set>
#include <string>

#include "economy/BackgroundIconColors.h"
#include "economy/BaseIncome.h"
#include "economy/BussinesCostMultiplier.h"
#include "economy/BussinesDescription.h"
#include "economy/BussinesNames.h"
#include "economy/BussinesSpeed.h"
#include "economy/IconImages.h"
#include "economy/ForSaleObject.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/StartPrices.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "game/GameComponents.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr BussinesType kTypes[] = {BussinesType::GOOD, BussinesType::BAD, BussinesType::PRESTIGE};

class ShippedTables : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    registerGameComponents();
    ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
    ASSERT_NE(ConstantReceiver::Instance, nullptr);
    tables = ConstantReceiver::Instance;
  }
  ConstantReceiver* tables = nullptr;
};

TEST_F(ShippedTables, EveryListHasTenRowsOfValidEntries) {
  const auto sized = [](const auto& refs, const char* what) {
    ASSERT_EQ(refs.size(), 3u) << what;
    for (const auto& r : refs) ASSERT_NE(r.get(), nullptr) << what;
  };
  sized(tables->bussinesNamesList, "names");
  sized(tables->pricesList, "prices");
  sized(tables->multipliersList, "multipliers");
  sized(tables->incomeList, "incomes");
  sized(tables->speedList, "speeds");
  sized(tables->descriptionList, "descriptions");
  sized(tables->imageList, "icons");
  sized(tables->backColorList, "colours");
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE(toString(kTypes[t]));
    // The indexed tables sit in list order, so they agree with the scanned ones.
    EXPECT_EQ(tables->imageList[t]->type, kTypes[t]);
    EXPECT_EQ(tables->backColorList[t]->type, kTypes[t]);
    EXPECT_EQ(tables->bussinesNamesList[t]->names.size(), 10u);
    EXPECT_EQ(tables->pricesList[t]->prices.size(), 10u);
    EXPECT_EQ(tables->multipliersList[t]->multipliers.size(), 10u);
    EXPECT_EQ(tables->incomeList[t]->incomes.size(), 10u);
    EXPECT_EQ(tables->speedList[t]->speeds.size(), 10u);
    EXPECT_EQ(tables->descriptionList[t]->description.size(), 10u);
    EXPECT_EQ(tables->imageList[t]->icons.size(), 10u);
    EXPECT_EQ(tables->backColorList[t]->color.size(), 10u);
    std::set<std::string> icons;
    for (int n = 0; n < 10; ++n) {
      SCOPED_TRACE(n);
      EXPECT_GT(tables->getMultiplier(kTypes[t], n), 1.0f);
      EXPECT_GT(tables->getSpeed(kTypes[t], n), 0.0f);
      EXPECT_TRUE(IdleFloat::tryParse(tables->pricesList[t]->prices[n]).has_value());
      EXPECT_TRUE(IdleFloat::tryParse(tables->incomeList[t]->incomes[n]).has_value());
      EXPECT_GT(tables->getBaseIncome(kTypes[t], n), IdleFloat());
      const std::string icon = tables->getIconImage(kTypes[t], n).path;
      EXPECT_TRUE(std::filesystem::exists(eng::Resources::path(icon))) << icon;
      icons.insert(icon);
      EXPECT_LE(tables->getDescription(kTypes[t], n).size(), 70u);  // fits the popup
    }
    EXPECT_EQ(icons.size(), 10u);  // every business has its own picture
  }
  ASSERT_NE(tables->prestigePricesList.get(), nullptr);
  ASSERT_EQ(tables->prestigePricesList->prices.size(), 10u);
  for (int n = 0; n < 10; ++n) EXPECT_GT(tables->getPrestigePrices(n), IdleFloat()) << "evil rows cost prestige";
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(tables->getUpgradeIcon(i).empty());
  for (BussinesType t : kTypes) EXPECT_FALSE(tables->getBussinesIconType(t).empty());
}

TEST_F(ShippedTables, PricesMakeAGame) {
  // A new game starts with 1 gold: the first good business is bought at once.
  EXPECT_LE(tables->getStartPrice(BussinesType::GOOD, 0), IdleFloat(1.0f));
  for (BussinesType t : kTypes)
    for (int n = 1; n < 10; ++n) {
      SCOPED_TRACE(toString(t) + " " + std::to_string(n));
      const IdleFloat prev = tables->getStartPrice(t, n - 1), cur = tables->getStartPrice(t, n);
      EXPECT_GT(cur, prev);
      // Each next business is a reachable step (at most 120× the one before it).
      EXPECT_LE(cur, prev * 120.0f);
      if (t != BussinesType::PRESTIGE) {
        EXPECT_GE(tables->getSpeed(t, n), tables->getSpeed(t, n - 1));
      }
    }
  // An evil business earns more per gold than the good one of the same number.
  for (int n = 0; n < 9; ++n) {
    const auto rate = [&](BussinesType t) {
      return tables->getBaseIncome(t, n).toDouble() / tables->getSpeed(t, n) / tables->getStartPrice(t, n).toDouble();
    };
    EXPECT_GT(rate(BussinesType::BAD), rate(BussinesType::GOOD)) << n;
  }
  // The story ends at BAD row 9's level 4500: its ladder must go past it.
  frames(1);
  ForSaleObject* armory = ScrollObjectsManager::Instance->objects[1][9].get();
  EXPECT_GT(armory->ladderLength(), 4500);
}

// An authored entry that is not a number fails the scene load, naming the table and the entry,
// instead of pricing the row from a fallback when the game first looks it up.
TEST(TableData, AnEntryThatIsNotANumberFailsTheLoadNamingTableAndIndex) {
  registerGameComponents();
  struct Case { const char* type; const char* field; const char* json; const char* named; };
  const Case cases[] = {
      {"StartPrices", "prices", R"(["1", "50b", "12 K"])", "prices[2]: StartPrices table, entry 2: "},
      {"BaseIncome", "incomes", R"(["Usa"])", "incomes[0]: BaseIncome table, entry 0: "},
  };
  for (const Case& c : cases) {
    const eng::TypeInfo* info = eng::Registry::instance().find(c.type);
    ASSERT_NE(info, nullptr);
    auto table = info->create();
    eng::LoadContext ctx("Usa.json");
    auto step = ctx.at(c.field);
    EXPECT_FALSE(info->field(c.field)->read(*table, nlohmann::json::parse(c.json), ctx)) << c.type;
    EXPECT_NE(ctx.error().find(c.named), std::string::npos) << ctx.error();
    eng::LoadContext fine("Usa.json");
    EXPECT_TRUE(info->field(c.field)->read(*table, nlohmann::json::parse(R"(["4", "1.5K", "1dr"])"), fine));
  }
}

class TableFallbacks : public pgtest::EngineTest {};

TEST_F(TableFallbacks, MissingTablesRowsAndBadTextsAnswerTheFixedFallbacks) {
  eng::GameObject* carrier = engine->createObject("tables");
  carrier->setActive(false);
  auto* names = carrier->addComponent<BussinesNames>();
  names->type = BussinesType::BAD;
  names->names = {"Only"};
  auto* prices = carrier->addComponent<StartPrices>();
  prices->type = BussinesType::BAD;
  prices->prices = {"12K", "not a price"};
  auto* receiver = engine->createObject("receiver")->addComponent<ConstantReceiver>();
  receiver->bussinesNames = carrier;
  receiver->startPrices = carrier;
  carrier->setActive(true);
  // Gathered when woken: wake it again now that its carriers are set.
  receiver->awake();

  eng::LogCapture log;
  // No table of the type at all: silent fallbacks.
  EXPECT_EQ(receiver->getBussinesName(BussinesType::GOOD, 0), "Not Egzist");
  EXPECT_FLOAT_EQ(receiver->getStartPrice(BussinesType::GOOD, 3).toFloat(), 1.0f);
  EXPECT_FLOAT_EQ(receiver->getMultiplier(BussinesType::GOOD, 3), 100.0f);
  EXPECT_FLOAT_EQ(receiver->getBaseIncome(BussinesType::PRESTIGE, 3).toFloat(), 666.0f);
  EXPECT_FLOAT_EQ(receiver->getSpeed(BussinesType::BAD, 3), 1.0f);
  EXPECT_EQ(receiver->getDescription(BussinesType::BAD, 3), "ave");
  EXPECT_TRUE(receiver->getIconImage(BussinesType::BAD, 3).empty());
  EXPECT_EQ(receiver->getIconBackgroundColor(BussinesType::BAD, 3), eng::Color::white());
  EXPECT_EQ(log.count(eng::LogLevel::Error), 0);
  // A table that has the row answers it.
  EXPECT_EQ(receiver->getBussinesName(BussinesType::BAD, 0), "Only");
  EXPECT_FLOAT_EQ(receiver->getStartPrice(BussinesType::BAD, 0).toFloat(), 12.0f * 1000);
  // A missing row or a text that does not parse: logged, then the fallback.
  EXPECT_EQ(receiver->getBussinesName(BussinesType::BAD, 4), "Not Egzist");
  EXPECT_FLOAT_EQ(receiver->getStartPrice(BussinesType::BAD, 1).toFloat(), 1.0f);
  EXPECT_FLOAT_EQ(receiver->getPrestigePrices(0).toFloat(), 0.0f);  // no prestige table
  EXPECT_EQ(log.count(eng::LogLevel::Error), 3);
}

}  // namespace

namespace {

// The milestones and cash upgrades shipped with the game scene.
TEST_F(ShippedTables, MilestonesAndUpgradesAreSortedAndEveryUpgradeDoesSomething) {
  ASSERT_NE(UnlockManager::Instance, nullptr);
  const UnlockManager& m = *UnlockManager::Instance;
  const auto byLevel = [](const UnlockObject& a, const UnlockObject& b) { return a.level < b.level; };
  for (int t = 0; t < 2; ++t) {
    EXPECT_FALSE(m.allUnlocks[t].empty());
    EXPECT_TRUE(std::is_sorted(m.allUnlocks[t].begin(), m.allUnlocks[t].end(), byLevel));
    for (int n = 0; n < 10; ++n) {
      SCOPED_TRACE(toString(kTypes[t]) + " " + std::to_string(n));
      const auto& list = m.unlocks[t][n];
      ASSERT_FALSE(list.empty());
      EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), byLevel));
      for (const UnlockObject& u : list) EXPECT_GT(u.multi, 1.0f) << "a milestone raises something";
    }
  }
  // The armory's ladder carries the story past level 4500, with milestones on the way.
  EXPECT_GE(m.unlocks[1][9].back().level, 4500);

  ASSERT_NE(UpgradeSegregater::Instance, nullptr);
  const auto& ups = UpgradeSegregater::Instance->upgrades;
  int managers[2][10] = {};
  for (std::size_t i = 0; i < ups.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(ups[i].doesSomething());
    if (i > 0) {
      EXPECT_GE(ups[i].floatPrice, ups[i - 1].floatPrice) << "sorted by price";
    }
    if (ups[i].special) {
      ++managers[static_cast<int>(ups[i].bussinesType)][ups[i].bussinesNumber];
      // Well above the row's own start price.
      EXPECT_GE(ups[i].floatPrice, tables->getStartPrice(ups[i].bussinesType, ups[i].bussinesNumber) * 1000.0f);
    } else {
      EXPECT_GT(ups[i].multi, 1.0f);
    }
  }
  for (auto& list : managers)
    for (int count : list) EXPECT_EQ(count, 1) << "one manager per income row";
}

}  // namespace
