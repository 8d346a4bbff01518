/*
 * Checks loading by path below a resource root, from raw text up to parsed values. The fixture
 * builds a temporary tree whose "assets" folder is the root and puts one readable JSON file beside
 * it, so a path that leads out of the root would find something. LoadUtil checks paths and reads
 * files, SJsonMeta turns the text into a Table through from_json, and LoadManager offers the same
 * resources with a bundle name in front. Loads that fail give an empty optional, so the tests look
 * at the log as well as the result.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/data/Resources.h"
#include "framework/loading/LoadManager.h"
#include "framework/loading/LoadUtil.h"
#include "framework/loading/SJsonMeta.h"
#include "framework/util/Util.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Table {
  std::string name;
  int count = 0;
  bool operator==(const Table&) const = default;
};
// nlohmann finds this by argument-dependent lookup, so it must stay in the namespace of Table. A
// missing key or a wrong type throws, and SJsonMeta has to turn that into an empty result.
void from_json(const nlohmann::json& j, Table& t) {
  j.at("name").get_to(t.name);
  j.at("count").get_to(t.count);
}

class LoadUtilTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::filesystem::create_directories(assets.path() / "assets" / "ima");
    std::filesystem::create_directories(assets.path() / "assets" / "cfg");
    write("assets/cfg/table.json", R"({"name":"gems","count":3})");
    write("assets/cfg/broken.json", R"({"name":)");
    write("assets/ima/Gem1.png", "png");
    write("assets/ima/Gem2.png", "png");
    write("secret.json", R"({"name":"outside","count":1})");
    eng::Resources::setRoot(assets.path() / "assets");
  }
  void write(const std::string& rel, const std::string& text) { std::ofstream(assets.path() / rel) << text; }
  pgtest::TempDir assets;
};

TEST_F(LoadUtilTest, LoadsEachKindByPathWithoutExtension) {
  EXPECT_EQ(LoadUtil::Load<eng::SpriteRef>("ima/Gem1"), eng::SpriteRef("ima/Gem1.png"));
  EXPECT_EQ(LoadUtil::Load<eng::SpriteRef>("ima/Nope"), std::nullopt);
  EXPECT_EQ(LoadUtil::Load<eng::SpriteRef>("cfg/table"), std::nullopt);  // a text is not a picture
  EXPECT_EQ(LoadUtil::LoadJsonMetaText("cfg/table"), R"({"name":"gems","count":3})");
  EXPECT_EQ((*LoadUtil::Load<nlohmann::json>("cfg/table"))["count"], 3);
}

TEST_F(LoadUtilTest, PathsLeavingTheAssetsFolderAreRefused) {
  // The path "cfg/link" looks plain; its target lies outside the root, so checking the text of the
  // path is not enough.
  std::filesystem::create_symlink(assets.path() / "secret.json", assets.path() / "assets" / "cfg" / "link.json");
  // "cfg//table" and "./cfg/table" would lead to a real file inside the root but are refused too:
  // a path has to be in its plain form.
  for (const char* path : {"../secret", "cfg/../../secret", "/etc/passwd", "C:secret", "cfg\\table", "cfg//table",
                           "./cfg/table", "", "cfg/link"}) {
    // A new capture for each path, so each refusal must write exactly one warning of its own.
    eng::LogCapture log;
    EXPECT_EQ(LoadUtil::LoadJsonMetaText(path), std::nullopt) << path;
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 1) << path;
  }
}

TEST_F(LoadUtilTest, IconNamesArePlainFileNames) {
  EXPECT_EQ(LoadUtil::IconPath("Gem1"), "ima/Gem1");
  // "sub/Gem1" would stay below "ima" but is still refused, because an icon name may hold no
  // separator.
  for (const char* name : {"..", "../Gem1", "sub/Gem1", "C:Gem1", "a\\b", ""}) {
    eng::LogCapture log;
    EXPECT_EQ(LoadUtil::IconPath(name), std::nullopt) << name;
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 1) << name;
  }
}

TEST_F(LoadUtilTest, JsonMetaLoadsAndReportsMissingFiles) {
  EXPECT_EQ(SJsonMeta::Load<Table>("cfg/table"), (Table{"gems", 3}));
  EXPECT_EQ(SJsonMeta::LoadData<Table>(*LoadUtil::LoadJsonMetaText("cfg/table")), SJsonMeta::Load<Table>("cfg/table"));

  Util::IsLog = false;  // the missing-file line is written whatever the switch
  eng::LogCapture log;
  EXPECT_EQ(SJsonMeta::Load<Table>("cfg/missing"), std::nullopt);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].message, "Not Found Json File:cfg/missing");

  // Starts with old text to show that a failed load empties it, so the caller is not left with the
  // text of an earlier file.
  std::string origin = "stale";
  EXPECT_EQ(SJsonMeta::LoadOrigin<Table>("cfg/missing", origin), std::nullopt);
  EXPECT_EQ(origin, "");
  EXPECT_TRUE(SJsonMeta::LoadOrigin<Table>("cfg/table", origin));
  EXPECT_EQ(origin, R"({"name":"gems","count":3})");
}

TEST_F(LoadUtilTest, JsonThatDoesNotReadIsAnErrorNotACrash) {
  eng::LogCapture log;
  // This file breaks off in the middle of an object and fails in the parser; the text below parses
  // but has a number for the name. Each gives one error line.
  EXPECT_EQ(SJsonMeta::Load<Table>("cfg/broken"), std::nullopt);
  EXPECT_EQ(SJsonMeta::LoadData<Table>(R"({"name":5,"count":1})"), std::nullopt);
  EXPECT_EQ(log.count(eng::LogLevel::Error), 2);
}

TEST_F(LoadUtilTest, LoadManagerIgnoresTheBundleNameAndRegistersPackagesOnce) {
  // The first of the two arguments is ignored, so both calls must give the same resource.
  EXPECT_EQ(LoadManager::Load("any-bundle", "ima/Gem1"), LoadManager::Load("ima/Gem1"));
  EXPECT_EQ(LoadManager::Load("ima/Gem1")->kind, LoadManager::Resource::Kind::Sprite);
  EXPECT_EQ(LoadManager::Load("cfg/table")->kind, LoadManager::Resource::Kind::Text);
  const auto all = LoadManager::LoadAll("bundle", "ima", LoadManager::Resource::Kind::Sprite);
  ASSERT_EQ(all.size(), 2u);
  // Results come in name order, and their paths keep the extension that the load calls leave out.
  EXPECT_EQ(all[1].path, "ima/Gem2.png");
  EXPECT_TRUE(LoadManager::LoadAll("nowhere", LoadManager::Resource::Kind::Sprite).empty());

  const auto* first = LoadManager::AddPavoPackage("Shop");
  // Only the package name counts: another bundle name with "Shop" returns the same pointer and
  // registers nothing new.
  EXPECT_EQ(LoadManager::AddPavoPackage("other", "Shop"), first);
  EXPECT_EQ(LoadManager::PackageCount(), 1u);
}

}  // namespace
