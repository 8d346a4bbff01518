// The settings store's frame driver: delayed option saves (one per frame, in order), loading,
// the flush flag (one flush per frame however many saves asked), and the quit-time save.
#include <gtest/gtest.h>

#include <boost/beast/core/detail/base64.hpp>

#include "engine/store/Prefs.h"
#include "framework/core/SDataManager.h"
#include "framework/core/SPlayer.h"
#include "tests/support/EngineFixture.h"

namespace optiontest {
// The member defaults are what a test sees when nothing usable is stored, so 5 and "default" must
// differ from the values the tests save.
struct Volume {
  int level = 5;
  std::string name = "default";
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Volume, level, name)
};
struct Other {
  bool on = false;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Other, on)
};
struct Third {
  float f = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Third, f)
};
}  // namespace optiontest

namespace {

std::string decodeStored(const std::string& key) {
  namespace b64 = boost::beast::detail::base64;
  const std::string text = eng::Prefs::GetString(key);
  // decoded_size is only an upper bound. The string is cut to the count that decode reports as
  // written, because leftover NUL bytes at the end would make the JSON parse fail.
  std::string out(b64::decoded_size(text.size()), '\0');
  out.resize(b64::decode(out.data(), text.data(), text.size()).first);
  return out;
}

class SDataManagerTest : public pgtest::EngineTest {
 protected:
  // One frame of `dt` unscaled seconds, then the store's frame step.
  void step(float dt) {
    // The frame comes first so that Update sees the time already moved on by dt.
    engine->frame(dt);
    SDataManager::instance().Update();
  }
};

TEST_F(SDataManagerTest, OptionKeyIsThePrefixAndTheFullTypeName) {
  auto* v = SDataManager::GetOption<optiontest::Volume>();
  EXPECT_EQ(v->name, "__Option_optiontest::Volume");
  EXPECT_EQ(SDataManager::GetOption<optiontest::Volume>(), v);  // registered once

  // Set before Other is first asked for, so its key is built with the other prefix.
  SPlayer::IsEmptyPackage = true;
  EXPECT_EQ(SDataManager::GetOption<optiontest::Other>()->name, "__PlaceOption_optiontest::Other");
}

TEST_F(SDataManagerTest, DirtyOptionSavesAfterTenSecondsAndRoundTrips) {
  auto* v = SDataManager::AddOption<optiontest::Volume>("vol");
  EXPECT_EQ(v->data.level, 5);  // nothing stored: defaults
  v->data = {9, "loud \"x\""};
  v->SetDirty();
  // Half a second is exact in binary, so 19 steps add up to 9.5 s without rounding error and the
  // twentieth lands on ten seconds.
  for (int i = 0; i < 19; ++i) step(0.5f);  // 9.5 s
  EXPECT_FALSE(eng::Prefs::HasKey("vol"));
  step(0.5f);
  ASSERT_TRUE(eng::Prefs::HasKey("vol"));
  EXPECT_FALSE(v->isDirty);
  // Both sides are parsed, so key order and spacing in the saved text do not matter. The quotes in
  // the name check that escaping survives the save.
  EXPECT_EQ(nlohmann::json::parse(decodeStored("vol")), nlohmann::json::parse(R"({"level":9,"name":"loud \"x\""})"));

  // A fresh process loads it.
  const std::string stored = eng::Prefs::GetString("vol");
  // The text is copied out first and put back afterwards, as the new engine stands for a new
  // process. The old engine is reset before the new one is made; a plain assignment would
  // construct the second while the first was still alive.
  engine.reset();
  engine = std::make_unique<eng::Engine>();
  eng::Prefs::SetString("vol", stored);
  auto* again = SDataManager::AddOption<optiontest::Volume>("vol");
  EXPECT_EQ(again->data.level, 9);
  EXPECT_EQ(again->data.name, "loud \"x\"");
}

TEST_F(SDataManagerTest, TextThatIsNotUtf8SavesWithTheBadBytesReplaced) {
  auto* v = SDataManager::AddOption<optiontest::Volume>("vol");
  // The literal is split before "cd" because a hex escape takes every hex digit that follows, so
  // "\xc3cd" would be read as one oversized character.
  v->data = {3, std::string("ab\xff\xc3") + "cd"};  // a stray byte and a cut two-byte sequence
  SDataManager::SaveDataNow(*v);                      // not dirty: nothing
  EXPECT_FALSE(eng::Prefs::HasKey("vol"));
  v->SetDirty();
  SDataManager::SaveDataNow(*v);
  ASSERT_TRUE(eng::Prefs::HasKey("vol"));
  const auto j = nlohmann::json::parse(decodeStored("vol"));
  EXPECT_EQ(j["level"], 3);
  // Each of the two bad bytes becomes its own U+FFFD, which is EF BF BD in UTF-8, and the valid
  // letters around them are kept.
  EXPECT_EQ(j["name"], "ab\xEF\xBF\xBD\xEF\xBF\xBD" "cd");
}

TEST_F(SDataManagerTest, UnreadableStoredOptionLoadsDefaultsWithAnError) {
  // This text is valid Base64, so it is the JSON step that fails. The option is still returned and
  // usable, with one error logged.
  eng::Prefs::SetString("vol", "bm90IGpzb24=");  // "not json"
  eng::LogCapture log;
  auto* v = SDataManager::AddOption<optiontest::Volume>("vol");
  EXPECT_EQ(v->data.level, 5);
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
}

TEST_F(SDataManagerTest, StoredOptionWithoutBase64PaddingLoads) {
  // {"level":7,"name":"abcdefghijklmnopqrstuvwxyz"} with its "=" cut off: the last group is short.
  eng::Prefs::SetString("vol", "eyJsZXZlbCI6NywibmFtZSI6ImFiY2RlZmdoaWprbG1ub3BxcnN0dXZ3eHl6In0");
  eng::LogCapture log;
  auto* v = SDataManager::AddOption<optiontest::Volume>("vol");
  EXPECT_EQ(v->data.level, 7);
  EXPECT_EQ(v->data.name, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(log.count(eng::LogLevel::Error), 0);
}

TEST_F(SDataManagerTest, OptionsDueTogetherSaveOnConsecutiveFramesInOrder) {
  auto* a = SDataManager::AddOption<optiontest::Volume>("a");
  auto* b = SDataManager::AddOption<optiontest::Other>("b");
  auto* c = SDataManager::AddOption<optiontest::Third>("c");
  // Passing true makes an option due at once instead of after ten seconds. The list of base
  // pointers lets one loop handle three different option types.
  for (auto* o : std::initializer_list<ISDataOption*>{a, b, c}) o->SetDirty(true);
  step(0.01f);
  EXPECT_TRUE(eng::Prefs::HasKey("a"));
  EXPECT_FALSE(eng::Prefs::HasKey("b"));
  step(0.01f);
  EXPECT_TRUE(eng::Prefs::HasKey("b"));
  EXPECT_FALSE(eng::Prefs::HasKey("c"));
  step(0.01f);
  EXPECT_TRUE(eng::Prefs::HasKey("c"));
}

TEST_F(SDataManagerTest, StoreIsFlushedOncePerFrameHoweverManySavesFlaggedIt) {
  // The test measures the growth of the count, so it does not depend on flushes made earlier.
  const int start = SDataManager::FlushCount();
  SDataManager::NeedFlushData();
  SDataManager::NeedFlushData();
  auto* a = SDataManager::AddOption<optiontest::Volume>("a");
  a->SetDirty(true);
  // Two direct requests and the save of "a" all fall in this frame, yet the count rises by one and
  // the flag is cleared.
  step(0.01f);
  EXPECT_EQ(SDataManager::FlushCount(), start + 1);
  EXPECT_FALSE(SDataManager::needFlushData());
  step(0.01f);
  EXPECT_EQ(SDataManager::FlushCount(), start + 1);  // nothing new asked
}

TEST_F(SDataManagerTest, FlushWritesTheStoreToDisk) {
  pgtest::TempDir dir;
  ASSERT_TRUE(eng::Prefs::open(dir.path()));
  eng::Prefs::SetString("k", "v");
  SDataManager::NeedFlushData();
  step(0.01f);
  // A second store opened on the same file sees only what reached the disk, so a value still held
  // in memory would not pass.
  eng::SettingsStore reader;
  ASSERT_TRUE(reader.open(dir.path() / "settings.db"));
  EXPECT_EQ(reader.getString("k"), "v");
}

TEST_F(SDataManagerTest, SaveAllNowWritesEveryDirtyOptionWithoutFlushing) {
  auto* a = SDataManager::AddOption<optiontest::Volume>("a");
  auto* b = SDataManager::AddOption<optiontest::Other>("b");
  a->SetDirty();
  b->SetDirty();
  const int flushes = SDataManager::FlushCount();
  // Both options are written in this one call, without the ten-second wait or the limit of one
  // save per frame.
  SDataManager::instance().SaveAllDataNow();
  EXPECT_TRUE(eng::Prefs::HasKey("a"));
  EXPECT_TRUE(eng::Prefs::HasKey("b"));
  EXPECT_EQ(SDataManager::FlushCount(), flushes);
  EXPECT_TRUE(SDataManager::needFlushData());  // the next frame step flushes
}

TEST_F(SDataManagerTest, SaveAllOnFrameMakesDirtyOptionsDueNow) {
  auto* a = SDataManager::AddOption<optiontest::Volume>("a");
  auto* b = SDataManager::AddOption<optiontest::Other>("b");
  a->SetDirty();
  SDataManager::instance().SaveAllDataOnFrame();
  step(0.01f);
  EXPECT_TRUE(eng::Prefs::HasKey("a"));
  // The extra frame gives "b" its turn in the one-per-frame order, so its missing key shows it was
  // skipped as clean and not merely waiting.
  step(0.01f);
  EXPECT_FALSE(eng::Prefs::HasKey("b"));  // was clean
  EXPECT_FALSE(b->isDirty);
}

}  // namespace
