/*
 * Checks the index that finds a bundle's assets by any tail of their path, with or without the
 * extension. The path helpers are tested alone first; the fixture then writes a small folder,
 * loads it as a bundle and hands it to a group. Adding the bundle enters its names, adding loaded
 * objects makes them reachable by name and kind, and unloading takes both away again. Loaded
 * bundles are also listed globally by name, which is why the same folder cannot be loaded twice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/AssetBundle.h"
#include "framework/loading/AssetObjectGroup.h"
#include "tests/support/EngineFixture.h"

namespace {

using Group = AssetObjectGroup;

// Tails grow from the file name up to the whole path, each with its extension first and then
// without.
TEST(AssetObjectGroupPaths, TailsOfAPathInOrder) {
  EXPECT_EQ(Group::GetAllFileNamePath("ui/icons/coin.png"),
            (std::vector<std::string>{"coin.png", "coin", "icons/coin.png", "icons/coin", "ui/icons/coin.png",
                                      "ui/icons/coin"}));
  // A name without an extension gives one entry, not the same one twice.
  EXPECT_EQ(Group::GetAllFileNamePath("readme"), std::vector<std::string>{"readme"});
  // With the flag set, the leading "assets/" is cut off before the tails are built.
  EXPECT_EQ(Group::GetAllFileNamePath("assets/a/b.txt", true),
            (std::vector<std::string>{"b.txt", "b", "a/b.txt", "a/b"}));
  EXPECT_EQ(Group::RemoveTopAssetsDirName("assets/assetsmaster/x/y.png"), "x/y.png");
  // The prefix is compared with its case, so "Assets/" stays.
  EXPECT_EQ(Group::RemoveTopAssetsDirName("Assets/x.png"), "Assets/x.png");
}

class AssetObjectGroupTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const auto root = dir.path() / "shop";
    std::filesystem::create_directories(root / "ui" / "icons");
    // The capital letter lets the tests tell the lower-case index names from the object name,
    // which keeps its case.
    std::ofstream(root / "ui" / "icons" / "Coin.png") << "png";
    std::ofstream(root / "ui" / "icons" / "gem.png") << "png";
    std::ofstream(root / "ui" / "texts.json") << "{\"a\":1}";
    bundle = eng::AssetBundle::LoadFromFolder(root);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
    // bundle without a null check.
    ASSERT_TRUE(bundle);
  }
  pgtest::TempDir dir;
  std::shared_ptr<eng::AssetBundle> bundle;
};

TEST_F(AssetObjectGroupTest, TheIndexFindsAnAssetByEveryTail) {
  Group group;
  auto* item = group.AddAssetBundleItem("shop", bundle);
  ASSERT_NE(item, nullptr);
  // The full name is "assets/", the bundle name and the path inside the bundle, all in lower case.
  const std::string full = "assets/shop/ui/icons/coin.png";
  for (const char* tail : {"coin.png", "coin", "icons/coin.png", "icons/coin", "ui/icons/coin.png", "ui/icons/coin",
                           "shop/ui/icons/coin.png", "shop/ui/icons/coin"}) {
    SCOPED_TRACE(tail);
    EXPECT_TRUE(group.HasAsset("shop", tail));
    auto link = item->GetNameLink(tail);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->head()->fullName, full);
  }
  EXPECT_TRUE(group.HasAsset("shop", "COIN"));  // its lower-case form is entered
  // "icons" is a folder in the middle of the path; tails end at the file, so it is no key.
  EXPECT_FALSE(group.HasAsset("shop", "icons"));
  EXPECT_FALSE(group.HasAsset("nope", "coin"));
  // Maps the path inside the bundle to the same path with the bundle name in front.
  EXPECT_EQ(item->assetFullNameList.at("ui/icons/coin.png"), "shop/ui/icons/coin.png");
  EXPECT_EQ(item->GetAllFileNameInDir("UI/Icons"),
            (std::vector<std::string>{"shop/ui/icons/coin.png", "shop/ui/icons/gem.png"}));
}

TEST_F(AssetObjectGroupTest, MixedCaseLookupsEnterTheirOwnKey) {
  Group group;
  auto* item = group.AddAssetBundleItem("shop", bundle);
  auto lowerLink = item->GetNameLink("coin");
  EXPECT_EQ(item->GetNameLink("Coin"), lowerLink);  // the same list under the new key
  EXPECT_TRUE(item->assetNames.contains("Coin"));
  EXPECT_TRUE(item->HasAsset("GEM"));
  // HasAsset enters a separate list of equal length under the new spelling, while GetNameLink
  // above shares the existing one.
  EXPECT_NE(item->assetNames.at("GEM"), item->assetNames.at("gem"));  // a copy
  EXPECT_EQ(item->assetNames.at("GEM")->count(), item->assetNames.at("gem")->count());
  EXPECT_FALSE(item->HasAsset("ruby"));
  // A lookup that finds nothing must not leave a key behind.
  EXPECT_FALSE(item->assetNames.contains("ruby"));
}

TEST_F(AssetObjectGroupTest, LoadedObjectsAreFoundByNameAndKind) {
  Group group;
  auto* item = group.AddAssetBundleItem("shop", bundle);
  group.AddLoadedObject("shop", bundle->LoadAllAssets());
  // Passing a type narrows the lookup to that kind; without one, the name alone decides.
  const std::type_index text = typeid(eng::TextAsset), plain = typeid(eng::BundleAsset);
  auto coin = item->GetObject("coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->name, "Coin");
  EXPECT_EQ(item->GetObject("Coin"), coin);
  EXPECT_EQ(item->GetObject("texts", &text)->name, "texts");
  EXPECT_EQ(item->GetObject("texts", &plain), nullptr);  // a text is not a plain asset
  EXPECT_EQ(item->GetObject("gem", &text), item->GetObject("gem"));  // a plain asset can stand for a text request
  EXPECT_EQ(item->GetObject("nothing"), nullptr);
  EXPECT_EQ((AssetObjectGroup::AssetObjectNode{coin, nullptr}.ToString()), "[BundleAsset,Coin]");
}

TEST_F(AssetObjectGroupTest, UnloadAndDisposeLetTheBundlesGo) {
  Group group;
  group.AddAssetBundleItem("shop", bundle);
  // Held past the unload so that the objects can still be asked for their state.
  auto objects = bundle->LoadAllAssets();
  eng::LogCapture log;
  // Adding a name that is already there gives null and one error line, and the first entry stays.
  EXPECT_EQ(group.AddAssetBundleItem("shop", bundle), nullptr);
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
  EXPECT_EQ(group.size(), 1u);
  // Makes an entry from a path alone: its tails can be found, but there is no bundle behind it.
  group.AppendAllValidPath("paths", "assets/paths/a/b.txt");
  EXPECT_TRUE(group.HasAsset("paths", "a/b"));
  EXPECT_EQ(group.GetAssetBundle("paths"), nullptr);
  // Drops the entry, unloads the bundle with the objects loaded from it, and takes it off the
  // global list.
  group.Unload("shop");
  EXPECT_FALSE(group.HasItem("shop"));
  EXPECT_FALSE(bundle->isLoaded());
  EXPECT_TRUE(objects.front()->unloaded());
  EXPECT_TRUE(eng::AssetBundle::GetAllLoadedAssetBundles().empty());
  group.Dispose();
  EXPECT_EQ(group.size(), 0u);
}

TEST_F(AssetObjectGroupTest, ABundleOfTheSameNameLoadsOnlyOnce) {
  eng::LogCapture log;
  // SetUp has already loaded "shop", so this load fails on the name and the next one on the
  // missing folder, with one error line each.
  EXPECT_EQ(eng::AssetBundle::LoadFromFolder(dir.path() / "shop"), nullptr);
  EXPECT_EQ(eng::AssetBundle::LoadFromFolder(dir.path() / "missing"), nullptr);
  EXPECT_EQ(log.count(eng::LogLevel::Error), 2);
}

}  // namespace
