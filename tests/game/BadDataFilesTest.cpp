// Every loader of JSON gets the same damaged files and answers each with one error naming the
// file (and where in it), never with an exception or a half-read result.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "framework/core/Base64Text.h"
#include "framework/core/SDataManager.h"
#include "framework/shell/GameConfig.h"
#include "game/GameComponents.h"
#include "sdk/bridge/SdkSettings.h"
#include "tests/support/EngineFixture.h"

namespace {

// Texts that no loader may accept: numbers past a double, broken syntax, broken text.
const struct BadFile {
  const char* name;
  // A std::string rather than a literal, since the nesting case is built at run time from 5000
  // brackets.
  std::string text;
} kBadFiles[] = {
    {"number past a double", R"({"objects": [{"name": "A", "transform": {"position": [1e999, 0]}}]})"},
    {"negative number past a double", R"({"states": [{"name": "A", "speed": -1e999}]})"},
    {"huge exponent", "[1e400000000]"},
    {"cut off", R"({"objects": [{"name": "A")"},
    {"bad literal", R"({"objects": tru})"},
    {"lone surrogate", R"({"name": "\ud800"})"},
    {"invalid UTF-8", "{\"name\": \"\xff\xfe\"}"},
    {"empty file", ""},
    {"unclosed nesting", std::string(5000, '[')},
};

// Gives each test its own assets folder under a temporary one and makes it the resource root, so
// damaged files never touch the shipped assets.
class BadDataFiles : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    std::filesystem::create_directories(dir.path() / "assets" / "scenes");
    std::filesystem::create_directories(dir.path() / "assets" / "anim" / "clips");
    std::filesystem::create_directories(dir.path() / "assets" / "Prefab");
    eng::Resources::setRoot(dir.path() / "assets");
    // Controllers are cached for the whole process, so ones loaded by an earlier test must not
    // answer for this folder's files.
    eng::AnimatorController::clearCache();
  }
  // Undoes what the tests set for the whole process: the cached controllers, the resource root and
  // the SDK settings file, which one loader points into the temporary folder.
  void TearDown() override {
    eng::AnimatorController::clearCache();
    eng::Resources::setRoot(pgtest::sourceDir() / "assets");
    SdkSettings::SetFile("config/sdk_bridge.json");
    EngineTest::TearDown();
  }
  // Writes a file below the temporary folder, byte for byte, then empties both caches. The same
  // path is rewritten for one bad text after another, and a cached result would hide the new
  // content.
  void write(const std::string& rel, const std::string& text) {
    std::ofstream(dir.path() / rel, std::ios::binary) << text;
    eng::Resources::clearCache();
    eng::AnimatorController::clearCache();
  }
  pgtest::TempDir dir;
};

// One reader under test and how to run it. An empty `file` marks the reader whose text comes from
// Prefs instead of the disk.
struct Loader {
  const char* name;
  std::string file;  // relative to the temporary folder
  std::string named;  // how its error names the file
  // Loads the file; false when the load failed. `error` gets a returned error text, if any.
  std::function<bool(std::string& error)> load;
};

TEST_F(BadDataFiles, EveryLoaderReportsEveryBadFileOnceWithItsName) {
  // The two settings readers are given full paths and name the file that way in their errors; the
  // resource readers name it from assets/ on.
  const std::string root = dir.str();
  auto* option = SDataManager::AddOption<int>("opt");
  const Loader loaders[] = {
      {"scene", "assets/scenes/Bad.json", "assets/scenes/Bad.json",
       [](std::string& e) { return eng::SceneLoader::check("scenes/Bad.json", e); }},
      {"scene load", "assets/scenes/Bad.json", "assets/scenes/Bad.json",
       [](std::string&) { return eng::SceneLoader::loadInto(eng::Engine::current(), "Bad"); }},
      {"template", "assets/Prefab/Bad.json", "assets/Prefab/Bad.json",
       [](std::string& e) { return eng::Resources::loadTemplate("Prefab/Bad", e) != nullptr; }},
      {"build index", "assets/scenes/index.json", "assets/scenes/index.json",
       [](std::string& e) { return !eng::SceneLoader::readBuildIndex(e).empty() || e.empty(); }},
      {"animator controller", "assets/anim/Bad.json", "assets/anim/Bad.json",
       [](std::string&) { return eng::AnimatorController::load("anim/Bad") != nullptr; }},
      {"clip", "assets/anim/clips/Bad.json", "assets/anim/clips/Bad.json",
       [this](std::string&) {
         // A clip is only reached through a controller, so a sound controller that lists the bad
         // clip is written first; the error must still name the clip's file.
         write("assets/anim/UsesBad.json", R"({"clips": ["anim/clips/Bad"], "states": [{"name": "A"}]})");
         return eng::AnimatorController::load("anim/UsesBad") != nullptr;
       }},
      {"build settings", "game_config.json", root + "/game_config.json",
       [root](std::string&) { return GameConfig::Load(root + "/game_config.json").GameName != GameConfig{}.GameName; }},
      {"SDK settings", "sdk_bridge.json", root + "/sdk_bridge.json",
       [root](std::string& e) {
         SdkSettings::SetFile(root + "/sdk_bridge.json");
         // This reader reports by throwing. Its text is handed back as the returned error, so the
         // checks below treat it like the others.
         try {
           SdkSettings::Current();
           return true;
         } catch (const std::exception& ex) {
           e = ex.what();
           return false;
         }
       }},
      {"stored option", "", "Stored option opt",
       [option](std::string&) {
         // Any value but the default 0 would do: the load has to put 0 back, and a 7 left standing
         // counts as loaded.
         option->data = 7;
         SDataManager::instance().LoadData(*option);
         return option->data != 0;
       }},
  };
  for (const BadFile& bad : kBadFiles) {
    // Nine texts against nine readers, less the one pair skipped below, make 80 loads.
    for (const Loader& loader : loaders) {
      SCOPED_TRACE(std::string(loader.name) + " / " + bad.name);
      if (loader.file.empty() && bad.text.empty()) continue;  // an empty stored text is no option stored
      // Stored options are kept as Base64, so the damaged text is encoded first; the decoding then
      // succeeds and the JSON reader meets the damage.
      if (loader.file.empty()) eng::Prefs::SetString("opt", Base64Text::encode(bad.text));
      else write(loader.file, bad.text);
      // Starts after the bad text is in place, so only lines logged by the load are counted.
      eng::LogCapture log;
      std::string error;
      // Starts as true, so only the loader's own answer can make the check below pass.
      bool loaded = true;
      ASSERT_NO_THROW(loaded = loader.load(error));
      EXPECT_FALSE(loaded);
      // The error either comes back (readers that return it) or is the one logged error line.
      if (error.empty()) {
        // Also guards the next line, which needs at least one logged line to read.
        ASSERT_EQ(log.count(eng::LogLevel::Error), 1);
        error = log.lines().back().message;
      }
      // The colon and space make sure the name stands in front of the fault and is not just
      // mentioned somewhere.
      EXPECT_NE(error.find(loader.named + ": "), std::string::npos) << error;
      EXPECT_NE(error.find("JSON"), std::string::npos) << error;
    }
  }
}

// Well-formed files with a number that fits a double but not the field it is read into.
TEST_F(BadDataFiles, NumbersPastTheirFieldsRangeFailNamingTheField) {
  // A double reaches about 1.8e308, so 1e300 passes the JSON parser, unlike the 1e999 in the table
  // above. It is the reader of the field that must refuse it, and so the error can give the path
  // down to position[0].
  write("assets/scenes/Big.json", R"({"objects": [{"name": "A", "transform": {"position": [1e300, 0]}}]})");
  std::string error;
  EXPECT_FALSE(eng::SceneLoader::check("scenes/Big.json", error));
  EXPECT_EQ(error, "assets/scenes/Big.json: objects[0].transform.position[0]: number out of range");

  write("assets/anim/Big.json", R"({"states": [{"name": "A", "speed": 1e300}]})");
  // One capture serves the rest of the test, so the checks look for a given line instead of
  // counting errors.
  eng::LogCapture log;
  EXPECT_EQ(eng::AnimatorController::load("anim/Big"), nullptr);
  EXPECT_TRUE(log.contains("assets/anim/Big.json: states[0].speed: needs a number")) << log.lines().back().message;

  write("assets/anim/clips/Big.json", R"({"name": "C", "tracks": [{"property": "alpha", "keys": [[1e300, 1]]}]})");
  // The controller itself is well formed. The error names the clip's file first and then, in
  // brackets, the controller entry that asked for it.
  write("assets/anim/UsesBig.json", R"({"clips": ["anim/clips/Big"], "states": [{"name": "A"}]})");
  EXPECT_EQ(eng::AnimatorController::load("anim/UsesBig"), nullptr);
  EXPECT_TRUE(log.contains("assets/anim/clips/Big.json: tracks[0].keys[0]: a key's time needs 0 or more seconds "
                           "(clip of assets/anim/UsesBig.json: clips[0])"))
      << log.lines().back().message;

  auto* option = SDataManager::AddOption<int>("big");
  // Differs from the default, so the 0 expected below proves a reset and not an untouched value.
  option->data = 3;
  // A bare number is a whole JSON text, so the parsing succeeds and only the conversion to int
  // fails.
  eng::Prefs::SetString("big", Base64Text::encode("1e300"));
  SDataManager::instance().LoadData(*option);
  EXPECT_EQ(option->data, 0);  // the type's default
  EXPECT_TRUE(log.contains("Stored option big: number out of range"));
}

}  // namespace
