// The tracking event and the ad-event fields: their JSON texts, the missing-value rules and the
// refusal of a key that is already set.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/bridge/AdEvent.h"
#include "sdk/bridge/Expand.h"
#include "sdk/bridge/SdkTrack.h"
#include "tests/sdk/RecordingBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

using ojson = nlohmann::ordered_json;

class SdkTrackTest : public pgtest::EngineTest {};

TEST_F(SdkTrackTest, CommitSendsTheEventAsIndentedJsonThroughTrack) {
  RecordingBridge* bridge = installRecordingBridge();
  SdkTrack::Track513Commit("open", 7, "x");
  SdkTrack::Track512Commit("buy", "a", 3, {{"z", "1"}, {"a", "2"}});
  ASSERT_EQ(bridge->calls.size(), 2u);
  const BridgeCall& first = bridge->calls[0];
  EXPECT_EQ(first.op, "Do");
  EXPECT_EQ(first.key, "track");
  EXPECT_EQ(first.intValue, 513);
  EXPECT_FALSE(first.boolValue);
  EXPECT_EQ(ojson::parse(first.strValue), ojson::parse(R"({"eventName":"open","eb_key1":"7","eb_key2":"x"})"));
  EXPECT_NE(first.strValue.find("\n  \"eb_key1\""), std::string::npos) << "one member per line";
  EXPECT_EQ(bridge->calls[1].intValue, 512);
  // Member order is the order of the puts: the name, the two generic fields, then the map.
  EXPECT_EQ(ojson::parse(bridge->calls[1].strValue).dump(),
            R"({"eventName":"buy","eb_key1":"a","eb_key2":"3","z":"1","a":"2"})");
}

TEST_F(SdkTrackTest, MissingValuesRemoveAndDuplicatesAreRefused) {
  eng::LogCapture log;
  SdkTrack t(512, "e");
  t.Put("k", std::nullopt);  // absent: nothing changes
  t.Put("k", "1").Put("flag", true).Put("big", std::int64_t{5'000'000'000}).Put("", "ignored");
  t.Put("k", "2");  // refused
  EXPECT_TRUE(log.contains("SdkTrack: the key is already set: k"));
  EXPECT_EQ(ojson::parse(t.ToJsonText()).dump(), R"({"eventName":"e","k":"1","flag":"True","big":"5000000000"})");
  t.Put("k", std::nullopt).Put("k", "3");  // removing a key lets it be put again, at the end
  t.Put("eventName", "renamed");
  EXPECT_EQ(ojson::parse(t.ToJsonText()).dump(),
            R"({"eventName":"renamed","flag":"True","big":"5000000000","k":"3"})");
  // Put12 skips a missing value.
  SdkTrack u = SdkTrack::Track512("n", std::nullopt, "b");
  EXPECT_EQ(ojson::parse(u.ToJsonText()).dump(), R"({"eventName":"n","eb_key2":"b"})");
}

TEST_F(SdkTrackTest, AdEventKeepsMissingValuesAsNullAndDefaultsToAnEmptyObject) {
  EXPECT_EQ(Expand::CheckToJson(nullptr), "{}");
  AdEvent empty;
  EXPECT_EQ(Expand::CheckToJson(&empty), "{}");

  eng::LogCapture log;
  AdEvent e;
  e.Put("k", std::nullopt).Put12(4, std::optional<std::string>("two")).Put("n", 9).Put("b", false);
  e.Put1("again");  // ext_key1 is already set: refused, the event unchanged
  EXPECT_TRUE(log.contains("AdEvent: the key is already set: ext_key1"));
  EXPECT_EQ(e.ToJson().dump(), R"({"k":null,"ext_key1":"4","ext_key2":"two","n":"9","b":"False"})");
  EXPECT_EQ(ojson::parse(Expand::CheckToJson(&e)), e.ToJson());
}

}  // namespace
