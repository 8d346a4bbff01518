/*
 * Runs the login manager's requests against the local back-end over TLS and checks both the reply
 * a caller gets and what is left in the prefs, the balance and the log. The helpers make callback
 * calls blocking: they start a request, pump frames until the reply lands in an optional, then
 * hand it back. The manager takes one request at a time, so one call must finish before the next
 * begins. Each test has its own server and data folder, so an account has to be registered in the
 * test that uses it. Faults and delays are set through the server's switches.
 */
#include <gtest/gtest.h>

#include "account/DiamondBalance.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "account/NetLoadingDialog.h"
#include "framework/ui/SDialogManager.h"
#include "economy/GameWallet.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "tests/backend/BackendFixture.h"

namespace {

using backendtest::BackendTest;
using LoginReply = LoginNetResponseData<LoginNetBackLogin>;

class LoginNetManagerTest : public BackendTest {
 protected:
  LoginNetManager& manager() { return *LoginNetManager::instance(); }

  // Expects the request to be accepted, so it cannot be called while another one runs. If no reply
  // comes, the expectation fails and a default reply is returned, so the optional is not read
  // while empty.
  LoginNetResponseData<nlohmann::json> registerAccount(const std::string& email, const std::string& password,
                                                       const std::string& phone = "") {
    std::optional<LoginNetResponseData<nlohmann::json>> reply;
    LoginNetSendRegister data;
    data.email = email;
    data.password = password;
    data.phone = phone;
    EXPECT_TRUE(manager().SendRegisterAccount(data, [&](const auto& r) { reply = r; }));
    EXPECT_TRUE(await(reply));
    return reply.value_or(LoginNetResponseData<nlohmann::json>{});
  }
  // The expectations cover only that the request starts and is answered. A refused login passes
  // them too, and the caller judges the outcome from the reply.
  LoginReply login(const std::string& email, const std::string& password, const std::string& phone = "") {
    std::optional<LoginReply> reply;
    LoginNetSendLogin data;
    data.email = email;
    data.password = password;
    data.phone = phone;
    EXPECT_TRUE(manager().SendLogin(data, [&](const auto& r) { reply = r; }, false));
    EXPECT_TRUE(await(reply));
    return reply.value_or(LoginReply{});
  }
  // Tells three outcomes apart: the balance, -1 for an answer without client data, and an empty
  // optional when nothing comes within 5 seconds. A result of 0 is therefore a real empty balance.
  std::optional<int> loadGems() {
    std::optional<int> gems;
    bool done = false;
    DiamondBalance::GetGemNum([&](const LoadGameData& d) {
      gems = d.clientData ? d.clientData->wallet.gem : -1;
      done = true;
    });
    pumpUntil([&] { return done; }, 5);
    return gems;
  }
};

TEST_F(LoginNetManagerTest, RegisterLogInKeepTheBalanceAndDeleteOverTls) {
  // Starts before the registration, so the search for secrets at the end covers every request of
  // this test, the refused ones included.
  eng::LogCapture log;
  EXPECT_TRUE(registerAccount("ann@example.org", "s3cret-pw").isSuccess());
  EXPECT_EQ(manager().account, "ann@example.org");

  const auto first = login("ann@example.org", "s3cret-pw");
  ASSERT_TRUE(first.isSuccess()) << first.message;
  ASSERT_TRUE(manager().isLogin());
  const std::string id = *manager().loginId;
  EXPECT_EQ(eng::Prefs::GetInt(id), 1);  // a first login gets slot 1
  EXPECT_EQ(eng::Prefs::GetInt("cur_login_index"), 1);
  EXPECT_EQ(eng::Prefs::GetString("cur_login_id"), id);

  // Nothing uploads before a load; after it the balance follows the account.
  EXPECT_FALSE(DiamondBalance::SaveGemNum(250));
  EXPECT_EQ(loadGems(), 0);
  // True does not mean that the back-end has the count yet, so the store is polled below before
  // the balance is loaded again.
  EXPECT_TRUE(DiamondBalance::SaveGemNum(250));
  frames(1);
  EXPECT_TRUE(pumpUntil([&] { return server.store().gems(std::stoll(id)) == 250; }, 5));
  EXPECT_EQ(loadGems(), 250);

  const auto wrong = login("ann@example.org", "not-the-password");
  EXPECT_FALSE(wrong.isSuccess());
  EXPECT_TRUE(wrong.isEmailOrPwdError());
  EXPECT_FALSE(manager().isLogin());  // a failed attempt ends the previous login

  // The refused attempt ended the login, and the deletion names no account but acts on the one
  // logged in, so a new login comes first.
  ASSERT_TRUE(login("ann@example.org", "s3cret-pw").isSuccess());
  std::optional<LoginNetResponseData<bool>> deleted;
  ASSERT_TRUE(manager().SendDeleteAccount([&](const auto& r) { deleted = r; }));
  ASSERT_TRUE(await(deleted));
  EXPECT_TRUE(deleted->isSuccess());
  EXPECT_TRUE(deleted->message.empty());
  EXPECT_FALSE(manager().isLogin());
  // The deleted account had slot 1; the next slot is now 2.
  EXPECT_EQ(eng::Prefs::GetInt("user_index"), 2);
  // Shows that the account is gone on the back-end and not just on the device.
  EXPECT_FALSE(login("ann@example.org", "s3cret-pw").isSuccess());

  for (const auto& line : log.lines())
    for (const std::string& secret : {std::string("s3cret-pw"), std::string("not-the-password"), std::string("ann@example.org")})
      EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
}

TEST_F(LoginNetManagerTest, LogsInByPhoneAndSendsTheEnvelopeWithoutAUserId) {
  ASSERT_TRUE(registerAccount("bo@example.org", "phone-pw", "4915112345").isSuccess());
  // A login never carries a user id: SendLogin drops the old one before building the body.
  manager().loginId = "1000999";
  LoginNetSendLogin data;
  data.phone = "4915112345";
  data.password = "phone-pw";
  // The body is built directly here, not through SendLogin, so the test clears the id itself. An
  // unset id is written as null.
  manager().loginId.reset();
  const auto body = nlohmann::json::parse(manager().RequestDataToJson(data).strData);
  EXPECT_TRUE(body["requestData"]["user_id"].is_null());
  // 1201 is the product id that the fixture's app settings supply.
  EXPECT_EQ(body["requestData"]["basic"]["product_id"], 1201);
  // Two keys with similar names: the login data sits in the requestData object, while request_data
  // stays an empty string.
  EXPECT_EQ(body["request_data"], "");
  EXPECT_EQ(body["timestamp"], 0);
  EXPECT_TRUE(login("", "phone-pw", "4915112345").isSuccess());
  EXPECT_EQ(manager().phono, "4915112345");
}

TEST_F(LoginNetManagerTest, ASecondRequestWhileOneRunsIsRefusedAndNeverCallsBack) {
  // Holds the first request open long enough for the two later calls to meet it.
  server.switches.delaySeconds = 1;
  int first = 0, second = 0;
  LoginNetSendLogin data;
  data.email = "x@example.org";
  data.password = "whatever";
  ASSERT_TRUE(manager().SendLogin(data, [&](const auto&) { ++first; }, true));
  EXPECT_TRUE(LoginUIManager::isRequesting());
  EXPECT_FALSE(manager().SendLogin(data, [&](const auto&) { ++second; }, true));
  LoginNetSendGetSecureCode code;
  // The limit is shared by the kinds of request: a running login blocks a secure code request too.
  EXPECT_FALSE(manager().SendGetSecureCode(code, [&](const auto&) { ++second; }));
  ASSERT_TRUE(pumpUntil([&] { return first > 0; }, 10));
  // Gives a late callback time to show up before the counts are checked.
  frames(10);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(manager().isRequesting);
}

TEST_F(LoginNetManagerTest, EveryKindOfDataGivesTheSameRecord) {
  ASSERT_TRUE(registerAccount("cy@example.org", "kinds-pw").isSuccess());
  std::string firstId;
  for (auto kind : {backend::DataKind::Object, backend::DataKind::JsonText, backend::DataKind::AesText}) {
    SCOPED_TRACE(static_cast<int>(kind));
    server.switches.dataKind = static_cast<int>(kind);
    // A new capture per pass, so the count below belongs to this one login.
    eng::LogCapture log;
    const auto reply = login("cy@example.org", "kinds-pw");
    ASSERT_TRUE(reply.isSuccess());
    ASSERT_TRUE(reply.dataObject);
    // The first pass sets the id that the other kinds must repeat. The live id is derived from it:
    // 42 would give "live42".
    if (firstId.empty()) firstId = reply.dataObject->id;
    EXPECT_EQ(reply.dataObject->id, firstId);
    EXPECT_EQ(reply.dataObject->liveUserId, "live" + firstId);
    // Encrypted text costs one logged parse error first.
    EXPECT_EQ(log.countContaining("reading it as encrypted text"), kind == backend::DataKind::AesText ? 1 : 0);
  }
}

TEST_F(LoginNetManagerTest, FailuresWithoutAReadableReplyBecomeCodeMinusOne) {
  // Each case pairs a trace name with a pointer to the switch that causes the fault.
  const std::pair<const char*, std::atomic<bool> backend::BackendSwitches::*> cases[] = {
      {"HTTP 500 with a JSON body", &backend::BackendSwitches::http500},
      {"malformed JSON", &backend::BackendSwitches::malformed},
      {"dropped connection", &backend::BackendSwitches::drop},
  };
  for (const auto& [name, flag] : cases) {
    SCOPED_TRACE(name);
    server.switches.*flag = true;
    eng::LogCapture log;
    const auto reply = login("dee@example.org", "anything");
    EXPECT_EQ(reply.code, -1);
    // Even the HTTP 500 case, which has a JSON body, passes no message on to the caller.
    EXPECT_EQ(reply.message, "");
    EXPECT_FALSE(reply.dataObject);
    // Switched off before the next case, or two faults would overlap.
    server.switches.*flag = false;
  }
}

TEST_F(LoginNetManagerTest, ForgottenPasswordIsResetWithTheCodeFromTheBackEndsLog) {
  ASSERT_TRUE(registerAccount("eve@example.org", "old-password").isSuccess());
  std::optional<LoginNetResponseData<LoginEmpty>> sent;
  LoginNetSendGetSecureCode find;
  find.email = "eve@example.org";
  ASSERT_TRUE(manager().SendGetSecureCode(find, [&](const auto& r) { sent = r; }));
  ASSERT_TRUE(await(sent));
  ASSERT_TRUE(sent->isSuccess());
  // Read after the reply, when the code has been logged. Without a logged code this is an empty
  // string, which the size check catches.
  const std::string code = lastSecureCode();
  ASSERT_EQ(code.size(), 6u);

  auto reset = [&](const std::string& captcha) {
    std::optional<LoginNetResponseData<LoginNetBackResetPwd>> r;
    LoginNetSendResetPwd data;
    data.email = "eve@example.org";
    data.captcha = captcha;
    data.newPassword = "new-password";
    EXPECT_TRUE(manager().SendResetPwd(data, [&](const auto& x) { r = x; }));
    EXPECT_TRUE(await(r));
    return *r;
  };
  // Makes the back-end refuse even the right code. The refusal does not use the code up, since the
  // same one succeeds below.
  server.switches.wrongCode = true;
  const auto refused = reset(code);
  EXPECT_EQ(refused.code, BackendContract::kWrongSecureCode);
  EXPECT_FALSE(refused.message.empty());
  server.switches.wrongCode = false;
  EXPECT_TRUE(reset(code).isSuccess());
  EXPECT_FALSE(login("eve@example.org", "old-password").isSuccess());
  EXPECT_TRUE(login("eve@example.org", "new-password").isSuccess());
}

TEST_F(LoginNetManagerTest, AReplySlowerThanFifteenSecondsTimesOut) {
  server.switches.delaySeconds = 16;
  const auto start = std::chrono::steady_clock::now();
  std::optional<LoginReply> reply;
  LoginNetSendLogin data;
  data.email = "slow@example.org";
  data.password = "whatever";
  ASSERT_TRUE(manager().SendLogin(data, [&](const auto& r) { reply = r; }, true));
  // Waits well past the 15 seconds at which await would give up by default, just when the timeout
  // is due.
  ASSERT_TRUE(pumpUntil([&] { return reply.has_value(); }, 30));
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(reply->code, -1);
  EXPECT_FALSE(SDialogManager::instance().HasDialog<NetLoadingDialog>());  // the failure closed it
  EXPECT_GE(took, 14.5);
  // The back-end answers after 16 seconds, so an earlier end shows that the client gave up by
  // itself.
  EXPECT_LT(took, 16.0);
  server.switches.delaySeconds = 0;
}

TEST_F(LoginNetManagerTest, AnHttpHostIsRefusedWithOneLineAndNoRequest) {
  // Same port as the running server, with only the scheme changed.
  useHost("http://127.0.0.1:" + std::to_string(server.port()));
  eng::LogCapture log;
  // Both logins get their callback with -1, but the refusal is logged once, not once per request.
  for (int i = 0; i < 2; ++i) {
    const auto reply = login("fay@example.org", "whatever");
    EXPECT_EQ(reply.code, -1);
  }
  EXPECT_EQ(log.countContaining("refused: it must be an https address"), 1);
  // The server's log callback appends to serverLog under this mutex.
  std::lock_guard lock(mutex);
  EXPECT_TRUE(serverLog.size() == 1) << "only the listening line";
}

TEST_F(LoginNetManagerTest, ApiHostAcceptsOnlyHttpsAddressesWithAHost) {
  for (const char* good : {"https://127.0.0.1:8443", "https://api.plumegala.test", "https://h.test/base"})
    EXPECT_TRUE(ApiHost::IsUsable(good)) << good;
  // Covers a wrong or missing scheme, an empty host, a port without a host, a space, a user name
  // before the host and a port that is not a number.
  for (const char* bad : {"http://api.plumegala.test", "api.plumegala.test", "https://", "https://:80", "https://a b",
                          "https://user@evil.test", "ftp://x", "https://h.test:99999x", ""})
    EXPECT_FALSE(ApiHost::IsUsable(bad)) << bad;
}

}  // namespace
