// The start-up component and its build settings: the first component is the instance kept across
// scene loads, every one starts the player object (once), the SDK answers with the build
// settings, and the settings are read from config/ through the scene field.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Platform.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "framework/core/SDataManager.h"
#include "framework/core/SDateManager.h"
#include "framework/core/SPlayer.h"
#include "framework/shell/GameConfig.h"
#include "framework/shell/RegisterShell.h"
#include "framework/shell/UserLoginObj.h"
#include "sdk/bridge/Mgr.h"
#include "framework/util/Util.h"
#include "game/SdkBinding.h"
#include "sdk/bridge/Sdk.h"
#include "tests/support/EngineFixture.h"

namespace {

// Installs the SDK binding before any start-up component exists, because the component starts the
// SDK as it wakes.
class UserLoginObjTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    SdkBinding::Install();  // as the game's set-up does
  }
  // Returns a pointer the engine owns. Moving `root` hands over the object without relocating it,
  // so `c` stays valid after adopt().
  UserLoginObj* makeStartup(const char* name, const GameConfig& config = {}) {
    // Fields are set before the component wakes, as a scene does.
    auto root = std::make_unique<eng::GameObject>(name);
    auto* c = root->addComponent<UserLoginObj>();
    c->gameConfig = config;
    // Adopting wakes the component, so settings assigned after this line would come too late for
    // its start-up.
    engine->adopt(std::move(root), nullptr);
    return c;
  }
};

TEST_F(UserLoginObjTest, FirstComponentIsTheInstanceAndEveryOneStartsThePlayerOnce) {
  GameConfig config = GameConfig::Load("config/game_config.json");
  // Capturing begins before the first component so that the SDK's start line is included in the
  // count below.
  eng::LogCapture log;
  UserLoginObj* first = makeStartup("Login1", config);
  EXPECT_EQ(UserLoginObj::instance(), first);
  EXPECT_EQ(UserLoginObj::Instance(), first);
  // The first component moves its object to the persistent scene; the second, created in the same
  // way, stays in the active scene and does not take over the instance.
  EXPECT_EQ(first->gameObject()->scene(), &engine->persistentScene());
  ASSERT_NE(SPlayer::instance(), nullptr);
  EXPECT_TRUE(SPlayer::instance()->isInit());
  EXPECT_TRUE(SDateManager::instance().isInit());

  UserLoginObj* second = makeStartup("Login2");
  EXPECT_EQ(UserLoginObj::instance(), first);
  EXPECT_EQ(second->gameObject()->scene(), &engine->activeScene());
  // The SDK started once: its one forced line.
  EXPECT_EQ(log.countContaining("UBridge:clazz: "), 1);
  frames(2);
  EXPECT_EQ(UserLoginObj::instance(), first);
}

TEST_F(UserLoginObjTest, StartUpRunsTheClockOnTheSdkTimeAndFlushesTheStoreEverySecond) {
  makeStartup("Login", GameConfig::Load("config/game_config.json"));
  EXPECT_FALSE(Util::IsLog);  // the simulation's test configuration turns logging off
  // The flush count is static and may already be above zero, so the test compares differences from
  // this reading.
  const int flushes = SDataManager::FlushCount();
  // Two frames of 0.5 s add up to one tick of the second timer, hence one flush.
  frames(2, 0.5f);  // first second tick: the request is answered from the simulation's clock
  const auto now = static_cast<std::int64_t>(eng::DeviceClock::nowUtc());
  // One second of tolerance, since the device clock may step between the tick and this reading.
  EXPECT_NEAR(static_cast<double>(SDateManager::instance().curTime()), static_cast<double>(now), 1.0);
  SDateManager::GameTimeData stored;
  ASSERT_TRUE(SDateManager::DecodeRecord(eng::Prefs::GetString("S_GameTimeData"), stored));
  // The record in the store must match the time in memory, which shows that the tick saved after
  // it took the new time.
  EXPECT_EQ(stored.time, SDateManager::instance().curTime());
  EXPECT_EQ(SDataManager::FlushCount(), flushes + 1);
  frames(6, 0.5f);  // three more seconds: one save and one flush each
  EXPECT_EQ(SDataManager::FlushCount(), flushes + 4);
  // Four ticks have run, 1 + 3, but play time is one lower than the flush count.
  EXPECT_EQ(SDateManager::instance().data().playTime, 3);
}

TEST_F(UserLoginObjTest, TheSdkAnswersWithTheInstancesBuildSettings) {
  GameConfig config = GameConfig::Load("config/game_config.json");
  // The quotes check that the name comes back from the SDK unchanged, without added or lost
  // escapes.
  config.GameName = "Sample \"Name\"";
  // Set before makeStartup(), so the answers below must carry the test product id and the test
  // host.
  config.IDTestMode = true;
  makeStartup("Login", config);
  EXPECT_EQ(Mgr::GetBridge().ClassName(), "FixedAndroidProxy");
  EXPECT_EQ(Sdk::GetAppName(), "Sample \"Name\"");
  const auto header = nlohmann::json::parse(Sdk::GetHeader());
  EXPECT_EQ(header["product_id"], config.testProductId);
  const auto json = nlohmann::json::parse(Sdk::GetString("util_getConfigJson", 0, ""));
  // The setting holds a bare host and the answer adds the scheme, whereas privacy_url is passed on
  // as it is.
  EXPECT_EQ(json["h5_tss_url"], "https://" + config.testh5TssUrl);
  EXPECT_EQ(json["privacy_url"], config.privacyUrl);
}

// Every live, test and platform value differs, so a setting taken from the wrong side would show
// up.
TEST_F(UserLoginObjTest, TestModeSwitchesProductIdAndBackEndTogether) {
  GameConfig c;
  c.productId = 11;
  c.testProductId = 22;
  c.h5TssUrl = "live.example.test";
  c.testh5TssUrl = "test.example.test";
  c.IapTestProductIDAndroid = "android.id";
  c.IapTestProductIDOther = "other.id";
  struct Case {
    bool testMode;
    int productId;
    const char* host;
  };
  for (const Case& k : {Case{false, 11, "https://live.example.test"}, Case{true, 22, "https://test.example.test"}}) {
    c.IDTestMode = k.testMode;
    EXPECT_EQ(c.ProductId(), k.productId);
    EXPECT_EQ(c.H5TssUrl(), k.host);
  }
  // The platform is not Android until the next line, and the id is looked up at each call, so the
  // same object then gives the other answer.
  EXPECT_EQ(c.IapTestProductID(), "other.id");
  eng::Platform::set(eng::Platform::Android);
  EXPECT_EQ(c.IapTestProductID(), "android.id");
}

// Each block has its own LogCapture, so the error counts do not add up across the cases.
TEST_F(UserLoginObjTest, BuildSettingsFileLoadsAndBadFilesGiveDefaultsWithAnError) {
  {
    eng::LogCapture log;
    const GameConfig shipped = GameConfig::Load("config/game_config.json");
    EXPECT_EQ(log.count(eng::LogLevel::Error), 0);
    EXPECT_NE(shipped.productId, 0);
    EXPECT_FALSE(shipped.h5TssUrl.empty());
    EXPECT_FALSE(shipped.IapTestProductIDAndroid.empty());
    EXPECT_EQ(shipped.H5TssUrl().rfind("https://", 0), 0u);
  }
  pgtest::TempDir dir;
  {
    eng::LogCapture log;
    // A missing file logs one error and still yields a usable object: zero product id, version
    // 1.0.0, bundle code 1.
    const GameConfig missing = GameConfig::Load(dir.path() / "absent.json");
    EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
    EXPECT_EQ(missing.productId, 0);
    EXPECT_EQ(missing.Version, "1.0.0");
    EXPECT_EQ(missing.BundleVersionCode, 1);
  }
  {
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // Load reads it.
    std::ofstream(dir.path() / "bad.json") << "{ not json";
    eng::LogCapture log;
    EXPECT_EQ(GameConfig::Load(dir.path() / "bad.json").Version, "1.0.0");
    EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
  }
  {
    // One field has the wrong type and the others are good, to show that a bad field does not
    // discard the rest of the file.
    std::ofstream(dir.path() / "types.json") << R"({"productId": "12", "IapModel": true, "termUrl": "https://t.test"})";
    eng::LogCapture log;
    const GameConfig mixed = GameConfig::Load(dir.path() / "types.json");
    EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("\"productId\""));
    // The text "12" is not converted to a number; the field keeps its default and the error names
    // it.
    EXPECT_EQ(mixed.productId, 0);
    EXPECT_TRUE(mixed.IapModel);
    EXPECT_EQ(mixed.contactUsUrl, "https://t.test");  // defaults to the terms page
  }
}

TEST_F(UserLoginObjTest, SceneFieldLoadsTheNamedBuildSettings) {
  // The scene files name the component by its type, so it must be registered before they load.
  registerShellComponents(eng::Registry::instance());
  // The resource root is shared state; it is kept here and put back once the scenes have loaded.
  const auto oldRoot = eng::Resources::root();
  pgtest::TempDir dir;
  std::filesystem::create_directories(dir.path() / "scenes");
  std::ofstream(dir.path() / "scenes" / "Start.json") << R"({"objects": [
      {"name": "Login", "components": [
        {"type": "UserLoginObj", "gameConfig": "config/game_config.json", "isLoginAfterGameInit": true}]}]})";
  // The field expects a path, so the number 5 makes the whole scene load fail.
  std::ofstream(dir.path() / "scenes" / "Bad.json") << R"({"objects": [
      {"name": "Login", "components": [{"type": "UserLoginObj", "gameConfig": 5}]}]})";
  eng::Resources::setRoot(dir.path());
  // Loaded after the root has moved, so this copy and the one the scene reads are looked up under
  // the same conditions.
  const GameConfig expected = GameConfig::Load("config/game_config.json");
  EXPECT_FALSE(eng::SceneLoader::loadInto(*engine, "Bad"));
  ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Start"));
  eng::Resources::setRoot(oldRoot);
  ASSERT_NE(UserLoginObj::instance(), nullptr);
  EXPECT_TRUE(UserLoginObj::instance()->isLoginAfterGameInit);
  EXPECT_EQ(UserLoginObj::instance()->gameConfig.productId, expected.productId);
  EXPECT_EQ(UserLoginObj::instance()->gameConfig.GameName, expected.GameName);
}

}  // namespace
