/*
 * Walks a web purchase from the shop to the credited payment, against a local TLS back-end.
 * RequestPay fetches the payment channels, a press on a channel button fetches the payment link,
 * and the recorded link is then read and paid over HTTP from the test itself. Replies arrive while
 * frames are pumped, so the tests wait on visible state with pumpUntil before they look at
 * results. The back-end's switches and payment store are shared with the test, which flips
 * failures on and reads payments directly. The last two suites need no server: they check the
 * request parameters and the link rules on their own.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <regex>
#include <string>

#include "account/DiamondBalance.h"
#include "engine/data/SceneLoader.h"
#include "account/LoginDialog.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "account/RegisterGuideDialog.h"
#include "framework/ui/UGUIExtensions.h"
#include "account/NetLoadingDialog.h"
#include "engine/net/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/SPlayer.h"
#include "framework/ui/SDialogManager.h"
#include "framework/util/Util.h"
#include "game/GameComponents.h"
#include "payment/PayManager.h"
#include "payment/PaymentComponentDialog.h"
#include "payment/WebPayManager.h"
#include "tests/backend/BackendFixture.h"

namespace {

// The order id of a payment page's link.
std::string orderOf(const std::string& link) {
  std::smatch m;
  // The leading [?&] keeps a longer parameter name ending in "order" from matching, and the id
  // class stops at the next "&": "?order=PG12&mirelo=1" gives "PG12". A link without an order
  // gives "".
  return std::regex_search(link, m, std::regex("[?&]order=([A-Za-z0-9]+)")) ? m[1].str() : "";
}
// Reads the payment page as a browser would; its body, or "" when it did not load.
std::string readPage(const backend::BackendServer& server, const std::string& link) {
  httplib::SSLClient client("127.0.0.1", server.port());
  client.set_ca_cert_path(server.caFile().c_str());
  // With verification on, a reply comes only when the server's certificate checks out against this
  // CA file, so a failed TLS handshake also ends in the empty result.
  client.enable_server_certificate_verification(true);
  // Only the order id is taken from the link; host, port and path are fixed here. The link's own
  // address therefore has to be checked separately, as the purchase test does.
  const auto page = client.Get("/hpay/pay?order=" + orderOf(link) + "&mirelo=1");
  // The result converts to false when no response came at all, so it must be tested before the
  // status is read.
  return page && page->status == 200 ? page->body : "";
}
// Posts the page's form; the HTTP status.
int postForm(const backend::BackendServer& server, const std::string& order) {
  httplib::SSLClient client("127.0.0.1", server.port());
  client.set_ca_cert_path(server.caFile().c_str());
  client.enable_server_certificate_verification(true);
  // Params go out as a form-encoded body, which is what a browser sends for the page's form.
  const auto paid = client.Post("/hpay/pay", httplib::Params{{"order", order}});
  // -1 means no response arrived; it cannot be mistaken for an HTTP status.
  return paid ? paid->status : -1;
}

// Fixture for a player standing in the shop: UI root loaded, shop rows built, nobody logged in
// until logIn is called.
class WebPayFlowTest : public backendtest::BackendTest {
 protected:
  // The base runs first because it provides the engine that the UI system is installed on. The
  // shop rows must be cached before ShopItemInit builds the items from them, so that RequestPay(0)
  // has goods to find without a configuration request.
  void SetUp() override {
    BackendTest::SetUp();
    registerGameComponents();
    eng::UiSystem::install(*engine);
    eng::UrlOpener::useRecorder(true);
    SPlayer::instance()->CheckInit();
    Util::CacheShopConfig(1, backend::PaymentStore::DefaultShopRows());
    Util::ShopItemInit();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its UI
    // root.
    ASSERT_NE(eng::Instantiate("Prefab/UIRoot"), nullptr);
    frames(1);
  }
  // Creates the account in the server's store and writes its id straight into the login manager,
  // so no login request is involved. The order is credited by this id, which is why it has to be
  // one the back-end knows.
  void logIn(const std::string& email) {
    user = server.store().createAccount(email, "", "secret-pass").value();
    LoginUIManager::SetLastUserAccount(email);
    LoginNetManager::instance()->account = email;
    LoginNetManager::instance()->loginId = std::to_string(user);
  }
  // Null as long as no channel dialog has been opened, so waiting conditions test the pointer
  // before calling isOpen().
  std::shared_ptr<PaymentComponentDialog> channels() {
    return SDialogManager::instance().GetDialog<PaymentComponentDialog>();
  }
  // Static, so that lambdas without a capture can call it in pumpUntil.
  static bool loadingOpen() {
    auto d = SDialogManager::instance().GetDialog<NetLoadingDialog>();
    return d && d->isOpen();
  }
  static std::string text(eng::GameObject* root, const char* path) {
    auto* t = root ? UGUIExtensions::FindCom<eng::Text>(root, path) : nullptr;
    return t ? t->text : "<none>";
  }
  // Dialog data made by hand, so a test can open the channel dialog with exactly the attributions
  // it wants and without asking the server for them.
  static PaymentComponentData goods(std::vector<Attributions> attributions) {
    PaymentComponentData d;
    d.goods = 3000;
    d.itemType = 1;
    d.priceTxt = "5";
    d.goodsIcon = "ima/diamond";
    d.payList.attributions = std::move(attributions);
    return d;
  }
  // The back-end's id of the logged-in account, 0 before logIn; used to ask the store what this
  // account may claim.
  std::int64_t user = 0;
};

TEST_F(WebPayFlowTest, BuyingOpensTheChannelsThenThePaymentPageWhosePaymentIsListed) {
  logIn("buyer@example.org");
  WebPayManager::instance()->RequestPay(0);
  // The dialog and its buttons depend on the server's reply, so all three conditions are polled
  // together, the null check first.
  ASSERT_TRUE(pumpUntil([&] { return channels() && channels()->isOpen() && channels()->channelButtons.size() == 2; }));
  // The shared pointer keeps the dialog object alive after the button press closes it, so isOpen()
  // can still be asked below.
  auto dialog = channels();
  eng::GameObject* page = dialog->panel.get();
  EXPECT_EQ(text(page, "bg/top/price/cash"), "$5");
  EXPECT_EQ(text(page, "bg/top/goods/cash"), "3000");
  eng::GameObject* card = dialog->channelButtons[0].get();
  eng::GameObject* wallet = dialog->channelButtons[1].get();
  // Fatal, because both buttons are dereferenced from here on.
  ASSERT_TRUE(card && wallet);
  EXPECT_EQ(text(card, "default/channelText"), "Card");
  EXPECT_EQ(text(wallet, "default/channelText"), "Wallet");
  EXPECT_LT(wallet->transform.rect.anchoredPosition.y, card->transform.rect.anchoredPosition.y);  // not on top of it
  // The icons come from the channel's host and take the place of the text.
  ASSERT_TRUE(pumpUntil([&] { return wallet->find("image")->activeSelf() && card->find("image")->activeSelf(); }));
  EXPECT_FALSE(wallet->find("default")->activeSelf());
  EXPECT_TRUE(wallet->find("image")->getComponent<eng::Image>()->sprite.path.starts_with("mem:"));

  wallet->getComponent<eng::Button>()->press();
  // The dialog closes within the press itself, while the link still has to come from the server;
  // hence the wait that follows.
  EXPECT_FALSE(dialog->isOpen());
  ASSERT_TRUE(pumpUntil([] { return !eng::UrlOpener::opened().empty(); }));
  const std::string link = eng::UrlOpener::opened().front();
  EXPECT_TRUE(link.starts_with(server.url() + "/hpay/pay?order=")) << link;
  // The pattern is anchored at the end: exactly 24 hexadecimal digits follow "PG", and mirelo is
  // the last parameter.
  EXPECT_TRUE(std::regex_search(link, std::regex("\\?order=PG[0-9a-f]{24}&mirelo=1$"))) << link;
  EXPECT_FALSE(loadingOpen());

  // Until paid, the order is nobody's reward; paid, it is listed for the account that bought it.
  EXPECT_TRUE(server.payments().claimable(user).empty());
  const std::string form = readPage(server, link);
  EXPECT_NE(form.find("3000 diamonds for 5.00 USD"), std::string::npos) << form;
  EXPECT_NE(form.find("<input type=\"hidden\" name=\"order\" value=\"" + orderOf(link) + "\">"), std::string::npos);
  // The form carries nothing but the order id, so the account, amount and goods credited below
  // come from what the server stored when it made the order.
  ASSERT_EQ(postForm(server, orderOf(link)), 200);
  const auto listed = server.payments().claimable(user);
  // Fatal, since listed[0] is read next.
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].itemCount, 3000);
  EXPECT_EQ(listed[0].itemType, 1);
  EXPECT_DOUBLE_EQ(listed[0].amount, 5);
  // Paying again changes nothing.
  ASSERT_EQ(postForm(server, orderOf(link)), 200);
  EXPECT_EQ(server.payments().claimable(user).size(), 1u);
  EXPECT_NE(readPage(server, link).find("Already paid"), std::string::npos);
  // An order id nobody was given pays nothing.
  EXPECT_EQ(postForm(server, "PG000000000000000000000000"), 404);
  EXPECT_EQ(postForm(server, "<script>"), 404);
}

// The three cases build on each other: no remembered account leads to the sign-up guide, a
// remembered account without a login to the login dialog, and a login with an unknown product id
// to nothing at all. The log capture starts first so that it covers all three.
TEST_F(WebPayFlowTest, NoPaymentStartsWithoutALoginOrForGoodsThatDoNotExist) {
  eng::LogCapture log;
  WebPayManager::instance()->RequestPay(0);  // nobody ever signed up
  EXPECT_TRUE(SDialogManager::instance().GetDialog<RegisterGuideDialog>()->isOpen());
  // Clears the screen between the cases, so the next dialog is judged without the previous one
  // still open.
  SDialogManager::instance().CloseAllDialog();
  LoginUIManager::SetLastUserAccount("known@example.org");  // signed up, not logged in
  WebPayManager::instance()->RequestPay(0);
  EXPECT_TRUE(SDialogManager::instance().GetDialog<LoginDialog>()->isOpen());
  SDialogManager::instance().CloseAllDialog();
  logIn("buyer@example.org");
  WebPayManager::instance()->RequestPay(4711);
  // Leaves time for a request or dialog to appear before their absence is checked.
  frames(30);
  EXPECT_FALSE(loadingOpen());
  EXPECT_FALSE(channels());
  EXPECT_EQ(log.countContaining("NetClient"), 0);  // nothing was sent
}

TEST_F(WebPayFlowTest, AFailedRequestOnlyClosesTheLoadingPage) {
  logIn("buyer@example.org");
  server.switches.http500 = true;
  WebPayManager::instance()->RequestPay(0);
  // The loading page opens inside RequestPay, before any reply has been handled.
  EXPECT_TRUE(loadingOpen());
  ASSERT_TRUE(pumpUntil([] { return !loadingOpen(); }));
  EXPECT_FALSE(channels());
  // The same for the link: the channel's click closes its dialog, the link fails, nothing opens.
  server.switches.http500 = false;
  WebPayManager::instance()->RequestPay(0);
  ASSERT_TRUE(pumpUntil([&] { return channels() && channels()->isOpen(); }));
  // Switched on only after the channels have arrived, so it is the link request alone that fails.
  server.switches.http500 = true;
  channels()->channelButtons[0]->getComponent<eng::Button>()->press();
  ASSERT_TRUE(pumpUntil([] { return !loadingOpen(); }));
  // A few more frames after the loading page has closed, so that a link opened late would still be
  // seen.
  frames(5);
  EXPECT_TRUE(eng::UrlOpener::opened().empty());
}

TEST_F(WebPayFlowTest, EachChannelShowsItsOwnAttributionAndAFailedIconLeavesTheText) {
  auto channel = [](std::string code, std::string host) {
    ChannelInfo c;
    c.channel_code = std::move(code);
    c.initialize_key.h5_host = std::move(host);
    return c;
  };
  const std::string good = "127.0.0.1:" + std::to_string(server.port());
  const std::string dead = "127.0.0.1:1";  // nothing listens there
  Attributions a{1, "/hpay/icon/pay_card.png", {channel("A1", good)}, "First", 0};
  // Both channels share one icon path but differ in host, so one button keeps its text while the
  // other gets its icon.
  Attributions b{2, "/hpay/icon/pay_wallet.png", {channel("B1", dead), channel("B2", good)}, "Second", 0};
  // Here the host answers but the icon path fails, the other way to end up with text only.
  Attributions c{3, "/hpay/icon/nothing.png", {channel("C1", good)}, "Third", 0};
  SDialogManager::instance().OpenDialog<PaymentComponentDialog>(std::vector<std::any>{goods({a, b, c})});
  auto dialog = channels();
  // Buttons are made per channel, not per attribution: 1 + 2 + 1 = 4.
  ASSERT_EQ(dialog->channelButtons.size(), 4u);
  const char* texts[] = {"First", "Second", "Second", "Third"};
  const bool icons[] = {true, false, true, false};
  // Both downloads that succeed must have arrived (they race each other); the failed ones leave
  // the text, which is what the rows show from the start.
  ASSERT_TRUE(pumpUntil([&] {
    return dialog->channelButtons[0]->find("image")->activeSelf() && dialog->channelButtons[2]->find("image")->activeSelf();
  }));
  // A failed download changes nothing that could be waited for, so extra frames give the two
  // failing ones time to finish.
  frames(30);
  for (std::size_t i = 0; i < 4; ++i) {
    eng::GameObject* button = dialog->channelButtons[i].get();
    EXPECT_EQ(text(button, "default/channelText"), texts[i]) << i;
    EXPECT_EQ(button->find("image")->activeSelf(), icons[i]) << i;
    EXPECT_EQ(button->find("default")->activeSelf(), !icons[i]) << i;
  }
  // An icon arriving after the dialog closed goes nowhere (and nothing crashes).
  dialog->Close();
  SDialogManager::instance().OpenDialog<PaymentComponentDialog>(std::vector<std::any>{goods({a})});
  // Closed right after opening, so the icon's download is still under way; the frames below let it
  // finish against a closed dialog.
  SDialogManager::instance().CloseDialog<PaymentComponentDialog>();
  frames(60);
}

TEST_F(WebPayFlowTest, WithoutChannelsOnlyTheGoodsPriceAndCloseButtonShow) {
  // One attribution with an empty channel list: having an attribution is not enough to get a
  // button.
  SDialogManager::instance().OpenDialog<PaymentComponentDialog>(std::vector<std::any>{goods({{1, "", {}, "Empty", 0}})});
  auto dialog = channels();
  ASSERT_TRUE(dialog->panel);
  EXPECT_FALSE(dialog->firstChannelGO->activeSelf());
  EXPECT_TRUE(dialog->channelButtons.empty());
  EXPECT_EQ(text(dialog->panel.get(), "bg/top/price/cash"), "$5");
  dialog->panel->find("bg/top/closeBtn")->getComponent<eng::Button>()->press();
  EXPECT_FALSE(dialog->isOpen());
}

// Needs the engine but no back-end, as the parameters are only built here and not sent.
class PayRequestTest : public pgtest::EngineTest {};

TEST_F(PayRequestTest, ParametersGoInTheirOrderWithTheirPlatformsAndAmounts) {
  LoginNetManager::instance()->loginId = "42";
  LoginNetManager::instance()->account = "a@example.org";
  const auto dic = PayManager::GetDic();
  std::vector<std::string> keys;
  for (const auto& [k, v] : dic.items()) keys.push_back(k);
  // Compared as a list, so a changed order fails as well as an added or dropped key.
  EXPECT_EQ(keys, (std::vector<std::string>{"order_type", "platform", "user_id", "country", "media_source", "version_code",
                                             "os_type", "email", "phone", "product_id", "uuid", "idfa"}));
  EXPECT_EQ(dic["platform"], "APPROVAL");
  EXPECT_EQ(dic["user_id"], "42");
  EXPECT_EQ(dic["email"], "a@example.org");

  PaymentComponentData data;
  data.goods = 6100;
  data.itemType = 1;
  data.priceTxt = PayManager::PriceText(10);
  const auto link = PayManager::GetPayLinkDic(data, data.priceTxt, "RECHARGE", "CARD", PayConfigResp{"P", "O", "H", {}, "I"});
  // The link request spells the platform in lower case, while GetDic above has it in capitals.
  EXPECT_EQ(link["platform"], "approval");
  EXPECT_EQ(link["amount"], "10");
  // The price text appears twice in the request, as the amount and as the balance money; the two
  // must agree.
  EXPECT_EQ(link["extend_param"]["balance_money"], "10");
  EXPECT_EQ(link["currency"], "USD");
  EXPECT_EQ(link["pay_list"], "P");
  EXPECT_EQ(link["account_info"]["user_id"], "42");
  EXPECT_EQ(link["item_count"], 6100);
  data.currency = "RUB";  // a rouble amount is sent as roubles
  EXPECT_EQ(PayManager::GetPayLinkDic(data, "999", "RECHARGE", "CARD", {})["currency"], "RUB");

  // Prices are rounded to two decimals and lose trailing zeros: 99.999 becomes 100.00 and is shown
  // as "100". The halves in this table end on an even digit: 4.985 gives 4.98, 0.125 gives 0.12
  // and 0.135 gives 0.14.
  const std::pair<double, const char*> prices[] = {{5, "5"}, {4.99, "4.99"}, {4.985, "4.98"}, {0.125, "0.12"},
                                                   {0.135, "0.14"}, {99.999, "100"}, {0, "0"}};
  for (const auto& [price, shown] : prices) EXPECT_EQ(PayManager::PriceText(price), shown) << price;
  EXPECT_NE(PayConfig::UUID(), PayConfig::UUID());
  // The 4 opening the third group is the UUID version, and 8, 9, a or b opening the fourth is the
  // standard variant.
  EXPECT_TRUE(std::regex_match(PayConfig::UUID(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
}

TEST(PayLinkTest, OnlyHttpsPagesOfTheApiHostOrThePayDomainOpen) {
  const std::string api = "https://api.plumegala.test:8443";
  const std::string domain = "plumegala.test";
  // Hosts are compared without port and letter case, so port 9000 passes although the API uses
  // 8443. The pay domain matches itself or a name that ends in a dot plus the domain; the same
  // letters without that dot do not count. Text before an "@" is user information, and the host is
  // what follows it.
  const std::pair<const char*, bool> links[] = {
      {"https://api.plumegala.test/hpay/pay?order=1", true},
      {"https://API.plumegala.test:9000/x", true},
      {"https://pay.plumegala.test/#/", true},
      {"https://plumegala.test/pay", true},
      {"http://pay.plumegala.test/", false},
      {"https://evilplumegala.test/", false},
      {"https://plumegala.test.evil.example/", false},
      {"https://pay.plumegala.test@evil.example/", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"", false},
  };
  for (const auto& [link, allowed] : links) EXPECT_EQ(WebPayManager::IsPayLinkAllowed(link, api, domain), allowed) << link;
  // An empty domain must match nothing, although every host ends in the empty string; only the API
  // host is left then.
  EXPECT_FALSE(WebPayManager::IsPayLinkAllowed("https://pay.plumegala.test/", api, ""));  // no pay domain set

  // The parameter belongs before the "#", because a browser does not send the fragment to the
  // server. The joint depends on the query: "?" when there is none, "&" after an existing
  // parameter, and nothing after a bare "?".
  const std::pair<const char*, const char*> joined[] = {
      {"https://h/p", "https://h/p?mirelo=1"},
      {"https://h/p?order=7", "https://h/p?order=7&mirelo=1"},
      {"https://h/p?", "https://h/p?mirelo=1"},
      {"https://h/#/pay", "https://h/?mirelo=1#/pay"},
      {"https://h/?a=1#/pay", "https://h/?a=1&mirelo=1#/pay"},
  };
  for (const auto& [link, result] : joined) EXPECT_EQ(WebPayManager::WithMirelo(link), result) << link;
}

}  // namespace
