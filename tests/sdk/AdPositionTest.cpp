// Ad positions: the commands each kind sends, the callbacks turned into the game's ad events on a
// later frame (once each), shows refused by each filter, and the daily count across a midnight of
// the game clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "framework/core/SDateManager.h"
#include "sdk/ad/AdFilterCount.h"
#include "sdk/ad/AdFilterFirstNoShow.h"
#include "sdk/ad/AdFilterTime.h"
#include "sdk/ad/AdFilterVip.h"
#include "sdk/ad/BannerAd.h"
#include "sdk/ad/FullAd.h"
#include "sdk/ad/NativeAd.h"
#include "sdk/ad/OpenAd.h"
#include "sdk/ad/RewardAd.h"
#include "sdk/bridge/AdEvent.h"
#include "sdk/bridge/Mgr.h"
#include "tests/sdk/RecordingBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

using ojson = nlohmann::ordered_json;

// One ad event as the game receives it. The defaulted comparison lets whole sequences be compared,
// order included.
struct Heard {
  int position;
  AdType type;
  bool operator==(const Heard&) const = default;
};

// Positions made in a test register with the bridge in place at that moment. Tests that install a
// recording bridge deliver callbacks by hand; the others rely on the simulation, which answers
// shows itself.
class AdPositionTest : public pgtest::EngineTest {
 protected:
  // Listeners made here all append to the same list, so the order across several positions is
  // visible too.
  AdAction recorder() {
    return AdAction([this](int p, AdType t) { heard.push_back({p, t}); });
  }
  // Every call with this key, in order.
  static std::vector<BridgeCall> callsOf(const RecordingBridge& b, const std::string& key) {
    std::vector<BridgeCall> out;
    for (const auto& c : b.calls)
      if (c.key == key) out.push_back(c);
    return out;
  }
  std::vector<Heard> heard;
};

TEST_F(AdPositionTest, RewardUnderTheSimulationReachesTheGameOnceOnLaterFrames) {
  RewardAd ad("daily_gift", 3);
  ad.AddAdListener(recorder());
  int rewards = 0, fails = 0;
  ad.PreShow();
  ASSERT_TRUE(ad.IsCanShow());
  // The simulation reports back within this call, but the position only queues the events for the
  // main thread; the checks right below hold for that reason.
  ad.ShowRewardAd([&] { ++rewards; }, [&] { ++fails; });
  EXPECT_TRUE(heard.empty()) << "nothing reaches the game inside the show call";
  EXPECT_EQ(rewards, 0);

  frames(3);
  EXPECT_EQ(heard, (std::vector<Heard>{{3, AdType::AdShow}, {3, AdType::AdReward}, {3, AdType::AdClose}}));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(fails, 0);
  EXPECT_EQ(ad.dailyCount(), 1);
  EXPECT_EQ(eng::Prefs::GetInt("Daily_Count_daily_gift"), 1);
  EXPECT_EQ(RewardAd::GetRewardAdTimes(), 1);
  // The close ends the show, and from then on reports for this id are ignored. The repeated show
  // below depends on it.
  EXPECT_FALSE(ad.canCallBack());

  // A late reward report of the finished show reaches nobody.
  Mgr::GetBridge().Is("ad_showAd", 3, "");  // fires show and closed for id 3 again
  frames(2);
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(ad.dailyCount(), 1);
}

TEST_F(AdPositionTest, CallbacksReachOnlyTheirPositionWhateverTheLetterCase) {
  RecordingBridge* bridge = installRecordingBridge();
  FullAd one("one", 1), two("two", 2);
  one.AddAdListener(recorder());
  two.AddAdListener(recorder());
  int closedOne = 0, closedTwo = 0;
  ASSERT_TRUE(one.CheckShow([&] { ++closedOne; }));
  ASSERT_TRUE(two.CheckShow([&] { ++closedTwo; }));
  // Each position has its own listener on the bridge.
  ASSERT_EQ(bridge->onActions.size(), 2u);
  // Both reports go to both listeners, so a position has to compare the id itself; the altered
  // letter case must not hide the event.
  for (const auto& l : bridge->onActions) {
    l("AD_ONADSHOW", 2, "");
    l("ad_onadclosed", 2, "");
  }
  frames(1);
  EXPECT_EQ(heard, (std::vector<Heard>{{2, AdType::AdShow}, {2, AdType::AdClose}}));
  EXPECT_EQ(closedOne, 0);
  EXPECT_EQ(closedTwo, 1);
  EXPECT_EQ(one.dailyCount(), 0);
  EXPECT_EQ(two.dailyCount(), 1);
}

TEST_F(AdPositionTest, APositionGoneBeforeItsCallbackStepRunsIsLeftAlone) {
  auto ad = std::make_unique<RewardAd>("gone", 5);
  ad->ShowRewardAd([] { FAIL() << "the reward of a destroyed position ran"; }, nullptr);
  // Proves that a step is really waiting before the position is destroyed; otherwise the test
  // would pass without trying anything.
  EXPECT_GT(eng::MainThreadQueue::pending(), 0u);
  // The queued step outlives the position, so it has to notice the destruction instead of using
  // the object or running its reward action.
  ad.reset();
  frames(2);
}

// The filter is built through a function because some cases plant stored state first, and that has
// to happen after the round has cleared Prefs.
struct RefusalCase {
  const char* name;
  std::function<std::shared_ptr<IAdFilter>()> make;
};

TEST_F(AdPositionTest, AShowRefusedByEachFilterSendsNothingAndRunsNoCloseAction) {
  const RefusalCase cases[] = {
      {"count", [] {
         // Zero checks since the last show, below the limit of 2, so the next check is refused.
         eng::Prefs::SetInt("AdFilter_Count__inter", 0);  // shown just now
         return std::make_shared<AdFilterCount>("inter", "", 2, false);
       }},
      {"first checks", [] { return std::make_shared<AdFilterFirstNoShow>("inter", "", 1, false); }},
      {"time", [] {
         // A show one second ago, in milliseconds, well inside the 30 second interval.
         eng::Prefs::SetString("AdFilter_Time__inter", std::to_string(AdFilterTime::GetLocalTime() - 1000));
         return std::make_shared<AdFilterTime>("inter", "", 30, false);
       }},
      {"vip", [] { return std::make_shared<AdFilterVip>([] { return true; }); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes before make(), which writes the state the case needs; the other way round the refusal
    // would be wiped out.
    eng::Prefs::DeleteAll();
    RecordingBridge* bridge = installRecordingBridge();
    // Created after the bridge is installed, since the position's listener is expected on this
    // round's bridge below.
    FullAd ad("inter", 9);
    ad.AddAdFilter({c.make()});
    heard.clear();
    ad.AddAdListener(recorder());
    int closed = 0;
    EXPECT_FALSE(ad.CheckShow([&] { ++closed; }));
    EXPECT_FALSE(ad.canCallBack());
    EXPECT_TRUE(callsOf(*bridge, "ad_showOrLoadAd").empty());
    // Delivers a close although nothing was shown: a refused show must not leave its close action
    // waiting for such a report.
    bridge->onActions.at(0)("ad_onAdClosed", 9, "");
    frames(1);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(heard.empty());
  }
}

TEST_F(AdPositionTest, OtherKindsRefusedByTheirFiltersSendNothing) {
  RecordingBridge* bridge = installRecordingBridge();
  auto vip = std::make_shared<AdFilterVip>([] { return true; });
  BannerAd banner("banner", 1, true);
  banner.AddAdFilter({vip});
  NativeAd native("native", 2);
  native.AddAdFilter({vip});
  OpenAd open("open", 3);
  open.AddAdFilter({vip});
  RewardAd reward("reward", 4);
  reward.AddAdFilter({vip});
  banner.SetVisible(true);
  native.SetVisible(true);
  EXPECT_FALSE(banner.PreShow());
  EXPECT_FALSE(native.PreShow());
  EXPECT_FALSE(open.PreShow());
  EXPECT_FALSE(open.CheckShow([] {}));
  EXPECT_FALSE(reward.IsCanShow());
  EXPECT_FALSE(banner.HasVisible());
  EXPECT_FALSE(native.HasVisible());
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(bridge->calls.empty()) << bridge->calls.size() << " calls, first " << bridge->calls.front();
}

TEST_F(AdPositionTest, BannerIsLoadedWithItsLayoutOnceAndThenOnlyToggled) {
  RecordingBridge* bridge = installRecordingBridge();
  BannerAd banner("bottom", 4, false);
  // The order is left, top, right, bottom, as the JSON below shows: left 1, top 2, right 3, bottom
  // 4.
  banner.setMargin(1, 2, 3, 4);
  AdEvent ev;
  ev.Put2("shop");
  banner.SetVisible(true, &ev);
  banner.SetVisible(true);  // already visible: logged only
  banner.SetVisible(false);
  banner.SetVisible(true);
  const auto loads = callsOf(*bridge, "ad_load2ShowBanner");
  // Four visibility changes but one load: later ones reuse the loaded banner and send just the
  // visible flag.
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(ojson::parse(loads[0].strValue).dump(),
            R"({"isTop":false,"marginLeft":1,"marginRight":3,"marginTop":2,"marginBottom":4,)"
            R"("event":{"ext_key2":"shop","ext_key1":"bottom"}})");
  const auto visible = callsOf(*bridge, "ad_bannerVisible");
  // Three, because asking for a banner that is already visible sends nothing; the first one goes
  // along with the load.
  ASSERT_EQ(visible.size(), 3u);
  EXPECT_EQ((std::vector<bool>{visible[0].boolValue, visible[1].boolValue, visible[2].boolValue}),
            (std::vector<bool>{true, false, true}));
  // The banner's name is added as ext_key1 to what is sent, not to the event passed in, so the
  // caller can use that event again.
  EXPECT_FALSE(ev.Has("ext_key1")) << "the caller's event stays as it was";
}

TEST_F(AdPositionTest, NativeFrameIsSentOnlyWhenItChanges) {
  RecordingBridge* bridge = installRecordingBridge();
  NativeAd native("feed", 6);
  native.updateXyWh(1, 2, 3, 4);
  native.updateXyWh(1, 2, 3, 4);
  // Loads and makes visible in one step; the frame is not sent again, as it has not changed since.
  native.Load2Show();
  const auto frames = callsOf(*bridge, "ad_nativeUpdateXyWh");
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(ojson::parse(frames[0].strValue).dump(), R"({"x":1,"y":2,"w":3,"h":4})");
  EXPECT_EQ(callsOf(*bridge, "ad_load2ShowNative").size(), 1u);
  EXPECT_EQ(callsOf(*bridge, "ad_nativeVisible").size(), 1u);
  EXPECT_TRUE(native.HasVisible());
}

TEST_F(AdPositionTest, RewardPageIsReportedShownThenClickedOnce) {
  RecordingBridge* bridge = installRecordingBridge();
  RewardAd ad("chest", 8);
  ad.PreShow();
  ad.ShowRewardAd(nullptr, nullptr);
  ad.ShowRewardAd(nullptr, nullptr);
  std::vector<std::string> keys;
  for (const auto& c : bridge->calls) keys.push_back(c.key);
  // PreShow sends the page report and the load. Both shows go out, but the click is reported for
  // the first one only. Null actions are accepted throughout.
  EXPECT_EQ(keys, (std::vector<std::string>{"ad_adPageShow", "ad_loadRewardAd", "ad_adPageClick", "ad_showRewardAd",
                                            "ad_showRewardAd"}));
  EXPECT_EQ(ojson::parse(bridge->calls[0].strValue).dump(), R"({"ext_key1":"chest"})");
}

TEST_F(AdPositionTest, AFailedShowRunsTheFailActionOnceAndNoReward) {
  RecordingBridge* bridge = installRecordingBridge();
  RewardAd ad("chest", 8);
  int rewards = 0, fails = 0;
  ad.Load2ShowRewardAd([&] { ++rewards; }, [&] { ++fails; });
  // The listener is called by hand, so all three reports arrive before a single frame has run.
  auto& l = bridge->onActions.at(0);
  l("ad_onAdFailed", 8, "");
  l("ad_onAdFailed", 8, "");
  l("ad_onAdRewardVerify", 8, "");
  frames(1);
  // The first failure ends the show, so neither the second failure nor the late reward finds
  // anything left to run.
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdPositionTest, OpenAdShowsOnlyAfterAnAllowedLoadAndRunsItsCloseActionOnce) {
  OpenAd ad("splash", 11);
  int closed = 0;
  // CheckShow does not load by itself; it refuses until PreShow has been allowed, and drops the
  // close action given to it, as the later count of 1 shows.
  EXPECT_FALSE(ad.CheckShow([&] { ++closed; })) << "not loaded yet";
  ASSERT_TRUE(ad.PreShow());
  EXPECT_TRUE(ad.CheckShow([&] { ++closed; }));
  frames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ad.dailyCount(), 1);
  // The close action belongs to one show: this show has none, and the earlier one does not run a
  // second time.
  EXPECT_TRUE(ad.CheckShow(nullptr)) << "the load stays good for later shows";
  frames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ad.dailyCount(), 2);
}

TEST_F(AdPositionTest, DailyCountsFollowTheGameClockAcrossMidnight) {
  SDateManager& clock = SDateManager::instance();
  clock.CheckInit();
  const std::int64_t t0 = static_cast<std::int64_t>(eng::DeviceClock::nowUtc());
  // Gives the clock a day to start from, so the later times can be recognised as the same day or a
  // new one.
  clock.OnTimeResponse(t0);  // the first known time starts a day
  const std::int64_t midnight = SDateManager::GetNextNewDayWithLocalTime(t0);

  auto daily = std::make_shared<AdFilterCount>("inter", "", 1, true);
  // A limit of 0 refuses nothing but still counts the checks it is asked, which makes it a probe
  // for how far a check got.
  auto lasting = std::make_shared<AdFilterFirstNoShow>("inter", "", 0, false);
  FullAd ad("inter", 2);
  ad.AddAdFilter({daily, lasting});
  // With a limit of 1: nothing stored, allowed, and the show stores 0; then 0 is below 1, refused,
  // and 1 is stored; then 1 reaches the limit and is allowed. That makes two shows.
  for (int i = 0; i < 3; ++i) {  // allowed, refused by the count, allowed
    ad.CheckShow(nullptr);
    // Lets the queued show report run, because the show is counted there and not in CheckShow; the
    // next check relies on it.
    frames(1);
  }
  EXPECT_EQ(ad.dailyCount(), 2);
  EXPECT_EQ(eng::Prefs::GetInt("Daily_Count_inter"), 2);
  {
    // The id differs but the name is the same: the stored daily count goes by name.
    FullAd again("inter", 7);  // a new position reads today's count
    EXPECT_EQ(again.dailyCount(), 2);
  }

  // One second on either side of midnight: the first must leave the count alone, the second must
  // reset it.
  clock.OnTimeResponse(midnight - 1);
  EXPECT_EQ(ad.dailyCount(), 2);
  clock.OnTimeResponse(midnight + 1);
  EXPECT_EQ(ad.dailyCount(), 0);
  EXPECT_EQ(eng::Prefs::GetInt("Daily_Count_inter", 99), 0);
  EXPECT_EQ(eng::Prefs::GetInt("AdFilter_Count__inter"), -1) << "reset daily: never shown again";
  // Not reset daily; the check the count filter refused never reached it.
  EXPECT_EQ(eng::Prefs::GetInt("AdFilter_First__inter"), 2);

  ad.CheckShow(nullptr);
  // After the reset a show counts from 1 again, with the same position still in use.
  frames(2);
  EXPECT_EQ(ad.dailyCount(), 1);
}

TEST_F(AdPositionTest, ACountLeftFromBeforeMidnightStartsTheNewDayWhenThePositionIsMadeLater) {
  SDateManager& clock = SDateManager::instance();
  clock.CheckInit();
  const std::int64_t t0 = static_cast<std::int64_t>(eng::DeviceClock::nowUtc());
  clock.OnTimeResponse(t0);
  const std::int64_t midnight = SDateManager::GetNextNewDayWithLocalTime(t0);
  {
    FullAd ad("inter", 2);
    ad.AddAdFilter({std::make_shared<AdFilterCount>("inter", "", 5, true)});
    ad.CheckShow(nullptr);
    frames(1);
    // The show stored 0 and this refused check raises it to 1, still below 5. Unless the filter
    // starts a new day, the first check after midnight would be refused as well.
    ad.CheckShow(nullptr);  // refused by the count
    ASSERT_EQ(ad.dailyCount(), 1);
  }
  // The app is closed over midnight; on the next start the clock's day change comes before any
  // position exists.
  clock.OnTimeResponse(midnight + 3600);
  {
    // No position was there to hear the day change, so the new one has to find out by itself that
    // the stored count belongs to an earlier day.
    FullAd later("inter", 2);
    EXPECT_EQ(later.dailyCount(), 0);
    EXPECT_EQ(eng::Prefs::GetInt("Daily_Count_inter", 99), 0);
    later.AddAdFilter({std::make_shared<AdFilterCount>("inter", "", 5, true)});
    EXPECT_TRUE(later.CheckShow(nullptr)) << "the daily filter starts the new day too";
    frames(1);
    EXPECT_EQ(later.dailyCount(), 1);
  }
  // The reset must happen once per day and not whenever a position is created, or this show would
  // be forgotten.
  FullAd sameDay("inter", 2);  // made again the same day: keeps the day's count
  EXPECT_EQ(sameDay.dailyCount(), 1);
}

}  // namespace
