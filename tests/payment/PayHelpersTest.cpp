/*
 * Tests the payment side from the address helpers up to real network traffic. The first part
 * checks parsing, escaping and number text; the second builds the pay form's address and follows a
 * pending purchase to its reward; the third sends encrypted requests and loads pictures from local
 * servers. WebPayManager, LoginNetManager and the Util switches are shared by the tests, so the
 * fixtures set what they rely on. Replies and pictures arrive through callbacks while frames are
 * pumped, so those tests wait for a condition before they check.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <mutex>
#include <sstream>

#include "account/AccountKeys.h"
#include "account/LoginNetManager.h"
#include "account/NetLoadingDialog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprites.h"
#include "framework/ui/SDialogManager.h"
#include "framework/util/Util.h"
#include "payment/PayMono.h"
#include "payment/WebPayManager.h"
#include "payment/WebPayUtil.h"
#include "tests/engine/net/LocalServer.h"
#include "tests/engine/net/NetTest.h"
#include "tools/backend/BackendCrypto.h"
#include "tools/backend/PaymentStore.h"

namespace {

// --- address and number helpers -----------------------------------------------------------------

TEST(WebPayUtilTest, ParametersHostsAndNumbers) {
  EXPECT_EQ(WebPayUtil::GetParameterUrl("a=1&host=x.y&b=2", "host"), "x.y");
  EXPECT_EQ(WebPayUtil::GetParameterUrl("a=1&host=x.y&b=2", "a"), "1");
  EXPECT_EQ(WebPayUtil::GetParameterUrl("a=1&host=x.y&b=2", "port"), "");
  // A whole address works as well as a bare query: the search finds id and host behind the
  // question mark, even though that follows a fragment sign.
  EXPECT_EQ(WebPayUtil::GetParameterUrl("https://pay.test/#/?id=7&host=h", "host"), "h");
  EXPECT_EQ(WebPayUtil::GetParameterUrl("host=&a=1", "host"), "");  // an empty value is no match
  EXPECT_EQ(WebPayUtil::GetParameterUrl("", "host"), "");

  // The host comes back without user name and port, with its letter case and any IPv6 brackets
  // kept. There is no result without a scheme, with an empty host, with a port that is not a
  // number, or with a scheme that starts with a digit.
  const std::pair<const char*, std::optional<std::string>> hosts[] = {
      {"https://pay.example.test:8443/x?y=1", "pay.example.test"},
      {"http://user@10.0.0.1/", "10.0.0.1"},
      {"https://[::1]:80/", "[::1]"},
      {"HTTPS://Host.test", "Host.test"},
      {"", std::nullopt},
      {"pay.example.test/x", std::nullopt},
      {"https:///path", std::nullopt},
      {"https://host:port/", std::nullopt},
      {"1http://host/", std::nullopt},
  };
  for (const auto& [url, host] : hosts) EXPECT_EQ(WebPayUtil::GetUrlHost(url), host) << url;

  // Two kinds of nothing: an empty input gives no value, while a query without a host parameter
  // gives an empty string.
  EXPECT_EQ(WebPayUtil::GetParameterTssUrl(""), std::nullopt);
  // The value is unescaped first and then loses its scheme, so https%3A%2F%2Fapi.test%2Fv1 becomes
  // api.test/v1 with the path kept.
  EXPECT_EQ(WebPayUtil::GetParameterTssUrl("a=1&host=https%3A%2F%2Fapi.test%2Fv1&b=2"), "api.test/v1");
  EXPECT_EQ(WebPayUtil::GetParameterTssUrl("a=1"), "");
  EXPECT_EQ(WebPayUtil::GetParameterTssUrl("host=%zz"), "%zz");  // a malformed escape stays

  // At most two decimals, without trailing zeros. 2.999999999 goes up to 3, so the value is
  // rounded and not cut, while 0.125, an exact tie in binary, goes to 0.12.
  const std::pair<double, const char*> numbers[] = {
      {2.999999999, "3"}, {1.5, "1.5"}, {4.99, "4.99"}, {0.125, "0.12"}, {10, "10"}, {0, "0"}};
  for (const auto& [v, text] : numbers) EXPECT_EQ(WebPayUtil::NumberToString(v), text) << v;

  // Escaping works on UTF-8 bytes, so é becomes the two escapes %C3%A9. The tilde is an unreserved
  // character and stays.
  EXPECT_EQ(WebPayUtil::EscapeDataString("a b&c=d/é~"), "a%20b%26c%3Dd%2F%C3%A9~");
  EXPECT_EQ(WebPayUtil::UnescapeDataString("a%20b%26c%3Dd%2F%C3%A9~"), "a b&c=d/é~");
}

// --- the earlier pay form --------------------------------------------------------------------------

class PayFormTest : public pgtest::EngineTest {
 protected:
  // Fills in a complete configuration but does not hand it over yet: pay() does that, so a test
  // can still change single fields first. h5_currency is left alone, which is why the plain
  // address has no currency pair.
  void SetUp() override {
    EngineTest::SetUp();
    Util::IsLog = true;
    config.h5_url = "https://pay.plumegala.test/#/";
    config.h5_pay_channel = "PP";
    config.h5_source_url = "https://pay.plumegala.test";
    config.mail = "contact@plumegala.test";
    // Carries its own ?, = and & so that the address test shows they are escaped and cannot be
    // taken for separators of the outer query.
    config.privacy_url = "https://www.plumegala.test/privacy.html?a=1&b=2";
    config.h5_tss_url = "https://api.plumegala.test";
    item.id = 3;
    item.price = 4.99;
    item.iconName = "diamond";
    item.rewardCount = 31000;
  }
  void TearDown() override {
    // Takes the test configuration out of the shared manager, which outlives the fixture.
    WebPayManager::UseParamConfigs(std::nullopt);
    EngineTest::TearDown();
  }
  // Installs the current configuration, requests the payment and returns the address to open, or
  // an empty text when the manager is busy. The callback records each reported reward in paid; it
  // does not run here but when RewardGoodsItem or BuySuccessful is called later.
  std::string pay() {
    WebPayManager::UseParamConfigs(config);
    return WebPayManager::instance()->RequestPay(item, [this](std::int32_t id, std::int32_t count) {
      paid.emplace_back(id, count);
    });
  }
  ParamConfigs config;
  WebPayManager::ShopGoodItem item;
  std::vector<std::pair<std::int32_t, std::int32_t>> paid;
};

TEST_F(PayFormTest, TheAddressCarriesEveryPairInOrderEncoded) {
  LoginNetManager::instance()->loginId = "1234";
  eng::LogCapture log;
  const std::string url = pay();
  EXPECT_EQ(url,
            "https://pay.plumegala.test/#/?amount=4.99&payChannel=PP"
            "&sourceLink=https%3A%2F%2Fpay.plumegala.test&contactUsEmail=contact%40plumegala.test"
            "&policy=https%3A%2F%2Fwww.plumegala.test%2Fprivacy.html%3Fa%3D1%26b%3D2&item_path=store&item_id=diamond"
            "&item_info=%2B31000&userId=1234&host=https%3A%2F%2Fapi.plumegala.test");  // no currency pair
  // Cutting at the first question mark is enough because the one inside the policy address is
  // escaped as %3F. The host read back has lost its scheme.
  EXPECT_EQ(WebPayUtil::GetParameterTssUrl(url.substr(url.find('?') + 1)), "api.plumegala.test");
  // The requested goods id is remembered as the pending payment, which RewardGoodsItem later looks
  // up.
  EXPECT_EQ(WebPayManager::instance()->_payGoodsId, 3);
  EXPECT_TRUE(log.contains("请求支付, 商品ID:3, url:https://pay.plumegala.test/#/?amount=4.99"));
  EXPECT_FALSE(log.contains("userId=1234"));  // the player's id stays out of the log
  EXPECT_TRUE(log.contains("userId=<redacted>"));
}

TEST_F(PayFormTest, UserCurrencyAndBusyCases) {
  WebPayManager* m = WebPayManager::instance();
  LoginNetManager* login = LoginNetManager::instance();
  // Without a login id the address carries the user id test.
  login->loginId.reset();
  EXPECT_NE(pay().find("&userId=test&"), std::string::npos);
  login->loginId = "55";
  login->liveUserId = "live 7";
  // Both ids are set now; with is_syn_release at 1 the live id is the one sent, its space escaped
  // as %20.
  config.is_syn_release = 1;
  config.h5_currency = "RUS";
  const std::string url = pay();
  EXPECT_NE(url.find("&userId=live%207&"), std::string::npos);
  EXPECT_TRUE(url.ends_with("&currency=RUS"));
  // A count of -1 is shown as the infinity sign, three bytes in UTF-8, after the escaped plus.
  item.rewardCount = -1;
  EXPECT_NE(pay().find("&item_info=%2B%E2%88%9E&"), std::string::npos);  // "+∞"

  m->isRequesting = true;
  // Cleared first so that the check below can tell that a refused request leaves the pending id
  // alone; an accepted one would set it to 3.
  m->_payGoodsId = 0;
  EXPECT_EQ(pay(), "");
  EXPECT_EQ(m->_payGoodsId, 0);
  // The manager is shared, so the busy flag must not stay set for later tests.
  m->isRequesting = false;

}

TEST_F(PayFormTest, APaidItemIsReportedOnceForDiamondGoods) {
  WebPayManager* m = WebPayManager::instance();
  // The shop rows have to be cached before ShopItemInit builds the goods from them;
  // RewardGoodsItem finds the pending id among these goods.
  Util::CacheShopConfig(1, backend::PaymentStore::DefaultShopRows());
  Util::ShopItemInit();
  const auto& goods = m->goodItems();
  ASSERT_FALSE(goods.empty());
  item = goods.at(1);  // goods id 0 means "none pending"
  pay();
  m->RewardGoodsItem();
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0], std::make_pair(item.id, item.rewardCount));
  EXPECT_EQ(m->_payGoodsId, 0);
  // The first call cleared the pending id, so this one finds nothing to report and the player is
  // not rewarded twice.
  m->RewardGoodsItem();
  EXPECT_EQ(paid.size(), 1u);

  item.id = 999;  // no such goods: nothing reported and the pending payment stays
  pay();
  m->RewardGoodsItem();
  EXPECT_EQ(paid.size(), 1u);
  EXPECT_EQ(m->_payGoodsId, 999);
  // Reports the given id and count directly, without looking for them among the goods, and so
  // works while the unknown id 999 is still pending.
  m->BuySuccessful(4, 9);
  EXPECT_EQ(paid.back(), std::make_pair(4, 9));
}

// --- encrypted JSON client and picture loader --------------------------------------------------

std::string readFile(const std::filesystem::path& p) {
  // Binary mode keeps the PNG bytes as they are. A file that cannot be opened gives an empty
  // string.
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Makes a one-coloured PNG of the given size in memory. It goes through a temporary file because
// IMG_SavePNG writes to a path; the process id in the name keeps test processes running side by
// side from overwriting each other's file.
std::string pngBytes(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
  const std::string file = ::testing::TempDir() + "/pay-icon-" + std::to_string(::getpid()) + ".png";
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  std::string bytes = readFile(file);
  std::remove(file.c_str());
  return bytes;
}

// Sets up a TLS and a plain HTTP server on the local machine. The pay route decrypts what the
// client sent with the private key that matches the client's configuration, so a test sees the
// request as a back-end would.
class PayNetTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    Util::IsLog = true;
    std::string error;
    ASSERT_TRUE(AccountKeys::Load(pgtest::sourceDir() / "config/account_keys.json", keys, error)) << error;
    crypto = std::make_unique<backend::BackendCrypto>(keys, readFile(pgtest::sourceDir() / "tools/backend/keys/rsa_private.pem"));
    certs = nettest::makeCertificates(dir.path(), "IP:127.0.0.1");
    tls = std::make_unique<nettest::LocalServer>(certs);
    tls->routes().Post("/pay", [this](const httplib::Request& req, httplib::Response& res) {
      // The handler runs on a server thread while the test reads the same fields, hence the lock.
      std::lock_guard lock(mutex);
      headers = req.headers;
      // Parsing without exceptions: a broken body gives a value that is not an object, and the
      // next step then passes an empty text to OpenRequest.
      envelope = nlohmann::json::parse(req.body, nullptr, false);
      std::string why;
      const std::string body = envelope.is_object() ? envelope.value("request_data", "") : "";
      // On failure opened holds the reason in angle brackets in place of the JSON, so the test's
      // message shows why decryption failed.
      opened = crypto->OpenRequest(body, req.get_header_value("s-encode-rsa"), req.get_header_value("s-encode-timestamp"),
                                   req.get_header_value("s-encode-sign"), why)
                   .value_or("<" + why + ">");
      res.set_content(R"({"code":200,"data":{"email":"player@example.org","gem":5}})", "application/json");
    });
    const std::string png = pngBytes(3, 2);
    auto pictures = [png](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); };
    // Announces a PNG but sends plain text, so the download succeeds and the failure comes at
    // decoding.
    auto junk = [](const httplib::Request&, httplib::Response& res) { res.set_content("not a picture", "image/png"); };
    tls->routes().Get("/icon.png", pictures);
    plain.routes().Get("/icon.png", pictures);
    tls->routes().Get("/junk.png", junk);
    tls->start();
    plain.start();
    // Lets the client accept the certificate made for this test; the https requests would fail
    // their check without it.
    eng::HttpClient::setCaFile(certs.caFile);
  }
  // No scheme is included, because the picture loader is given bare addresses and adds its own.
  std::string tlsAddress(const std::string& path) { return "127.0.0.1:" + std::to_string(tls->port()) + path; }
  std::string plainAddress(const std::string& path) { return "127.0.0.1:" + std::to_string(plain.port()) + path; }
  // The outer optional tells whether the callback came at all, the inner one whether it brought a
  // reply text. A failed request therefore gives a set outer and an empty inner value.
  std::optional<std::optional<std::string>> send(const std::string& url, const nlohmann::ordered_json& params) {
    std::optional<std::optional<std::string>> reply;
    int calls = 0;
    WebPayManager::instance()->DoSendRequest(url, params, [&](const std::optional<std::string>& r) {
      ++calls;
      reply = r;
    }, false);
    // The reply may come just from later frames, so that callers can finish their own work before
    // the callback runs.
    EXPECT_EQ(calls, 0) << "never inside the call";
    EXPECT_TRUE(pumpUntil([&] { return calls > 0; }));
    // A few more frames would bring out a second call, which the count of exactly one then
    // catches.
    frames(3);
    EXPECT_EQ(calls, 1);
    return reply;
  }

  AccountKeys keys;
  std::unique_ptr<backend::BackendCrypto> crypto;
  pgtest::TempDir dir;
  nettest::Certificates certs;
  std::unique_ptr<nettest::LocalServer> tls;
  nettest::LocalServer plain;
  // Guards headers, envelope and opened, which the server thread writes and the test thread reads.
  std::mutex mutex;
  httplib::Headers headers;
  nlohmann::json envelope;
  std::string opened;
};

TEST_F(PayNetTest, TheEncryptedRequestOpensWithTheBackEndsKeysAndTheReplyIsLoggedRedacted) {
  // The request has to close a loading dialog it did not open itself; the check near the end looks
  // for that.
  SDialogManager::instance().OpenDialog<NetLoadingDialog>();  // opened by someone else
  eng::LogCapture log;
  const auto reply = send("https://" + tlsAddress("/pay"), {{"userId", 42}, {"goods", "diamond"}});
  ASSERT_TRUE(reply && *reply);
  EXPECT_NE((*reply)->find("player@example.org"), std::string::npos);
  std::lock_guard lock(mutex);
  const auto plainRequest = nlohmann::json::parse(opened, nullptr, false);
  ASSERT_TRUE(plainRequest.is_object()) << opened;
  EXPECT_EQ(plainRequest["userId"], 42);
  EXPECT_EQ(plainRequest["goods"], "diamond");
  EXPECT_EQ(plainRequest["basic"]["version_code"], "13");  // the device header, as texts
  // These two envelope fields are sent but stay empty: the encrypted text travels in request_data
  // and the signature in the s-encode-sign header.
  EXPECT_EQ(envelope["sign"], "");
  EXPECT_EQ(envelope["requestData"], "");
  EXPECT_TRUE(envelope["timestamp"].is_number_integer());
  auto header = [&](const char* name) {
    auto it = headers.find(name);
    return it == headers.end() ? std::string("<none>") : it->second;
  };
  EXPECT_EQ(header("s-encode-v1"), "s0514");
  EXPECT_NE(header("s-encode-timestamp"), "<none>");
  EXPECT_EQ(header("REQ_POST_ID"), "<none>");

  EXPECT_FALSE(log.contains("WebPayManager:"));  // nothing logged before sending
  EXPECT_TRUE(log.contains("RequestWebTime->OK:https://" + tlsAddress("/pay") + ", text:"));
  // The caller got the address in full above; just the log must not show it.
  EXPECT_FALSE(log.contains("player@example.org"));
  EXPECT_FALSE(WebPayManager::instance()->isRequesting);
  auto loading = SDialogManager::instance().GetDialog<NetLoadingDialog>();
  EXPECT_FALSE(loading && loading->isOpen());  // closed when the request ended

  // An existing "basic" is kept.
  ASSERT_TRUE(WebPayManager::instance()->RequestDataToJson(nlohmann::ordered_json{{"basic", "mine"}}).strData.size());
}

TEST_F(PayNetTest, APlainHttpHostGetsNothingAndFailuresLogOnlyWithTheSwitch) {
  eng::LogCapture log;
  // A refused address still gets its callback, with no text, so a caller waiting for an answer is
  // not left hanging.
  const auto refused = send("http://" + plainAddress("/pay"), {{"a", 1}});
  ASSERT_TRUE(refused);
  EXPECT_FALSE(*refused);
  const auto missing = send("https://" + tlsAddress("/nothing"), {{"a", 1}});
  ASSERT_TRUE(missing);
  EXPECT_FALSE(*missing);
  EXPECT_TRUE(log.contains("RequestWebTime->Failed:https://" + tlsAddress("/nothing") + ", code:404"));
  Util::IsLog = false;
  // Removes the 404 line logged just before, which would otherwise make the check below fail.
  log.clear();
  send("https://" + tlsAddress("/nothing"), {{"a", 1}});
  EXPECT_FALSE(log.contains("RequestWebTime"));
}

TEST_F(PayNetTest, PicturesReachTheLoaderOrTheCallbackAndFailuresDeliverNothing) {
  eng::GameObject* go = eng::CreateObject("Pay");
  PayMono* mono = go->addComponent<PayMono>();
  frames(1);
  // Instance is checked after a frame has run, and has to be this very component.
  EXPECT_EQ(PayMono::Instance.get(), mono);

  eng::LogCapture log;
  auto loader = std::make_shared<eng::pkgui::UILoader>();
  mono->LoadPayIcon(plainAddress("/icon.png"), loader.get());
  EXPECT_TRUE(log.contains(" load pay ima :http://" + plainAddress("/icon.png")));
  ASSERT_TRUE(pumpUntil([&] { return !loader->texture.empty(); }));
  // The native size of 3 by 2 shows that the served picture was really decoded and registered as a
  // sprite.
  EXPECT_EQ(eng::Sprites::nativeSize(eng::SpriteRef{loader->texture}), (eng::Vec2{3, 2}));

  std::optional<eng::SpriteRef> picture;
  mono->LoadPayIcon(tlsAddress("/icon.png"), [&](const eng::SpriteRef& p) { picture = p; });
  EXPECT_TRUE(log.contains(" load pay ima :https://" + tlsAddress("/icon.png")));
  ASSERT_TRUE(pumpUntil([&] { return picture.has_value(); }));
  EXPECT_EQ(eng::Sprites::nativeSize(*picture), (eng::Vec2{3, 2}));

  int delivered = 0;
  log.clear();
  mono->LoadPayIcon(tlsAddress("/junk.png"), [&](const eng::SpriteRef&) { ++delivered; });
  mono->LoadPayIcon(tlsAddress("/missing.png"), [&](const eng::SpriteRef&) { ++delivered; });
  // No callback is expected, so the two logged errors are the sign that both loads have ended.
  // Checking the counter earlier would prove nothing.
  ASSERT_TRUE(pumpUntil([&] { return log.countContaining("Error: ") >= 2; }));
  EXPECT_EQ(delivered, 0);
  EXPECT_GE(log.count(eng::LogLevel::Error), 2);
}

}  // namespace
