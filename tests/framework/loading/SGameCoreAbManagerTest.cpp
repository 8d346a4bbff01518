/*
 * Checks which game core configuration wins: the built-in one, a variant stored in the
 * preferences, or one just offered. "PlayCoreDataVersion" holds the recorded main version and
 * "AbGameCoreData" the variant as JSON in Base64. Loading weighs the built-in against the stored
 * variant; updating weighs it against the offer and stores an offer it takes. In both cases the
 * JSON text of the variant goes to the origin argument only when the variant is used, and the tag
 * of the returned configuration shows where it came from.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/store/Prefs.h"
#include "framework/loading/SGameCoreAbManager.h"
#include "framework/loading/StrictBase64.h"
#include "tests/support/EngineFixture.h"

namespace {

struct CoreConfig : ISGameCoreVersion {
  int version = 0, subVersion = 0, minSubVersion = 0;
  // JSON always overwrites this default, with an empty text if it has no tag, so "built-in" in a
  // result means that no variant was read into it.
  std::string tag = "built-in";
  int GetVersion() const override { return version; }
  int GetSubVersion() const override { return subVersion; }
  int GetMinSubVersion() const override { return minSubVersion; }
};
void from_json(const nlohmann::json& j, CoreConfig& c) {
  // A missing number throws here, while a missing tag does not.
  c.version = j.at("version");
  c.subVersion = j.at("subVersion");
  c.minSubVersion = j.at("minSubVersion");
  c.tag = j.value("tag", "");
}

CoreConfig config(int v, int sub, int min = 0) {
  CoreConfig c;
  c.version = v;
  c.subVersion = sub;
  c.minSubVersion = min;
  return c;
}

std::string json(int v, int sub, int min, const char* tag) {
  return nlohmann::json{{"version", v}, {"subVersion", sub}, {"minSubVersion", min}, {"tag", tag}}.dump();
}
std::string b64(const std::string& text) { return StrictBase64::encode(std::vector<std::uint8_t>(text.begin(), text.end())); }

class SGameCoreAbManagerTest : public pgtest::EngineTest {};

TEST_F(SGameCoreAbManagerTest, TheMainVersionIsRecordedOnce) {
  EXPECT_EQ(SGameCoreAbManager::GetGameCoreVersion(), 0);
  SGameCoreAbManager::SaveGameCoreVersion(config(2, 0));
  // The version saved first stays: 3 does not replace 2.
  SGameCoreAbManager::SaveGameCoreVersion(config(3, 0));
  EXPECT_EQ(SGameCoreAbManager::GetGameCoreVersion(), 2);
}

struct LoadCase {
  const char* what;
  int recorded;
  CoreConfig builtIn;
  const char* stored;  // JSON of the stored variant, or nullptr
  bool usesStored;
};

TEST_F(SGameCoreAbManagerTest, LoadKeepsOrDropsTheStoredVariantByVersion) {
  // With 2 recorded, variant 2/5 with minimum 1 beats built-in 2/3, because 5 > 3 and 3 >= 1. It
  // loses to 2/5, which is not older, and to 2/0, which is below the minimum. Built-in 3/0 is also
  // below 1, yet the variant is used there, since its main version is the recorded one and the
  // built-in's is not.
  const LoadCase cases[] = {
      {"nothing stored", 2, config(2, 3), nullptr, false},
      {"newer sub-version of the same main version", 2, config(2, 3), "{2,5,1}", true},
      {"app updated: the player stays on the version it started", 2, config(3, 0), "{2,5,1}", true},
      {"variant of another main version", 3, config(3, 3), "{2,5,1}", false},
      {"built-in already at the variant's sub-version", 2, config(2, 5), "{2,5,1}", false},
      {"built-in below the variant's minimum", 2, config(2, 0), "{2,5,1}", false},
      {"nothing recorded: the sub-versions decide", 0, config(2, 3), "{2,5,1}", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share the preferences, so each one starts from an empty store.
    eng::Prefs::DeleteAll();
    eng::Prefs::SetInt("PlayCoreDataVersion", c.recorded);
    std::string text;
    // Only null or not null matters here: the text stored is always the 2, 5, 1 variant that the
    // table shows in short form.
    if (c.stored) {
      text = json(2, 5, 1, "variant");
      eng::Prefs::SetString("AbGameCoreData", b64(text));
    }
    // A marker value, to show that origin is left alone when the built-in wins.
    std::string origin = "untouched";
    const CoreConfig got = SGameCoreAbManager::LoadFromAbGameCoreData(c.builtIn, origin);
    EXPECT_EQ(got.tag, c.usesStored ? "variant" : "built-in");
    EXPECT_EQ(origin, c.usesStored ? text : "untouched");
  }
}

TEST_F(SGameCoreAbManagerTest, AStoredTextThatDoesNotDecodeFallsBackToTheBuiltIn) {
  // The percent sign is not in the Base64 alphabet, so decoding fails before any JSON is read.
  eng::Prefs::SetString("AbGameCoreData", "%%%");
  eng::LogCapture log;
  std::string origin;
  EXPECT_EQ(SGameCoreAbManager::LoadFromAbGameCoreData(config(2, 3), origin).tag, "built-in");
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
}

TEST_F(SGameCoreAbManagerTest, AnOfferedVariantIsTakenOnlyWhenItFits) {
  eng::Prefs::SetInt("PlayCoreDataVersion", 2);
  std::string origin = "untouched";
  const std::string same = b64(json(2, 5, 1, "offer"));
  // Sub-version 5 against 5 is no step forward, so the offer is refused and neither the store nor
  // origin changes.
  EXPECT_EQ(SGameCoreAbManager::UpdateAbGameCoreData(config(2, 5), same, origin).tag, "built-in");
  EXPECT_FALSE(eng::Prefs::HasKey("AbGameCoreData"));
  EXPECT_EQ(origin, "untouched");

  EXPECT_EQ(SGameCoreAbManager::UpdateAbGameCoreData(config(2, 3), same, origin).tag, "offer");
  // The store keeps the Base64 text just as it was offered, while origin gets the decoded JSON.
  EXPECT_EQ(eng::Prefs::GetString("AbGameCoreData"), same);
  EXPECT_EQ(origin, json(2, 5, 1, "offer"));

  const std::string otherMain = b64(json(3, 5, 1, "other"));
  // The offer's main version 3 is not the recorded 2, so its higher sub-version does not help.
  EXPECT_EQ(SGameCoreAbManager::UpdateAbGameCoreData(config(2, 3), otherMain, origin).tag, "built-in");
  EXPECT_EQ(SGameCoreAbManager::UpdateAbGameCoreData(config(2, 3), "", origin).tag, "built-in");
}

TEST_F(SGameCoreAbManagerTest, WithNothingRecordedTheOffersMainVersionDecidesAndIsNotStored) {
  std::string origin;
  // Nothing is recorded, so main version 9 against 7 does not rule the offer out and sub-version 4
  // beats 1. Taking it leaves the recorded version at 0; that is written by SaveGameCoreVersion.
  EXPECT_EQ(SGameCoreAbManager::UpdateAbGameCoreData(config(7, 1), b64(json(9, 4, 0, "offer")), origin).tag, "offer");
  EXPECT_EQ(SGameCoreAbManager::GetGameCoreVersion(), 0);
}

TEST_F(SGameCoreAbManagerTest, AnOfferThatIsNotBase64WritesOneErrorLine) {
  eng::LogCapture log;
  std::string origin;
  EXPECT_EQ(SGameCoreAbManager::UpdateAbGameCoreData(config(2, 3), "not base64 at all", origin).tag, "built-in");
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
  EXPECT_FALSE(eng::Prefs::HasKey("AbGameCoreData"));
  // This decodes and is valid JSON, but an array has no "version" key, so reading it into the
  // configuration fails and adds the second error line.
  EXPECT_EQ(SGameCoreAbManager::UpdateAbGameCoreData(config(2, 3), b64("[1,2]"), origin).tag, "built-in");
  EXPECT_EQ(log.count(eng::LogLevel::Error), 2);
}

TEST_F(SGameCoreAbManagerTest, StepsAreLoggedUnderTheTagWhileLoggingIsOn) {
  // The switch is global and these step lines depend on it, so the test sets it instead of relying
  // on its current value.
  Util::IsLog = true;
  eng::LogCapture log;
  std::string origin;
  SGameCoreAbManager::LoadFromAbGameCoreData(config(2, 3), origin);
  EXPECT_TRUE(log.contains("GameCoreAbManager->load start========"));
  EXPECT_TRUE(log.contains("GameCoreAbManager->sp AbGameCoreData is empty"));
  EXPECT_TRUE(log.contains("GameCoreAbManager->load ended========"));
}

}  // namespace
