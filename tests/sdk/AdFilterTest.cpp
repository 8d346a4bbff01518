// The ad filters: their stored state, limits from A/B values, the daily reset, and the order in
// which a position asks them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "sdk/ad/AdFilterCount.h"
#include "sdk/ad/AdFilterFirstNoShow.h"
#include "sdk/ad/AdFilterTime.h"
#include "sdk/ad/AdFilterVip.h"
#include "sdk/ad/FullAd.h"
#include "sdk/bridge/FixedAndroidProxy.h"
#include "sdk/bridge/SdkTest.h"
#include "tests/sdk/RecordingBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

// The filters keep their state in Prefs under a key made of the filter kind and its name, such as
// "AdFilter_Count__full", so the tests read and plant that state directly.
class AdFilterTest : public pgtest::EngineTest {
 protected:
  // The bridge is installed after the engine is up and before a test builds its positions and
  // filters.
  void SetUp() override {
    EngineTest::SetUp();
    installRecordingBridge();  // the filters talk to no SDK; A/B lookups answer 7 unless a test says
  }
  // Runs `checks` checks and returns their answers.
  static std::vector<bool> check(IAdFilter& f, AdPosition& ad, int checks) {
    std::vector<bool> out;
    for (int i = 0; i < checks; ++i) out.push_back(f.Filter(ad));
    return out;
  }
};

TEST_F(AdFilterTest, CountRefusesTheNextChecksAfterEachShow) {
  FullAd ad("full", 1);
  AdFilterCount f("full", "", 2, false);
  EXPECT_EQ(f.GetRecordKey(), "AdFilter_Count__full");
  EXPECT_EQ(check(f, ad, 2), (std::vector<bool>{true, true})) << "never shown";
  EXPECT_FALSE(eng::Prefs::HasKey("AdFilter_Count__full"));
  // A show stores 0. With a limit of 2, the next check finds 0, refuses and stores 1; the one
  // after finds 1, refuses and stores 2. From then on the limit is reached, checks pass and the
  // count stays at 2.
  f.OnShow(ad);
  EXPECT_FALSE(f.Filter(ad));
  EXPECT_EQ(eng::Prefs::GetInt("AdFilter_Count__full"), 1);
  EXPECT_FALSE(f.Filter(ad));
  EXPECT_EQ(eng::Prefs::GetInt("AdFilter_Count__full"), 2);
  EXPECT_EQ(check(f, ad, 2), (std::vector<bool>{true, true}));
  EXPECT_EQ(eng::Prefs::GetInt("AdFilter_Count__full"), 2);

  // A second filter of the same name shares the stored count.
  AdFilterCount twin("full", "", 1, false);
  // Sets the shared count back to 0, which f then reads as a show of its own and refuses under its
  // limit of 2.
  twin.OnShow(ad);
  EXPECT_FALSE(f.Filter(ad));
}

TEST_F(AdFilterTest, FirstChecksAreRefusedAndEveryCheckCounts) {
  FullAd ad("full", 1);
  AdFilterFirstNoShow f("full", "", 3, false);
  // With a limit of 3, checks one to three are refused and the rest pass. The count goes on past
  // the limit, so five checks leave 5.
  EXPECT_EQ(check(f, ad, 5), (std::vector<bool>{false, false, false, true, true}));
  EXPECT_EQ(eng::Prefs::GetInt("AdFilter_First__full"), 5);
}

TEST_F(AdFilterTest, TimeKeepsTheIntervalInEitherDirection) {
  FullAd ad("full", 1);
  AdFilterTime f("full", "", 30, false);
  EXPECT_TRUE(f.Filter(ad)) << "nothing stored: never shown";
  f.OnShow(ad);
  // The time is stored as text in milliseconds, while the filter's interval is given in seconds.
  const std::int64_t shown = AdFilterTime::GetLocalTime();
  EXPECT_EQ(eng::Prefs::GetString("AdFilter_Time__full"), std::to_string(shown));
  eng::DeviceClock::advance(29.999);
  EXPECT_FALSE(f.Filter(ad));
  // Completes exactly 30 seconds; the interval's end already counts as allowed.
  eng::DeviceClock::advance(0.001);
  EXPECT_TRUE(f.Filter(ad));
  // The clock set back: a show "in the future" counts by its distance.
  eng::DeviceClock::set(static_cast<double>(shown) / 1000.0 - 10);
  EXPECT_FALSE(f.Filter(ad));
  eng::DeviceClock::set(static_cast<double>(shown) / 1000.0 - 31);
  EXPECT_TRUE(f.Filter(ad));
}

TEST_F(AdFilterTest, ACorruptStoredTimeIsLoggedAndCountsAsNeverShown) {
  FullAd ad("full", 1);
  AdFilterTime f("full", "", 30, false);
  // Begins with digits on purpose: the whole text has to be a number, so it must not be read as
  // 12.
  eng::Prefs::SetString("AdFilter_Time__full", "12ab");
  eng::LogCapture log;
  EXPECT_TRUE(f.Filter(ad));
  EXPECT_TRUE(log.contains("stored time is not a number"));
}

TEST_F(AdFilterTest, LimitsOfZeroAllowEveryCheck) {
  FullAd ad("full", 1);
  AdFilterCount count("full", "", 0, false);
  AdFilterTime time("full", "", 0, false);
  AdFilterFirstNoShow first("full", "", 0, false);
  // Both stored values say "shown just now", so it is the limit of zero alone that lets these
  // checks pass.
  eng::Prefs::SetInt("AdFilter_Count__full", 0);
  eng::Prefs::SetString("AdFilter_Time__full", std::to_string(AdFilterTime::GetLocalTime()));
  for (IAdFilter* f : std::initializer_list<IAdFilter*>{&count, &time, &first}) EXPECT_TRUE(f->Filter(ad));
  EXPECT_EQ(eng::Prefs::GetInt("AdFilter_Count__full"), 0) << "left unchanged";
  EXPECT_EQ(eng::Prefs::GetInt("AdFilter_First__full"), 1) << "still counted";
}

TEST_F(AdFilterTest, AnABValueReplacesTheLimitAndNoValueKeepsIt) {
  Mgr::SetBridgeForTests(nullptr);  // the simulation, with an A/B table of our own
  // Two names with values; "missing_ab" is left out so that its filter has to fall back on the
  // limit it was built with.
  FixedAndroidProxy::SetTestJson(nlohmann::ordered_json::parse(R"({"first_ab":1,"count_ab":0})"));
  FullAd ad("full", 1);
  AdFilterFirstNoShow first("full", "first_ab", 4, false);
  // The A/B value 1 replaces the 4, so a single check is refused.
  EXPECT_EQ(check(first, ad, 2), (std::vector<bool>{false, true}));
  AdFilterCount count("full", "missing_ab", 3, false);
  // Called directly, so the limit can be read without a check that would touch the stored count.
  count.UpdateAbContent();
  EXPECT_EQ(count.intervalCount(), 3);
  AdFilterCount zero("full", "count_ab", 3, false);
  // Both count filters share one key. The stored 0 would refuse under a limit of 3, so the pass
  // below comes from the A/B value 0.
  count.OnShow(ad);
  EXPECT_TRUE(zero.Filter(ad)) << "the A/B limit 0 allows every check";
}

TEST_F(AdFilterTest, DailyResetOnlyWhereAskedFor) {
  FullAd ad("full", 1);
  AdFilterCount countDaily("d", "", 2, true), countKept("k", "", 2, false);
  AdFilterFirstNoShow firstDaily("d", "", 2, true);
  AdFilterTime timeDaily("d", "", 60, true), timeKept("k", "", 60, false);
  // Puts these four filters in their refusing state, so a check that passes after Reset shows that
  // the reset took effect.
  for (IAdFilter* f : std::initializer_list<IAdFilter*>{&countDaily, &countKept, &timeDaily, &timeKept}) f->OnShow(ad);
  firstDaily.Filter(ad);
  for (IAdFilter* f : std::initializer_list<IAdFilter*>{&countDaily, &countKept, &firstDaily, &timeDaily, &timeKept})
    f->Reset();
  EXPECT_EQ(eng::Prefs::GetInt("AdFilter_Count__d"), -1);
  EXPECT_EQ(eng::Prefs::GetInt("AdFilter_Count__k"), 0);
  // The default of 9 tells a stored 0 from an absent key.
  EXPECT_EQ(eng::Prefs::GetInt("AdFilter_First__d", 9), 0);
  EXPECT_EQ(eng::Prefs::GetString("AdFilter_Time__d"), "0");
  EXPECT_NE(eng::Prefs::GetString("AdFilter_Time__k"), "0");
  EXPECT_TRUE(countDaily.Filter(ad));
  EXPECT_FALSE(countKept.Filter(ad));
  EXPECT_TRUE(timeDaily.Filter(ad));
  EXPECT_FALSE(timeKept.Filter(ad));
}

TEST_F(AdFilterTest, APositionStopsAtTheFirstRefusal) {
  bool vip = true;
  FullAd ad("full", 1);
  // Order matters: filters are asked in the order they were added, and the VIP filter stands
  // first.
  ad.AddAdFilter({std::make_shared<AdFilterVip>([&] { return vip; }),
                  std::make_shared<AdFilterFirstNoShow>("full", "", 1, false)});
  EXPECT_FALSE(ad.CheckFilter4Show());
  EXPECT_FALSE(eng::Prefs::HasKey("AdFilter_First__full")) << "the later filter was not asked";
  EXPECT_FALSE(ad.CheckFilter4Load()) << "loads ask the VIP filter";
  vip = false;
  EXPECT_TRUE(ad.CheckFilter4Load()) << "loads skip the other filters";
  // The first-checks filter is asked here for the first time and uses up its one refusal; the next
  // check passes. Had the load above counted, this one would have passed already.
  EXPECT_FALSE(ad.CheckFilter4Show());
  EXPECT_TRUE(ad.CheckFilter4Show());
}

TEST_F(AdFilterTest, ChecksAreLoggedWithThePositionsTag) {
  SdkTest::NeedLog = true;
  eng::LogCapture log;
  FullAd ad("full", 4);
  AdFilterTime f("full", "", 30, false);
  f.OnShow(ad);
  // Twelve seconds after the show, inside the 30 second interval: the log line has to carry both
  // numbers.
  eng::DeviceClock::advance(12);
  f.Filter(ad);
  AdFilterVip([] { return true; }).Filter(ad);
  EXPECT_TRUE(log.contains("UBridge:[FullAd,name:full,pId:4]AdFilterTime:,OnShow()"));
  EXPECT_TRUE(log.contains("UBridge:[FullAd,name:full,pId:4]---AdFilterTime:NO---hasTime:12's---target：30's"));
  EXPECT_TRUE(log.contains("UBridge:[FullAd,name:full,pId:4]is VIP,cannot LoadAd/Show"));
}

}  // namespace
