/*
 * Runs NetClient against a local HTTP server that decrypts the posted form and answers with a body
 * chosen by the test. The fixture's post() sends one request, pumps frames until the callback has
 * run and checks that it ran exactly once. The server's handler records what it received, under a
 * mutex, for the test to compare afterwards. Two tests also look at the log, and one builds
 * requests without sending them to check their signature.
 */
#include "account/NetClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>

#include "account/AESHelper.h"
#include "account/AccountKeys.h"
#include "account/MD5Helper.h"
#include "engine/core/Log.h"
#include "tests/engine/net/LocalServer.h"
#include "tests/engine/net/NetTest.h"
#include "tools/backend/BackendCrypto.h"

namespace {

// Has the shape of the decrypted data. Missing members keep their defaults, so a gem count of 0 is
// what an empty record shows.
struct GemReply {
  struct Wallet {
    int gem = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Wallet, gem)
  };
  struct Client {
    Wallet wallet;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Client, wallet)
  };
  Client clientData;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GemReply, clientData)
};

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A plain HTTP server that opens the encrypted form as the back-end does and answers with the
// reply the test sets.
class NetClientTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    std::string error;
    ASSERT_TRUE(AccountKeys::Load(pgtest::sourceDir() / "config/account_keys.json", keys, error)) << error;
    // The server side uses the same account keys as the client, plus the private RSA key needed to
    // open what the client encrypts.
    crypto = std::make_unique<backend::BackendCrypto>(keys, readFile(pgtest::sourceDir() / "tools/backend/keys/rsa_private.pem"));
    server.routes().Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
      std::string why;
      const auto plain = crypto->OpenRequest(req.get_param_value("request_data"), req.get_header_value("s-encode-rsa"),
                                             req.get_header_value("s-encode-timestamp"),
                                             req.get_header_value("s-encode-sign"), why);
      // The handler runs on a server thread while the test reads these fields on its own, hence
      // the lock.
      std::lock_guard lock(mutex);
      // When the form cannot be opened, the reason is stored in angle brackets, so a failed
      // comparison prints why.
      received = plain.value_or("<" + why + ">");
      headers = req.headers;
      contentType = req.get_header_value("Content-Type");
      res.status = status;
      res.set_content(reply, "application/json");
    });
    server.start();
  }
  // Posts once and pumps until the callback ran; returns how it was called.
  std::pair<bool, GemReply> post(const nlohmann::ordered_json& params = {{"userId", "42"}}) {
    calls = 0;
    bool ok = false;
    GemReply result;
    // A value that no reply contains, so a callback that did not hand over a record would show as
    // -7 and not pass for an empty one.
    result.clientData.wallet.gem = -7;
    NetClient::PostWithUrl<GemReply>(server.url("/form"), params, [&](bool o, GemReply r) {
      ++calls;
      ok = o;
      result = r;
    });
    // The callback waits for a later frame even when the reply is fast, so callers can finish
    // their own setup first.
    EXPECT_EQ(calls, 0) << "never inside the call";
    EXPECT_TRUE(pumpUntil([&] { return calls > 0; }));
    frames(5);  // a second call would show here
    EXPECT_EQ(calls, 1);
    return {ok, result};
  }
  std::string sealed(const std::string& plain) { return crypto->SealReply(plain); }

  AccountKeys keys;
  std::unique_ptr<backend::BackendCrypto> crypto;
  nettest::LocalServer server;
  std::mutex mutex;
  std::string received, contentType, reply;
  httplib::Headers headers;
  int status = 200;
  int calls = 0;
};

TEST_F(NetClientTest, PostsTheEncryptedSignedFormAndReadsTheDecryptedReply) {
  reply = nlohmann::json{{"code", 200}, {"data", sealed(R"({"clientData":{"wallet":{"gem":500}}})")}}.dump();
  const auto [ok, result] = post({{"userId", "42"}, {"basic", {{"product_id", 1201}}}});
  EXPECT_TRUE(ok);
  EXPECT_EQ(result.clientData.wallet.gem, 500);
  std::lock_guard lock(mutex);
  EXPECT_EQ(received, R"({"userId":"42","basic":{"product_id":1201}})");  // parameters in order
  EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
  for (const char* h : {"s-encode-v1", "s-encode-rsa", "s-encode-sign", "s-encode-timestamp", "REQ_POST_ID"})
    EXPECT_EQ(headers.count(h), 1u) << h;
  EXPECT_EQ(headers.find("s-encode-v1")->second, "s0514");
  EXPECT_EQ(headers.find("REQ_POST_ID")->second, "0");
}

TEST_F(NetClientTest, EveryFailureCallsBackOnceWithFalseAndAnEmptyRecord) {
  const std::string good = R"({"clientData":{"wallet":{"gem":500}}})";
  struct Case {
    const char* name;
    int status;
    std::string body;
  };
  // Each case fails at a different stage: HTTP status, JSON, code, Base64, decryption, or the
  // shape of the record. In the last one the body claims code 200, but HTTP status 500 decides.
  const Case cases[] = {
      {"code other than 200", 200, R"({"code":500,"description":"d","message":"m","data":""})"},
      {"data under another vector", 200,
       nlohmann::json{{"code", 200}, {"data", crypto->SealReply(good, "0000000000000000")}}.dump()},
      {"bad padding", 200,
       nlohmann::json{{"code", 200}, {"data", *Encrypt::AESHelper::Encrypt(good, "another key 1234", "0000000000000000")}}.dump()},
      {"data that is not Base64", 200, R"({"code":200,"data":"%%%"})"},
      {"decrypted data of the wrong shape", 200,
       nlohmann::json{{"code", 200}, {"data", sealed(R"({"clientData":{"wallet":{"gem":"lots"}}})")}}.dump()},
      {"reply not JSON", 200, "<html>"},
      {"empty reply", 200, ""},
      {"HTTP error", 500, R"({"code":200})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    status = c.status;
    reply = c.body;
    const auto [ok, result] = post();
    EXPECT_FALSE(ok);
    EXPECT_EQ(result.clientData.wallet.gem, 0);
  }
}

TEST_F(NetClientTest, ACodeOtherThan200LogsCodeDescriptionAndMessage) {
  reply = R"({"code":500,"description":"busy","message":"try later","data":""})";
  eng::LogCapture log;
  post();
  // The spaces, the line break and the Chinese words are part of the expected message and have to
  // match exactly.
  EXPECT_TRUE(log.contains("NetClient--- 收到接口:" + server.url("/form") + " \n 错误码:500, 错误信息:busy, try later"));
}

TEST_F(NetClientTest, NoServerAndMissingKeysStillCallBackOnce) {
  nettest::RefusingPort refusing;
  int n = 0;
  bool ok = true;
  NetClient::PostWithUrl<GemReply>("http://127.0.0.1:" + std::to_string(refusing.port()) + "/x", {},
                                   [&](bool o, GemReply) { ++n, ok = o; });
  ASSERT_TRUE(pumpUntil([&] { return n > 0; }));
  EXPECT_FALSE(ok);

  pgtest::TempDir dir;
  // Without keys no request can be built, so the failure is known at once. The callback is still
  // put off: n is 0 right after the call and 1 after pumping.
  AccountKeys::SetFile(dir.path() / "absent.json");
  n = 0;
  ok = true;
  NetClient::PostWithUrl<GemReply>(server.url("/form"), {}, [&](bool o, GemReply) { ++n, ok = o; });
  EXPECT_EQ(n, 0);
  ASSERT_TRUE(pumpUntil([&] { return n > 0; }));
  frames(3);
  EXPECT_EQ(n, 1);
  EXPECT_FALSE(ok);
  // The key file is set through a static call and outlives this test, so the usual path is put
  // back for the tests that follow.
  AccountKeys::SetFile("config/account_keys.json");
}

TEST_F(NetClientTest, SignatureFollowsTheTimestampThatTheHeaderCarries) {
  const auto a = NetClient::BuildRequest("https://h/x", "{}", 1000);
  const auto b = NetClient::BuildRequest("https://h/x", "{}", 1001);
  ASSERT_TRUE(a && b);
  // Gives an empty string for a header that is not there, so a missing header fails the
  // comparison.
  auto header = [](const eng::HttpRequest& r, const std::string& name) {
    for (const auto& [k, v] : r.headers)
      if (k == name) return v;
    return std::string();
  };
  EXPECT_EQ(header(*a, "s-encode-timestamp"), "1000");
  EXPECT_EQ(a->timeoutSeconds, 30);
  // The body is under a fresh vector each time, so compare signatures over the same body.
  const std::string body = "QUJD";
  // The signature is an MD5 over key, body, key, timestamp, key, so the timestamp cannot change
  // without a new signature.
  EXPECT_TRUE(crypto->SignatureMatches(body, "1000", Net::Encrypt::MD5Helper::CreateMD5(
                                                         keys.SIGN_KEY + body + keys.SIGN_KEY + "1000" + keys.SIGN_KEY)));
  EXPECT_NE(header(*a, "s-encode-sign"), header(*b, "s-encode-sign"));
  const std::string bodyA = a->body.substr(std::string("request_data=").size());
  std::string decoded;
  // Undoes the form's percent-encoding, because the signature covers the plain Base64 text. "%3D",
  // for example, becomes '=' (hex 3D), and i skips the two digits.
  for (std::size_t i = 0; i < bodyA.size(); ++i) {
    if (bodyA[i] == '%') {
      decoded.push_back(static_cast<char>(std::stoi(bodyA.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      decoded.push_back(bodyA[i]);
    }
  }
  EXPECT_TRUE(crypto->SignatureMatches(decoded, "1000", header(*a, "s-encode-sign")));
}

TEST_F(NetClientTest, LogsNeitherSecretsNorPersonalDataNorKeys) {
  reply = nlohmann::json{{"code", 200}, {"data", sealed(R"({"clientData":{"wallet":{"gem":5}},"link":"https://pay/x?t=1"})")}}.dump();
  eng::LogCapture log;
  post({{"userId", "424242"}, {"email", "ann@example.org"}, {"password", "hunter22"}, {"token", "tok-9"}});
  // With an empty log the loop below would check nothing and still pass.
  ASSERT_FALSE(log.lines().empty());
  for (const auto& line : log.lines()) {
    // Covers values from the request, a link from the decrypted reply, and the keys themselves,
    // each searched for in each line.
    for (const std::string& secret : {std::string("424242"), std::string("ann@example.org"), std::string("hunter22"),
                                      std::string("tok-9"), std::string("https://pay/x"), keys.KAVEL_AES_KEY,
                                      keys.KAVEL_AES_INITVECTOR, keys.SIGN_KEY})
      EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
  }
}

}  // namespace
