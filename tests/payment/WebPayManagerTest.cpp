/*
 * Checks how the payment manager fetches, caches and announces its configuration, using a local
 * back-end whose rows and failures the tests set. A request carries the cached version; the reply
 * either brings newer rows, which are cached and built into goods, or leaves the cache alone. The
 * outcome lands in Util's static fields, which outlive a single request, so tests that ask
 * repeatedly reset them in between. The last test leaves the manager out and reopens a payment
 * store on one file to see which seeded rows are brought up to date.
 */
#include <gtest/gtest.h>

#include <string>

#include "account/NetLoadingDialog.h"
#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "framework/core/SPlayer.h"
#include "framework/ui/SDialogManager.h"
#include "framework/util/Util.h"
#include "framework/shell/UserLoginObj.h"
#include "game/GameComponents.h"
#include "payment/WebPayManager.h"
#include "tests/backend/BackendFixture.h"
#include "tools/backend/PaymentStore.h"

namespace {

class WebPayManagerTest : public backendtest::BackendTest {
 protected:
  WebPayManager& manager() { return *WebPayManager::instance(); }
  // Waits for the flag set once shop rows are in place. The flag stays set, so a test that asks a
  // second time must clear it first or this returns at once.
  bool applied() {
    return pumpUntil([] { return Util::ShopConfigInit; }, 10);
  }
  // A loading dialog that was not opened counts as closed.
  bool loadingOpen() {
    auto d = SDialogManager::instance().GetDialog<NetLoadingDialog>();
    return d && d->isOpen();
  }
};

TEST_F(WebPayManagerTest, EndpointsAndEnvelope) {
  const std::string h = server.url();
  EXPECT_EQ(manager()._urls[PayNetType::RewardList], h + "/hpay/reward/list");
  EXPECT_EQ(manager()._urls[PayNetType::Claim], h + "/hpay/reward/claim");
  EXPECT_EQ(manager()._urls[PayNetType::List_History], h + "/hpay/reward/list_history");
  EXPECT_EQ(manager()._urls[PayNetType::Get], h + "/hpay/app/config/get");
  EXPECT_EQ(manager()._urls[PayNetType::Set], h + "/hpay/app/config/set");
  // Parsed back instead of compared as text, so the checks do not depend on the order of the keys.
  const auto body = nlohmann::json::parse(manager().RequestDataToJson(GetCustomizeConfig{"Shop", -1}).strData);
  EXPECT_EQ(body["requestData"]["configKey"], "Shop");
  EXPECT_EQ(body["requestData"]["configVersion"], -1);
  EXPECT_EQ(body["requestData"]["basic"]["product_id"], 1201);
  // With nobody logged in, user_id goes out as JSON null, not as 0 or an empty string.
  EXPECT_TRUE(body["requestData"]["user_id"].is_null());
  // A separate key from requestData, which holds the actual request.
  EXPECT_EQ(body["request_data"], "");
  EXPECT_EQ(body["timestamp"], 0);
}

TEST_F(WebPayManagerTest, ShopConfigurationIsCachedBuiltAndAnnounced) {
  bool ready = false;
  // Registered before the request, since the announcement is made while applied() is waiting.
  SPlayer::listener().OnGetShopConfigFinish(this, [&] { ready = true; });
  SDialogManager::instance().OpenDialog<NetLoadingDialog>();  // the start-up opens it first
  eng::LogCapture log;
  manager().GetShopConfigData();
  ASSERT_TRUE(applied());
  EXPECT_TRUE(ready);
  EXPECT_TRUE(log.contains("\"configVersion\":-1"));  // nothing cached yet
  EXPECT_TRUE(log.contains("WebPayManager->OK:" + server.url() + "/hpay/app/config/get"));
  EXPECT_EQ(Util::GetLocalShopConfigVersion(), 2);
  EXPECT_EQ(Util::GetLocalShopConfig(), backend::PaymentStore::DefaultShopRows());
  // The loading dialog's state is looked at one frame after the configuration was applied.
  frames(1);
  EXPECT_FALSE(loadingOpen());

  const auto& goods = manager().goodItems();
  // Fatal, because the list is indexed below.
  ASSERT_EQ(goods.size(), 9u);
  EXPECT_EQ(goods[0].id, 0);
  EXPECT_EQ(goods[0].rewardCount, 3000);
  EXPECT_DOUBLE_EQ(goods[0].price, 5);
  EXPECT_EQ(goods[0].iconUrl, "ima/diamond");
  EXPECT_EQ(goods[0].currency, "USD");
  EXPECT_EQ(manager().GetGoodsItem(3)->rewardCount, 31000);
  EXPECT_EQ(manager().GetGoodsItem(99), nullptr);
  // Type and count must both match: 15 exists under type 2, as item 5, but not under type 1.
  EXPECT_EQ(manager().GetGoodsItemByTypeAndRewardCount(2, 15)->id, 5);
  EXPECT_EQ(manager().GetGoodsItemByTypeAndRewardCount(1, 15), nullptr);
  EXPECT_EQ(Util::GetShopItemData().size(), 9u);

  // Asked again with the cached version: the back-end says "unchanged" and the cache stays.
  Util::ShopConfigInit = false;
  // Drops the first request's text, so the version found below can only come from the second one.
  log.clear();
  manager().GetShopConfigData();
  ASSERT_TRUE(applied());
  EXPECT_TRUE(log.contains("\"configVersion\":2"));
  EXPECT_TRUE(log.contains("\"configVersion\":-1,\"configVal\":\"\"") || log.contains("\"configVal\":\"\""));
  EXPECT_EQ(Util::GetLocalShopConfigVersion(), 2);
  EXPECT_EQ(Util::ShopItemCfg->size(), 9u);
}

TEST_F(WebPayManagerTest, NewerConfigurationReplacesTheCache) {
  const std::string rows = R"([{"ProductId":0,"ProductTitle":"Only","IapProductId":"x","Price":0.99,"propCount":120,"ItemImageName":"../up","itemType":1}])";
  // The server's version 7 is ahead of the cached version 1, so the reply carries rows.
  server.payments().setConfig("Shop", 7, rows);
  Util::CacheShopConfig(1, "[]");
  manager().GetShopConfigData();
  ASSERT_TRUE(applied());
  EXPECT_EQ(Util::GetLocalShopConfigVersion(), 7);
  EXPECT_EQ(Util::GetLocalShopConfig(), rows);
  ASSERT_EQ(manager().goodItems().size(), 1u);
  EXPECT_DOUBLE_EQ(manager().goodItems()[0].price, 0.99);
  // A plain name such as the default row's ends up as "ima/diamond"; this one leaves the url
  // empty, while the row itself is still kept.
  EXPECT_EQ(manager().goodItems()[0].iconUrl, "");  // an icon name that climbs out is refused
}

TEST_F(WebPayManagerTest, FailedConfigurationChangesNothingButClosesTheDialog) {
  // Pointers to members pick one failure per round. Both switches are cleared first, so the second
  // round tests the malformed reply without the 500 of the first.
  for (auto fail : {&backend::BackendSwitches::http500, &backend::BackendSwitches::malformed}) {
    server.switches.http500 = false;
    server.switches.malformed = false;
    (server.switches.*fail) = true;
    SDialogManager::instance().OpenDialog<NetLoadingDialog>();
    frames(1);
    // Makes sure the dialog is open beforehand; otherwise the wait for its closing would succeed
    // without any request.
    ASSERT_TRUE(loadingOpen());
    manager().GetShopConfigData();
    ASSERT_TRUE(pumpUntil([&] { return !loadingOpen(); }, 10));
    EXPECT_FALSE(Util::ShopConfigInit);
    // Still the value for "nothing cached", so a failed reply leaves no version behind that would
    // suppress a later download.
    EXPECT_EQ(Util::GetLocalShopConfigVersion(), -1);
  }
}

TEST_F(WebPayManagerTest, GuideSwitchesAndTheirSettings) {
  struct Case {
    const char* level;
    const char* duration;
    bool levelOpen, durationOpen;
  };
  // Only the exact text "true" opens a guide: "True" leaves it shut. Between them the two cases
  // try each guide both open and closed.
  for (const Case c : {Case{"true", "True", true, false}, Case{"false", "true", false, true}}) {
    // The guide data is static; without the reset, the second case could see the first one's level
    // data.
    Util::ResetShopConfig();
    server.payments().setConfig("LevelGuideOpen", 1, c.level);
    server.payments().setConfig("GameDurationOpen", 1, c.duration);
    server.payments().setConfig("LevelGuideData", 1, R"({"IntervalLevel":1,"num":3,"FirstLevelOpen":1,"JumpToClose":0})");
    server.payments().setConfig("GameDurationData", 1, R"({"IntervalDuration":20,"num":2,"JumpToClose":0})");
    int durationReady = 0;
    const int id = WebPayManager::gameDurationGuideReady().add([&] { ++durationReady; });
    manager().GetGuideOpenData(WebPayManager::GuideConfigKey::LevelGuideOpen);
    manager().GetGuideOpenData(WebPayManager::GuideConfigKey::GameDurationOpen);
    // An idle HTTP client is not proof enough: an open switch also has to have its settings in
    // place, so the wait asks for both. For a closed switch there are no settings to wait for.
    ASSERT_TRUE(pumpUntil([&] {
      return eng::HttpClient::active() == 0 && (!c.levelOpen || Util::LevelGuideConfigData) &&
             (!c.durationOpen || Util::GameDurationGuideConfigData);
    }, 10));
    frames(3);
    // The callback refers to this round's local counter and has to be gone before the counter is.
    WebPayManager::gameDurationGuideReady().remove(id);
    EXPECT_EQ(Util::LevelGuideOpen, c.levelOpen) << c.level;
    EXPECT_EQ(Util::GameDurationOpen, c.durationOpen) << c.duration;
    EXPECT_EQ(Util::LevelGuideConfigData.has_value(), c.levelOpen);
    if (c.levelOpen) {
      EXPECT_EQ(Util::LevelGuideConfigData->num, 3);
    }
    // Announced once for an open duration guide and not at all for a closed one; the level guide
    // does not raise it.
    EXPECT_EQ(durationReady, c.durationOpen ? 1 : 0);
    if (c.durationOpen) {
      EXPECT_EQ(Util::GameDurationGuideConfigData->IntervalDuration, 20);
    }
  }
}

TEST_F(WebPayManagerTest, StartUpCreatesTheManagersAndSendsTheRequests) {
  // The component types are registered before CheckInit creates the managers.
  registerGameComponents();
  SPlayer::instance()->CheckInit();
  EXPECT_NE(engine->find("WebPayManager"), nullptr);
  EXPECT_NE(engine->find("SGameDataManager"), nullptr);
  // Raising this event is all the test does to start the request, which shows that the managers
  // subscribed to it during start-up.
  UserLoginObj::configCheckStarted.raise();
  ASSERT_TRUE(applied());
  EXPECT_EQ(Util::GetShopItemData().size(), 9u);
}

TEST(PaymentStoreShop, ABackEndSeededBeforeTheOffersSellsThemUnderANewVersion) {
  pgtest::TempDir dir;
  const auto file = dir.path() / "payments.db";
  // The rows such a back-end seeded: all but the offers (item types 3 and 4), at version 1.
  auto old = nlohmann::ordered_json::array();
  // Ordered JSON keeps the keys in their written order through parse and dump, so the stored text
  // differs from the default rows only by the two rows left out: 9 - 2 = 7.
  for (const auto& row : nlohmann::ordered_json::parse(backend::PaymentStore::DefaultShopRows()))
    if (row["itemType"] != 3 && row["itemType"] != 4) old.push_back(row);
  ASSERT_EQ(old.size(), 7u);
  std::string error;
  {
    backend::PaymentStore store;
    ASSERT_TRUE(store.open(file, error)) << error;
    EXPECT_EQ(store.config("Shop")->version, 2) << "a fresh one";
    // Overwrites the fresh seed with the old rows; leaving the scope closes the store, and the
    // next open finds them in the file.
    ASSERT_TRUE(store.setConfig("Shop", 1, old.dump()));
  }
  {
    backend::PaymentStore store;
    ASSERT_TRUE(store.open(file, error)) << error;
    // Opening recognised the old rows, replaced them and raised the version to 2, so a game
    // holding version 1 will download them.
    EXPECT_EQ(store.config("Shop")->version, 2);
    EXPECT_EQ(store.config("Shop")->value, backend::PaymentStore::DefaultShopRows());
    EXPECT_EQ(store.goodsName(7), "The Old Man") << "what its orders and their mail say";
    // Rows of its own are left as they are.
    ASSERT_TRUE(store.setConfig("Shop", 1, "[]"));
  }
  backend::PaymentStore store;
  ASSERT_TRUE(store.open(file, error)) << error;
  EXPECT_EQ(store.config("Shop")->value, "[]");
  EXPECT_EQ(store.goodsName(7), "items") << "no row names it any more";
}

}  // namespace
