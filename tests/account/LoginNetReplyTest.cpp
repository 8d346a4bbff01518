/*
 * Feeds reply bodies straight into the static functions of LoginNetManager, without a server, and
 * checks the code, message and record that come out. Code and data are judged apart: a reply can
 * succeed by its code and still hold no record. The balance load is read directly from JSON, and
 * the last test changes the time zone of the process and puts it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "account/LoginNetManager.h"
#include "account/LoginNetRecords.h"
#include "tests/support/EngineFixture.h"

namespace {

using M = LoginNetManager;

TEST(LoginNetReply, UnreadableRepliesKeepCodeMinusOne) {
  // No body, no JSON, JSON that is not an object, and an object without a code. In the last one
  // even the message is dropped, because the reply counts as unreadable as a whole.
  for (const std::optional<std::string>& bytes :
       {std::optional<std::string>(), std::optional<std::string>("<html>"), std::optional<std::string>("[1,2]"),
        std::optional<std::string>(R"({"message":"no code"})")}) {
    const auto r = M::ByteToResponseData<LoginNetBackLogin>(bytes);
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.message, "");
    EXPECT_FALSE(r.dataObject);
  }
}

TEST(LoginNetReply, AFlagIsDataOnlyForAFlagRecordAndTheCodeStillDecides) {
  const std::string body = R"({"code":200,"data":true,"message":""})";
  const auto asLogin = M::ByteToResponseData<LoginNetBackLogin>(body);
  EXPECT_TRUE(asLogin.isSuccess());
  EXPECT_FALSE(asLogin.dataObject);
  const auto asFlag = M::ByteToResponseData<bool>(body);
  ASSERT_TRUE(asFlag.dataObject);
  EXPECT_TRUE(*asFlag.dataObject);
}

TEST(LoginNetReply, PredicatesFollowTheCodes) {
  struct Case {
    int code;
    const char* message;
    bool success, reject, force, emailOrPwd;
  };
  // The two rows with 1002101 differ only in their message: without one, the code alone does not
  // count as a wrong email or password.
  const Case cases[] = {
      {200, "", true, false, false, false},        {1002501, "x", false, true, false, false},
      {1002502, "x", false, true, false, false},   {1002503, "x", false, true, false, false},
      {1002203, "x", false, false, true, false},   {1002101, "wrong", false, false, false, true},
      {1002101, "", false, false, false, false},
  };
  for (const auto& c : cases) {
    const auto r = M::ByteToResponseData<LoginEmpty>(nlohmann::json{{"code", c.code}, {"message", c.message}}.dump());
    EXPECT_EQ(r.isSuccess(), c.success) << c.code;
    EXPECT_EQ(r.isRejectLogin(), c.reject) << c.code;
    EXPECT_EQ(r.isForceLogin(), c.force) << c.code;
    EXPECT_EQ(r.isEmailOrPwdError(), c.emailOrPwd) << c.code;
  }
}

TEST(LoginNetReply, DataOfOtherKindsGivesNoRecord) {
  for (const nlohmann::json& data : {nlohmann::json(5), nlohmann::json::array({1}), nlohmann::json(""), nlohmann::json(nullptr),
                                     nlohmann::json{{"id", 42}}})
    EXPECT_FALSE(M::DecryptData<LoginNetBackLogin>(data)) << data.dump();
  // A text that is neither JSON nor encrypted JSON stays itself when text is asked for.
  EXPECT_EQ(M::DecryptData<std::string>(nlohmann::json("plain words")), "plain words");
}

TEST(LoginNetReply, TheBalanceLoadReadsTheGrantsWhenPresentAndRefusesAMalformedMember) {
  using nlohmann::json;
  const auto with = json::parse(R"({"clientData":{"wallet":{"gem":5},"grants":["usa_diamonds_claimed"]}})").get<LoadGameData>();
  ASSERT_TRUE(with.clientData && with.clientData->grants);
  EXPECT_EQ(*with.clientData->grants, std::vector<std::string>{"usa_diamonds_claimed"});
  const auto without = json::parse(R"({"clientData":{"wallet":{"gem":5}}})").get<LoadGameData>();
  ASSERT_TRUE(without.clientData);
  EXPECT_FALSE(without.clientData->grants) << "an older peer's reply holds none";
  // A grants member of the wrong type throws and is not treated as absent, so a damaged reply
  // cannot pass for one without grants.
  EXPECT_ANY_THROW(json::parse(R"({"clientData":{"wallet":{"gem":5},"grants":"all"}})").get<LoadGameData>());
  EXPECT_ANY_THROW(json::parse(R"({"clientData":{"wallet":{"gem":5},"grants":[1]}})").get<LoadGameData>());
}

TEST(LoginNetReply, TimeZoneIsTheStandardOffsetInHours) {
  const char* old = std::getenv("TZ");
  // Copied at once, because the setenv calls below may invalidate the pointer from getenv. Later
  // that pointer is only compared with null.
  const std::string saved = old ? old : "";
  // The sign in a POSIX TZ value is reversed: "CST-8" lies east of Greenwich and gives "+8". The
  // two zones with summer time expect their winter offset, whatever the date of the run.
  const std::pair<const char*, const char*> cases[] = {
      {"UTC0", "0"}, {"CST-8", "+8"}, {"EST5EDT,M3.2.0,M11.1.0", "-5"}, {"CET-1CEST,M3.5.0,M10.5.0/3", "+1"}};
  for (const auto& [tz, expected] : cases) {
    setenv("TZ", tz, 1);
    tzset();
    EXPECT_EQ(M::GetTimeZone(), expected) << tz;
  }
  // An unset TZ means the system's zone but an empty one means UTC, so a variable that was not set
  // is removed again.
  if (old) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

}  // namespace
