#pragma once
// The payment layer's manager: the payment configuration record of the SDK's configuration JSON,
// a plain JSON client for the payment back-end's reward and key-value configuration endpoints,
// the start-up requests (shop configuration, the two rating-guide switches) and the goods list.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/LoginNetManager.h"
#include "account/LoginNetResponseData.h"
#include "engine/render/SpriteRef.h"
#include "framework/core/SManager.h"
#include "payment/PayNetRecords.h"

// The payment record of the configuration JSON; every member is a text but is_syn_release.
struct ParamConfigs {
  std::string privacy_url, refund_url, mail, h5_mail_name, trems_url, h5_url, h5_source_url, h5_tss_url, h5_pay_channel,
      h5_currency, pay_url;
  std::int32_t is_syn_release = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ParamConfigs, privacy_url, refund_url, mail, h5_mail_name, trems_url, h5_url,
                                              h5_source_url, h5_tss_url, h5_pay_channel, h5_currency, pay_url, is_syn_release)
};

template <class T> using NetResponseData = LoginNetResponseData<T>;

enum class PayNetType { RewardList = 0, Claim = 1, List_History = 2, Get = 3, Set = 4 };

class WebPayManager : public SManager<WebPayManager> {
 public:
  // One sellable goods item of the web payment, built from a shop row.
  struct ShopGoodItem {
    std::int32_t type = 0;
    std::int32_t id = 0;
    std::int32_t rewardCount = 0;
    std::string iconName;
    std::string iconUrl;  // resource path "ima/" + icon name; "" when the name is not a plain file name
    double price = 0;     // in `currency`
    std::int32_t itemType = 0;
    std::string currency = "USD";  // the currency of `price`: what is shown and sent with it
    ShopGoodItem() = default;
    ShopGoodItem(std::int32_t type, std::int32_t id, std::int32_t count, double price, std::string iconName,
                 std::string iconUrl, std::int32_t itemType);
  };
  using EncryptionData = LoginNetManager::EncryptionData;

  static constexpr double kTimeoutSeconds = 15;

  bool isRequesting = false;
  std::map<PayNetType, std::string> _urls;

  WebPayManager();

  // --- configuration and prices ---
  // The payment record, read from the SDK's configuration JSON on first use (again later while
  // that gives nothing).
  static const ParamConfigs* GetParamConfigs();
  // Puts a payment record in place of the configuration JSON's (tests; none: read it again).
  static void UseParamConfigs(std::optional<ParamConfigs> config);
  bool IsReleasePay() const;
  static bool IsRUS();
  static std::string CurrencySymbol();
  static std::string CurrencyCode();  // "RUB" when IsRUS, else "USD"
  static double ToCurrencyWithUSD(double usd);
  static std::string Refund_url();
  static std::string CountToStr(std::int32_t count) { return count == -1 ? "∞" : std::to_string(count); }
  static std::string Reward_URL() { return LoginNetManager::URL() + "/hpay/reward/"; }
  static std::string Get_URL() { return LoginNetManager::URL() + "/hpay/app/config/"; }

  // --- goods ---
  // Built once per process from the parsed shop rows, in ProductId order.
  const std::vector<ShopGoodItem>& goodItems();
  const ShopGoodItem* GetGoodsItem(std::int32_t goodsId);
  const ShopGoodItem* GetGoodsItemByTypeAndRewardCount(std::int32_t itemType, std::int32_t rewardCount);
  double GetPrice(std::int32_t id);

  // --- web payment ---
  // Starts a web payment of the goods item: a logged-in player (else the sign-up guide or the
  // login dialog opens), the payment configuration, then the payment-channel dialog. onPayOk is
  // not called: the diamonds come through the reward polling.
  void RequestPay(std::int32_t goodsId, std::function<void()> onPayOk = {});
  // GETs "https://" + url and hands the picture to gLoader; a failure is logged and gLoader is not
  // called.
  void LoadImageFromURL(const std::string& url, std::function<void(const eng::SpriteRef&)> gLoader);
  void LoadPayIcon(const std::string& url, std::function<void(const eng::SpriteRef&)> action) {
    LoadImageFromURL(url, std::move(action));
  }
  // True when the link is an https page on the API host's domain or the configured pay domain.
  static bool IsPayLinkAllowed(const std::string& link);
  static bool IsPayLinkAllowed(const std::string& link, const std::string& apiHost, const std::string& payDomain);
  // The link with "mirelo=1" added to its query ("?" or "&"), before any fragment.
  static std::string WithMirelo(const std::string& link);
  // Opens an allowed link (with WithMirelo) in the browser; a refused one is logged.
  static bool OpenPayLink(const std::string& link);

  // --- plain JSON client ---
  template <class T> EncryptionData RequestDataToJson(const T& record) const;
  // Posts; onResponse gets the reply body, or null on any failure, exactly once on a later frame.
  void DoSendRequest(PayNetType netType, const EncryptionData& encryptionData,
                     std::function<void(const std::optional<std::string>&)> onResponse, bool requestingTips);
  template <class T> static NetResponseData<T> ByteToResponseData(const std::optional<std::string>& raw) {
    return LoginNetManager::ByteToResponseData<T>(raw);
  }
  void ShowRequestingTips();
  void HideRequestingTips();

  // --- earlier web payment form and its encrypted JSON client (no caller) ---
  using PayOkCallback = std::function<void(std::int32_t goodsId, std::int32_t rewardCount)>;
  // The encrypted request body.
  struct RequestData {
    std::string sign;
    std::int64_t timestamp = 0;
    nlohmann::ordered_json requestData;
    std::string request_data;
  };
  std::int32_t _payGoodsId = 0;  // goods of the pending web payment; 0: none
  PayOkCallback _onPayOk;
  // Builds the payment page's address for the item (every parameter value URL-encoded) and logs
  // it; the address is returned, not opened. "" while a request runs or without a payment
  // configuration.
  std::string RequestPay(const ShopGoodItem& good, PayOkCallback onPayOk);
  // Reports the pending goods item to the pay form's callback once, for diamond goods (type 0).
  void RewardGoodsItem();
  void BuySuccessful(std::int32_t id, std::int32_t reward);
  // The SDK's device header as a map of texts (empty, logged, when it is not a JSON object).
  static std::map<std::string, std::string> GetBasicDict();
  // The map with "basic" added when missing, AES-encrypted under a fresh vector that travels
  // RSA-wrapped, signed over salt, body and time stamp. All fields empty (logged) when a cipher
  // step fails.
  EncryptionData RequestDataToJson(const nlohmann::ordered_json& requestData) const;
  // Posts the encrypted map to `url` (https only); onResponse gets the reply body, or null on any
  // failure, exactly once on a later frame. The loading dialog is closed when it ends.
  void DoSendRequest(const std::string& url, const nlohmann::ordered_json& param,
                     std::function<void(const std::optional<std::string>&)> onResponse, bool requestingTips);

  // --- start-up requests ---
  enum class GuideConfigKey { LevelGuideOpen = 0, GameDurationOpen = 1, LevelGuideData = 2, GameDurationData = 3 };
  static std::string GuideKeyName(GuideConfigKey key);
  // The shop configuration key, written and read under this one name.
  static constexpr const char* kShopConfigKey = "Shop";
  void GetShopConfigData();
  void GetGuideOpenData(GuideConfigKey key);
  void GetGuideConfigData(GuideConfigKey key);

  // --- reward polling and claims (WebRecharge.cpp) ---
  static constexpr const char* kRechargeTimer = "WebRechargeTimer";
  static constexpr float kPollInterval = 5;
  // Starts the 5 s polling while logged in with a decimal id (the first request at once when
  // atOnce). A cycle runs only once the balance of the login has loaded, so a balance load never
  // overwrites a claim that arrived before it.
  void StartCheckWebRecharge(bool atOnce);
  void StopCheckWebRecharge();
  // One list-and-claim cycle; does nothing while a cycle runs.
  void RequestRewardList();
  // Claims the ids together with every claim still unanswered for this account.
  void RequestClaim(const std::vector<std::string>& ids);
  bool cycleRunning() const { return _cycleRunning; }
  // Applies a claim reply: each order id is credited once ever; diamond rewards go to the wallet
  // and the first grant opens the reward view; an offer's reward owes its grant (OfferSales).
  // Returns the diamonds added.
  std::int32_t ApplyClaim(const PayNetGetClaim& claim);
  // The account's decimal id, or none (no login, or an id the records cannot carry).
  static std::optional<std::int32_t> UserId();
  // Stored lists: order ids already credited, and the ids of claims not yet answered.
  static std::vector<std::string> CreditedOrders();
  static std::vector<std::string> PendingClaims(std::int32_t userId);
  // Raised with the diamonds of every credited claim reply (tests, effects).
  static eng::Event<std::int32_t>& rewardCredited();

  // --- reward history (MailHistory.cpp) ---
  // Posts the history request of the logged-in account; callback(rewards) only for a successful
  // reply with a reward array (diamond rewards then read "diamonds").
  void GetMailHistory(std::function<void(const std::vector<PayNetReward>&)> callback);

  // Signals up: the shop configuration was applied (store purchasing may start), the play-time
  // guide's settings arrived (the start-up component starts its countdown).
  static eng::Event<>& shopConfigApplied();
  static eng::Event<>& gameDurationGuideReady();

  // Engine reset between tests.
  static void ResetStatics();

 private:
  std::unique_ptr<std::vector<ShopGoodItem>> _goods;
  bool _cycleRunning = false;
  unsigned _cycleSerial = 0;  // a cycle that outlived a stop or a new start is ignored
};

template <class T> WebPayManager::EncryptionData WebPayManager::RequestDataToJson(const T& record) const {
  nlohmann::ordered_json requestData = nlohmann::ordered_json::parse(nlohmann::json(record).dump());
  requestData["basic"] = {{"product_id", LoginNetManager::ProductId()}};
  requestData["user_id"] = nullptr;  // the reward records carry their own userId
  nlohmann::ordered_json envelope = {{"requestData", requestData}, {"request_data", ""}, {"sign", ""}, {"timestamp", 0}};
  return EncryptionData{envelope.dump(), "", "", ""};
}
