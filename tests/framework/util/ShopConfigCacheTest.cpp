/*
 * Checks how the shop configuration is cached in the preferences and turned into rows. Text is cut
 * into numbered parts beside a part count and a version, then joined again on reading.
 * ShopItemInit parses the cached text into a map by product id, and GetShopItemData builds a
 * sorted list from that map once. The preferences and Util's static members are shared state, so
 * the order of the save, init and read calls matters within a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/store/Prefs.h"
#include "framework/util/Util.h"
#include "tests/support/EngineFixture.h"

namespace {

class ShopConfigCacheTest : public pgtest::EngineTest {};

// Repeats the id in the title, the store id and the image name, so a row can be recognised by any
// of them: id 0 gives "pg.gem0" and "Gem0". The price is fixed at 4.99.
std::string rowJson(int id, int type, int count, const char* iap = "pg.gem") {
  return "{\"ProductId\":" + std::to_string(id) + ",\"ProductTitle\":\"Pack " + std::to_string(id) +
         "\",\"IapProductId\":\"" + iap + std::to_string(id) + "\",\"Price\":4.99,\"PriceType\":\"$\",\"propCount\":" +
         std::to_string(count) + ",\"ProductDescribe\":\"d\",\"FGuiItemUrl\":\"u\",\"ItemImageName\":\"Gem" +
         std::to_string(id) + "\",\"itemType\":" + std::to_string(type) + "}";
}

TEST_F(ShopConfigCacheTest, LongTextIsStoredInPartsAndReadsBack) {
  struct Case {
    std::size_t length;
    int chunks;
    std::size_t lastPart;
  };
  // A part holds up to 1000 characters: 2500 gives 1000, 1000 and 500. Exactly 1000 must not leave
  // an empty second part, while 1001 spills one character into it.
  for (const Case c : {Case{2500, 3, 500}, Case{1000, 1, 1000}, Case{1001, 2, 1}, Case{7, 1, 7}}) {
    std::string text;
    // The letters repeat every 26 characters, which does not divide 1000, so parts joined in the
    // wrong order would not equal the text.
    for (std::size_t i = 0; i < c.length; ++i) text += static_cast<char>('a' + i % 26);
    Util::SaveLocalShopConfig(text);
    EXPECT_EQ(eng::Prefs::GetInt("_Shop_chunks"), c.chunks) << c.length;
    EXPECT_EQ(eng::Prefs::GetString("_Shop_part" + std::to_string(c.chunks - 1)).size(), c.lastPart) << c.length;
    EXPECT_EQ(Util::GetLocalShopConfig(), text);
  }
  // A shorter text after a longer one leaves none of the old parts behind.
  Util::SaveLocalShopConfig(std::string(2500, 'x'));
  Util::SaveLocalShopConfig(std::string("short"));
  // The count drops from 3 to 1, so parts 1 and 2 must be deleted rather than merely ignored.
  EXPECT_FALSE(eng::Prefs::HasKey("_Shop_part1"));
  EXPECT_FALSE(eng::Prefs::HasKey("_Shop_part2"));
  EXPECT_EQ(Util::GetLocalShopConfig(), "short");
}

TEST_F(ShopConfigCacheTest, PartsNeverSplitACharacter) {
  std::string text;
  for (int i = 0; i < 1500; ++i) text += "\xE2\x82\xBD";  // the rouble sign, three bytes
  Util::SaveLocalShopConfig(text);
  // 1500 characters are 4500 bytes. The first part takes 1000 characters, or 3000 bytes, so the
  // limit counts characters; a cut at byte 1000 would fall inside one, since 1000 is not a
  // multiple of 3.
  EXPECT_EQ(eng::Prefs::GetInt("_Shop_chunks"), 2);
  EXPECT_EQ(eng::Prefs::GetString("_Shop_part0").size(), 3000u);
  EXPECT_EQ(Util::GetLocalShopConfig(), text);
}

TEST_F(ShopConfigCacheTest, NothingStoredIsNullAndEmptyStoredIsEmpty) {
  EXPECT_EQ(Util::GetLocalShopConfig(), std::nullopt);
  EXPECT_EQ(Util::GetLocalShopConfigVersion(), -1);
  Util::SaveLocalShopConfig(std::string());
  // The default of -5 tells a stored count of 0 from a missing key. That stored 0 is what
  // separates an empty configuration from none at all.
  EXPECT_EQ(eng::Prefs::GetInt("_Shop_chunks", -5), 0);
  EXPECT_EQ(Util::GetLocalShopConfig(), std::string());
}

TEST_F(ShopConfigCacheTest, KeysCarryTheGameName) {
  Util::GameName = "Plume";
  Util::CacheShopConfig(7, "[" + rowJson(0, 1, 3000) + "]");
  EXPECT_EQ(eng::Prefs::GetInt("Plume_ShopVersion"), 7);
  EXPECT_EQ(eng::Prefs::GetInt("Plume_Shop_chunks"), 1);
  EXPECT_TRUE(eng::Prefs::HasKey("Plume_Shop_part0"));
  EXPECT_FALSE(eng::Prefs::HasKey("_ShopVersion"));
}

TEST_F(ShopConfigCacheTest, PartsAndVersionReachTheDiskInOneSave) {
  pgtest::TempDir dir;
  ASSERT_TRUE(eng::Prefs::open(dir.path()));
  Util::CacheShopConfig(3, std::string(1800, 'q'));
  EXPECT_FALSE(eng::Prefs::store().dirty());  // nothing left to write: both landed together
  // A second store opens the same file, so these values come from the disk and not from the first
  // store's memory.
  eng::SettingsStore reread;
  ASSERT_TRUE(reread.open(dir.path() / "settings.db"));
  EXPECT_EQ(reread.getInt("_ShopVersion"), 3);
  EXPECT_EQ(reread.getInt("_Shop_chunks"), 2);
  EXPECT_EQ(reread.getString("_Shop_part1").size(), 800u);
}

TEST_F(ShopConfigCacheTest, RowsAreBuiltInProductIdOrderOnceAndKeptForTheProcess) {
  // The rows are given in the order 2, 0, 1 and must come out as 0, 1, 2.
  Util::CacheShopConfig(1, "[" + rowJson(2, 1, 18500) + "," + rowJson(0, 1, 3000) + "," + rowJson(1, 2, 5) + "]");
  ASSERT_TRUE(Util::ShopItemInit());
  const auto& list = Util::GetShopItemData();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].ProductId, 0);
  EXPECT_EQ(list[0].propCount, 3000);
  EXPECT_EQ(list[0].IapProductId, "pg.gem0");
  EXPECT_EQ(list[0].ItemImageName, "Gem0");
  EXPECT_FLOAT_EQ(list[0].Price, 4.99f);
  EXPECT_EQ(list[1].itemType, 2);
  EXPECT_EQ(list[2].ProductId, 2);
  // A later configuration changes the map but not the list already built.
  Util::CacheShopConfig(2, "[" + rowJson(0, 1, 1) + "]");
  Util::ShopItemInit();
  EXPECT_EQ(Util::ShopItemCfg->size(), 1u);
  // The same address and the old size of 3 show that the list was not rebuilt, although the map
  // now holds one row. References to the list therefore stay usable after a new configuration.
  EXPECT_EQ(&Util::GetShopItemData(), &list);
  EXPECT_EQ(list.size(), 3u);
}

TEST_F(ShopConfigCacheTest, BadCacheGivesNoRowsAndRepeatedIdsKeepTheFirst) {
  struct Case {
    std::string text;
    bool reads;
    std::size_t rows;
  };
  // Empty text counts as readable with no rows, while broken JSON or a lone object in place of an
  // array fails. One row with a text id is dropped without failing the rest.
  const Case cases[] = {
      {"", true, 0},
      {"not json", false, 0},
      {"{\"ProductId\":0}", false, 0},
      {"[" + rowJson(0, 1, 10) + "," + rowJson(0, 1, 20) + "]", true, 1},
      {"[" + rowJson(0, 1, 10) + ",{\"ProductId\":\"x\"}]", true, 1},
  };
  for (const Case& c : cases) {
    Util::CacheShopConfig(1, c.text);
    EXPECT_EQ(Util::ShopItemInit(), c.reads) << c.text;
    // The map must exist even after a failed read, so callers find an empty map and not a null
    // one.
    ASSERT_TRUE(Util::ShopItemCfg) << c.text;
    EXPECT_EQ(Util::ShopItemCfg->size(), c.rows) << c.text;
  }
  // Looks at the map left by the last case, where only the row with id 0 and count 10 survived.
  EXPECT_EQ(Util::ShopItemCfg->at(0).propCount, 10);
}

TEST_F(ShopConfigCacheTest, RatingMarksReadTrueUntilSet) {
  struct Mark {
    void (*set)();
    bool (*get)();
    const char* key;
  };
  const Mark marks[] = {{Util::UpdateLevelJumpToClose, Util::GetLevelJumpToClose, "_LevelJumpToClose"},
                        {Util::UpdateGameDurationJumpToClose, Util::GetGameDurationJumpToClose, "_GameDurationJumpToClose"},
                        {Util::UpdateLevelFirstGuide, Util::GetLevelFirstGuide, "_LevelFirstGuide"},
                        {Util::UpdateGameDurationFirstGuide, Util::GetGameDurationFirstGuide, "_GameDurationFirstGuide"}};
  // The stored value is the reverse of what the getter returns: a missing key reads as true, and
  // setting the mark stores 1, which reads as false.
  for (const Mark& m : marks) {
    EXPECT_TRUE(m.get()) << m.key;
    m.set();
    EXPECT_FALSE(m.get()) << m.key;
    EXPECT_EQ(eng::Prefs::GetInt(m.key), 1) << m.key;
  }
}

}  // namespace
