/*
 * Talks to the payment back-end and opens its pages. Goods come from the shop rows, priced in the
 * currency of the payment configuration, and are cached. Two request clients share the
 * isRequesting flag: a plain one for prepared bodies and one that encrypts and signs its JSON. The
 * start-up requests fill the shop and guide settings in Util and raise signals for the other
 * payment classes. A payment either builds a form address or opens the channel dialog, and a
 * returned link must pass the host check before the browser gets it.
 */
#include "payment/WebPayManager.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "account/AESHelper.h"
#include "account/AccountKeys.h"
#include "account/AccountLog.h"
#include "account/ApiHost.h"
#include "account/LoginUIManager.h"
#include "account/BackendContract.h"
#include "account/MD5Helper.h"
#include "account/RSAHelper.h"
#include "account/NetLoadingDialog.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlOpener.h"
#include "engine/render/Sprites.h"
#include "framework/core/SPlayer.h"
#include "framework/loading/LoadUtil.h"
#include "framework/shell/UserLoginObj.h"
#include "framework/ui/SDialogManager.h"
#include "framework/util/Util.h"
#include "payment/PayManager.h"
#include "payment/PaymentComponentDialog.h"
#include "payment/WebPayUtil.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/bridge/SdkConst.h"

namespace {
// The one cached payment configuration: filled on demand by GetParamConfigs, replaced by
// UseParamConfigs and emptied on an engine reset.
std::optional<ParamConfigs>& paramConfig() {
  static std::optional<ParamConfigs> s_config;
  return s_config;
}
[[maybe_unused]] const bool g_resetRegistered = [] {
  eng::Engine::addResetHook([] { WebPayManager::ResetStatics(); });
  return true;
}();

// Half to even at two decimals, as the shop's price texts round.
double round2(double v) {
  // Works on hundredths: 0.125 becomes 12.5, which rounds to the even 12 and gives 0.12.
  const double scaled = v * 100;
  double r = std::nearbyint(scaled);  // default rounding mode: to nearest, ties to even
  // Multiplying can leave a tie slightly off one half, so anything within 1e-9 of it is treated as
  // a tie. For 101.4999999999, half is 50.75, which rounds to 51 and doubles to 102, giving 1.02
  // where plain rounding would give 1.01.
  if (std::fabs(scaled - r) > 0.5 - 1e-9 && std::fabs(scaled - r) < 0.5 + 1e-9) r = 2 * std::round(scaled / 2);
  return r / 100;
}
}  // namespace

// The price passed in is in dollars. It is converted here and stored with its currency code, so
// later readers must not convert it again.
WebPayManager::ShopGoodItem::ShopGoodItem(std::int32_t type_, std::int32_t id_, std::int32_t count, double price_,
                                          std::string iconName_, std::string iconUrl_, std::int32_t itemType_)
    : type(type_), id(id_), rewardCount(count), iconName(std::move(iconName_)), iconUrl(std::move(iconUrl_)),
      price(ToCurrencyWithUSD(price_)), itemType(itemType_), currency(CurrencyCode()) {}

WebPayManager::WebPayManager() {
  // The endpoint word is appended directly, so both base addresses must bring their own trailing
  // separator.
  const std::string reward = Reward_URL();
  const std::string get = Get_URL();
  _urls = {{PayNetType::RewardList, reward + "list"},
           {PayNetType::Claim, reward + "claim"},
           {PayNetType::List_History, reward + "list_history"},
           {PayNetType::Get, get + "get"},
           {PayNetType::Set, get + "set"}};
}

void WebPayManager::ResetStatics() { paramConfig().reset(); }
// Passing no value empties the cache, and the next read goes back to the SDK's text.
void WebPayManager::UseParamConfigs(std::optional<ParamConfigs> config) { paramConfig() = std::move(config); }

// Only a successful read is cached; after a failure each call tries again. Bad JSON gives a
// discarded value instead of an exception, while a field of the wrong type throws and is logged.
// The pointer leads into the static cache, so don't keep it across UseParamConfigs or a reset.
const ParamConfigs* WebPayManager::GetParamConfigs() {
  auto& config = paramConfig();
  if (!config) {
    const std::string text = Sdk::GetString(SdkConst::JSON_NAME, 0, "");
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_discarded() && j.is_object()) {
      try {
        config = j.get<ParamConfigs>();
      } catch (const nlohmann::json::exception& e) {
        eng::Log::error(std::string("WebPayManager: the payment configuration does not read: ") + e.what());
      }
    }
  }
  return config ? &*config : nullptr;
}

bool WebPayManager::IsReleasePay() const {
  const ParamConfigs* c = GetParamConfigs();
  return c && c->is_syn_release == 1;
}
bool WebPayManager::IsRUS() {
  // The configuration marks rubles with the word "RUS", which differs from the currency code "RUB"
  // returned below. Without a configuration the answer is dollars.
  const ParamConfigs* c = GetParamConfigs();
  return c && c->h5_currency == "RUS";
}
std::string WebPayManager::CurrencySymbol() { return IsRUS() ? "₽" : "$"; }
std::string WebPayManager::CurrencyCode() { return IsRUS() ? "RUB" : "USD"; }
double WebPayManager::ToCurrencyWithUSD(double usd) {
  if (!IsRUS()) return usd;
  // One dollar counts as 100 rubles, with fractions dropped. The small addend keeps a product just
  // under a whole number from losing a ruble: 0.99 gives 9900.001, then 99.00001, then 99.
  return std::floor((usd * 10000 + 0.001) * 0.01);
}
std::string WebPayManager::Refund_url() {
  const ParamConfigs* c = GetParamConfigs();
  return c ? c->refund_url : "";
}

// --- goods ---------------------------------------------------------------------------------------

const std::vector<WebPayManager::ShopGoodItem>& WebPayManager::goodItems() {
  // The list is built on the first call and reused, with prices and currency as they were then.
  // The lookups below return pointers into it.
  if (!_goods) {
    // The loop dereferences the shop rows, so they are loaded first if nobody has done so. Every
    // item built here has type 0, the type RewardGoodsItem pays out.
    if (!Util::ShopItemCfg) Util::ShopItemInit();
    _goods = std::make_unique<std::vector<ShopGoodItem>>();
    for (const auto& [id, row] : *Util::ShopItemCfg)
      _goods->emplace_back(0, row.ProductId, row.propCount, round2(row.Price), row.ItemImageName,
                           LoadUtil::IconPath(row.ItemImageName).value_or(""), row.itemType);
  }
  return *_goods;
}

// Returns the first match, or null for an unknown id; the pointer is borrowed from the cached
// list.
const WebPayManager::ShopGoodItem* WebPayManager::GetGoodsItem(std::int32_t goodsId) {
  for (const auto& item : goodItems())
    if (item.id == goodsId) return &item;
  return nullptr;
}

const WebPayManager::ShopGoodItem* WebPayManager::GetGoodsItemByTypeAndRewardCount(std::int32_t itemType,
                                                                                   std::int32_t rewardCount) {
  // Both values must match. If several goods share them, the first in list order wins.
  for (const auto& item : goodItems())
    if (item.itemType == itemType && item.rewardCount == rewardCount) return &item;
  return nullptr;
}

double WebPayManager::GetPrice(std::int32_t id) {
  // The stored price is already in the shown currency and is only rounded again. An unknown id
  // gives 0, which a caller can't tell from a free item.
  const ShopGoodItem* item = GetGoodsItem(id);
  return item ? round2(item->price) : 0;
}

// --- plain client --------------------------------------------------------------------------------

void WebPayManager::ShowRequestingTips() {
  isRequesting = true;
  SDialogManager::instance().OpenDialog<NetLoadingDialog>();
}
void WebPayManager::HideRequestingTips() {
  isRequesting = false;
  SDialogManager::instance().CloseDialog<NetLoadingDialog>();
}

void WebPayManager::DoSendRequest(PayNetType netType, const EncryptionData& encryptionData,
                                  std::function<void(const std::optional<std::string>&)> onResponse,
                                  bool requestingTips) {
  // Set even without the loading dialog, because the form version of RequestPay refuses to start
  // while a request is running.
  isRequesting = true;
  if (requestingTips) ShowRequestingTips();
  const std::string url = _urls[netType];
  eng::Log::info("WebPayManager:" + encryptionData.strData);

  eng::HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.headers = {{"Content-Type", "application/json"}};
  request.body = encryptionData.strData;
  request.timeoutSeconds = kTimeoutSeconds;
  // Only an https back-end host gets our requests. A refused one (reported once by the check)
  // sends nothing; the failure still arrives on a later frame, like any other.
  const bool refused = !ApiHost::Check(LoginNetManager::URL());
  eng::Ref<WebPayManager> self(this);
  // The callback holds a handle, not a pointer: if the manager is gone when the reply comes, only
  // its own state is skipped and onResponse still runs. It receives the body on success and no
  // value on failure.
  auto done = [self, url, refused, requestingTips, onResponse = std::move(onResponse)](const eng::HttpResponse& response) {
    if (WebPayManager* manager = self.get()) {
      if (requestingTips) SDialogManager::instance().CloseDialog<NetLoadingDialog>();
      manager->isRequesting = false;
    }
    std::optional<std::string> bytes;
    if (response.ok) {
      eng::Log::info("WebPayManager->OK:" + url + ", text:" + response.body);
      bytes = response.body;
    } else if (!refused) {
      eng::Log::warning("WebPayManager->Failed:" + url + ", code:" + std::to_string(response.status) +
                        ", error:" + response.error);
    }
    if (onResponse) onResponse(bytes);
  };
  if (refused) {
    // A default response stands for the failure and takes the same path as a real one, so the flag
    // and dialog are cleared too. Posting it means onResponse never runs inside this call.
    eng::MainThreadQueue::post([done = std::move(done)] { done(eng::HttpResponse{}); });
    return;
  }
  eng::HttpClient::send(std::move(request), std::move(done));
}

// --- earlier pay form ----------------------------------------------------------------------------

namespace {
// Fixed storefront word of the payment page's item path.
constexpr const char* kItemPath = "store";

// Gives the fewest digits that read back as the same number, independent of locale: 4.99 becomes
// "4.99", with no padding zeros.
std::string shortestDecimal(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
}  // namespace

std::string WebPayManager::RequestPay(const ShopGoodItem& good, PayOkCallback onPayOk) {
  // An empty string means no address was built: either a request is still running or the
  // configuration is absent.
  if (isRequesting) return "";
  _onPayOk = std::move(onPayOk);
  const ParamConfigs* config = GetParamConfigs();
  if (!config) {
    eng::Log::error("WebPay: no payment configuration; the payment page address is not built");
    return "";
  }
  if (Util::IsLog) Util::LogDebug("WebPay", nlohmann::json(*config).dump());
  // Remembered so that RewardGoodsItem can find what was being paid for; 0 means no payment is
  // open.
  _payGoodsId = good.id;

  std::string userId;
  LoginNetManager* login = LoginNetManager::instance();
  // The release setting selects the live user id; otherwise the login id is used, or the word
  // "test" when nobody has logged in.
  if (config->is_syn_release == 1) userId = login->liveUserId;
  else userId = login->loginId.value_or("test");

  std::vector<std::pair<std::string, std::string>> pairs = {
      {"amount", shortestDecimal(good.price)},
      {"payChannel", config->h5_pay_channel},
      {"sourceLink", config->h5_source_url},
      {"contactUsEmail", config->mail},
      {"policy", config->privacy_url},
      {"item_path", kItemPath},
      {"item_id", good.iconName},
      {"item_info", "+" + CountToStr(good.rewardCount)},
      {"userId", userId},
      {"host", config->h5_tss_url}};
  // The currency parameter is left out entirely when it is not configured, rather than sent empty.
  if (!config->h5_currency.empty()) pairs.emplace_back("currency", config->h5_currency);

  // Every value is encoded, so no configuration text or name can add or change a parameter.
  std::string url = config->h5_url + "?", logged = url;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const auto& [name, value] = pairs[i];
    const std::string sep = i ? "&" : "";
    url += sep + name + "=" + WebPayUtil::EscapeDataString(value);
    logged += sep + name + "=" + (AccountLog::IsPersonalKey(name) ? "<redacted>" : WebPayUtil::EscapeDataString(value));
  }
  if (Util::IsLog)
    Util::LogDebug("WebPay", "请求支付, 商品ID:" + std::to_string(good.id) + ", url:" + logged);
  return url;
}

// Closes the open payment. With no remembered goods it does nothing; an id no longer in the list
// returns early and leaves the callback and id in place.
void WebPayManager::RewardGoodsItem() {
  if (_payGoodsId == 0) return;
  const ShopGoodItem* item = GetGoodsItem(_payGoodsId);
  if (!item) return;
  // Both fields are cleared before the call, so a second reward for the same payment finds id 0
  // and does not pay again.
  if (item->type == 0 && _onPayOk) {
    // Cleared first: a callback that starts another payment keeps its own.
    PayOkCallback done = std::move(_onPayOk);
    _onPayOk = nullptr;
    _payGoodsId = 0;
    done(item->id, item->rewardCount);
    return;
  }
  // Goods of another type, or a payment without a callback, are closed without a report.
  _onPayOk = nullptr;
  _payGoodsId = 0;
}

void WebPayManager::BuySuccessful(std::int32_t id, std::int32_t reward) {
  // Reports through the stored callback and leaves it stored, unlike RewardGoodsItem.
  if (_onPayOk) _onPayOk(id, reward);
}

// --- encrypted JSON client -----------------------------------------------------------------------

std::map<std::string, std::string> WebPayManager::GetBasicDict() {
  // An unreadable header gives an empty map, so the request is still built, with an empty "basic"
  // section.
  std::map<std::string, std::string> out;
  const auto j = nlohmann::json::parse(Sdk::GetHeader(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    eng::Log::error("WebPayManager: the device header is not a JSON object");
    return out;
  }
  // Every value becomes text: strings are taken without quotes, null becomes an empty string, and
  // anything else keeps its JSON form, so 5 becomes "5" and true becomes "true".
  for (auto it = j.begin(); it != j.end(); ++it)
    out[it.key()] = it->is_string() ? it->get<std::string>() : it->is_null() ? std::string() : it->dump();
  return out;
}

WebPayManager::EncryptionData WebPayManager::RequestDataToJson(const nlohmann::ordered_json& requestData) const {
  // Input that is not an object is replaced by an empty one. A "basic" section supplied by the
  // caller is kept; otherwise the device header fills it.
  nlohmann::ordered_json map = requestData.is_object() ? requestData : nlohmann::ordered_json::object();
  if (!map.contains("basic")) map["basic"] = GetBasicDict();
  const AccountKeys& keys = AccountKeys::Current();
  // Each request gets its own IV. The body is encrypted with the AES key and this IV, and the IV
  // itself goes along wrapped with the RSA public key, since the receiver needs it to decrypt.
  const std::string iv = Encrypt::AESHelper::GenerateIV(16);
  const auto body = Encrypt::AESHelper::Encrypt(map.dump(), keys.KAVEL_AES_KEY, iv);
  const auto wrapped = RSAHelper::EncryptWithXmlKey(keys.PUBLIC_KEY_RSA_XML, iv);
  if (!body || !wrapped) {
    eng::Log::error("WebPayManager: the request could not be encrypted (check the account keys)");
    // An empty result is the failure signal: the sender recognises it by the empty rsaEncKey and
    // sends nothing.
    return {};
  }
  // The signature covers key, body, key, stamp, key in that order, where the body is the encrypted
  // text. This same stamp string is returned for the timestamp header; one read again later could
  // differ and no longer match the signature.
  const std::string stamp = std::to_string(Util::localTimeStampMill());
  const std::string sign =
      Net::Encrypt::MD5Helper::CreateMD5(keys.SIGN_KEY + *body + keys.SIGN_KEY + stamp + keys.SIGN_KEY);
  // Only request_data carries content. The sign field stays empty because the signature travels as
  // a header, and the ordered type keeps the fields in this sequence.
  const nlohmann::ordered_json envelope = {
      {"sign", ""}, {"timestamp", Util::localTimeStampMill()}, {"requestData", ""}, {"request_data", *body}};
  return EncryptionData{envelope.dump(), *wrapped, sign, stamp};
}

void WebPayManager::DoSendRequest(const std::string& url, const nlohmann::ordered_json& param,
                                  std::function<void(const std::optional<std::string>&)> onResponse,
                                  bool requestingTips) {
  // Same course as the plain client, but this one takes the address from the caller and builds the
  // encrypted body and headers itself.
  isRequesting = true;
  if (requestingTips) ShowRequestingTips();
  const EncryptionData data = RequestDataToJson(param);
  // Only an https host gets the request; a refused one, or one that could not be encrypted,
  // still ends on a later frame like any other failure.
  const bool refused = !ApiHost::Check(url) || data.rsaEncKey.empty();
  eng::Ref<WebPayManager> self(this);
  auto done = [self, url, refused, onResponse = std::move(onResponse)](const eng::HttpResponse& response) {
    // Clears isRequesting as well as closing the dialog, and comes before onResponse so that the
    // callback can start a new request.
    if (WebPayManager* manager = self.get()) manager->HideRequestingTips();
    std::optional<std::string> bytes;
    if (response.ok) {
      // Response text is logged only with logging on, and after redaction.
      if (Util::IsLog) eng::Log::info("RequestWebTime->OK:" + url + ", text:" + AccountLog::RedactText(response.body));
      bytes = response.body;
    } else if (!refused && Util::IsLog) {
      eng::Log::warning("RequestWebTime->Failed:" + url + ", code:" + std::to_string(response.status) +
                        ", error:" + response.error);
    }
    if (onResponse) onResponse(bytes);
  };
  if (refused) {
    eng::MainThreadQueue::post([done = std::move(done)] { done(eng::HttpResponse{}); });
    return;
  }
  namespace C = BackendContract;
  eng::HttpRequest request;
  request.method = "POST";
  request.url = url;
  // The wrapped IV, the signature and its stamp all belong to this one body; they must come from
  // the same RequestDataToJson result.
  request.headers = {{"Content-Type", "application/json"},
                     {std::string(C::kHeaderVersion), std::string(C::kHeaderVersionValue)},
                     {std::string(C::kHeaderRsa), data.rsaEncKey},
                     {std::string(C::kHeaderSign), data.sign},
                     {std::string(C::kHeaderTimestamp), data.strStamp}};
  request.body = data.strData;
  request.timeoutSeconds = kTimeoutSeconds;
  eng::HttpClient::send(std::move(request), std::move(done));
}

// --- start-up requests ---------------------------------------------------------------------------

eng::Event<>& WebPayManager::shopConfigApplied() {
  static eng::Event<> s_event;
  return s_event;
}
eng::Event<>& WebPayManager::gameDurationGuideReady() {
  static eng::Event<> s_event;
  return s_event;
}

// These names are the keys the back-end stores the settings under, so they must not follow a
// renaming of the enum. The empty string is reached only by a value outside the enum.
std::string WebPayManager::GuideKeyName(GuideConfigKey key) {
  switch (key) {
    case GuideConfigKey::LevelGuideOpen: return "LevelGuideOpen";
    case GuideConfigKey::GameDurationOpen: return "GameDurationOpen";
    case GuideConfigKey::LevelGuideData: return "LevelGuideData";
    case GuideConfigKey::GameDurationData: return "GameDurationData";
  }
  return "";
}

void WebPayManager::GetShopConfigData() {
  // The locally stored version goes with the request, so the reply can be judged against what the
  // device already has.
  GetCustomizeConfig request{kShopConfigKey, Util::GetLocalShopConfigVersion()};
  DoSendRequest(PayNetType::Get, RequestDataToJson(request), [](const std::optional<std::string>& raw) {
    const auto reply = ByteToResponseData<SetCustomizeConfiCallBack>(raw);
    if (reply.isSuccess() && reply.dataObject) {
      const SetCustomizeConfiCallBack& data = *reply.dataObject;
      // Version -1 brings nothing to store, and the rows are then built from what is already on
      // the device. Caching must come before ShopItemInit, which would otherwise work from the old
      // configuration.
      if (data.configVersion != -1) Util::CacheShopConfig(data.configVersion, data.configVal);
      // An unreadable configuration still counts as applied: the shop then shows an empty list
      // rather than its loading icon for the rest of the run.
      Util::ShopItemInit();
      // The flag is set before the signal, so a subscriber that checks it sees the configuration
      // as ready.
      Util::ShopConfigInit = true;
      // One road is told, not both: the store set-up when IapModel is on, otherwise the lists that
      // wait for the web shop.
      const UserLoginObj* startup = UserLoginObj::instance();
      if (startup && startup->gameConfig.IapModel) shopConfigApplied().raise();  // the store sets itself up
      else SPlayer::listener().EmitEvent(SPlayer::EventType::OnGetShopConfigFinish);
    }
    // Runs after a failed reply too, so a loading dialog can't stay open because of it.
    SDialogManager::instance().CloseDialog<NetLoadingDialog>();
  }, false);
}

void WebPayManager::GetGuideOpenData(GuideConfigKey key) {
  GetCustomizeConfig request{GuideKeyName(key), -1};
  eng::Ref<WebPayManager> self(this);
  DoSendRequest(PayNetType::Get, RequestDataToJson(request), [self, key](const std::optional<std::string>& raw) {
    const auto reply = ByteToResponseData<SetCustomizeConfiCallBack>(raw);
    // A failed reply leaves the switch as it was.
    if (!reply.isSuccess() || !reply.dataObject) return;
    // Only the exact text "true" opens the guide; "True" or "1" leaves it closed.
    const bool open = reply.dataObject->configVal == "true";
    const bool level = key == GuideConfigKey::LevelGuideOpen;
    (level ? Util::LevelGuideOpen : Util::GameDurationOpen) = open;
    // The settings are worth a second request only when the guide is open, and only if the manager
    // still exists.
    if (open)
      if (WebPayManager* manager = self.get())
        manager->GetGuideConfigData(level ? GuideConfigKey::LevelGuideData : GuideConfigKey::GameDurationData);
  }, false);
}

void WebPayManager::GetGuideConfigData(GuideConfigKey key) {
  GetCustomizeConfig request{GuideKeyName(key), -1};
  DoSendRequest(PayNetType::Get, RequestDataToJson(request), [key](const std::optional<std::string>& raw) {
    const auto reply = ByteToResponseData<SetCustomizeConfiCallBack>(raw);
    // An empty value is skipped before parsing, so settings that were never filled in cause no
    // warning.
    if (!reply.isSuccess() || !reply.dataObject || reply.dataObject->configVal.empty()) return;
    try {
      // The value is itself JSON text inside the reply, so it is parsed a second time. The try
      // covers both bad text and fields of the wrong type; in either case the earlier settings
      // stay in place.
      const auto j = nlohmann::json::parse(reply.dataObject->configVal);
      if (key == GuideConfigKey::LevelGuideData) {
        Util::LevelGuideConfigData = j.get<LevelGuideConfigData>();
      } else {
        Util::GameDurationGuideConfigData = j.get<GameDurationGuideConfigData>();
        // Raised after the data is stored, because the rating countdown started by it may read the
        // settings at once.
        gameDurationGuideReady().raise();
      }
    } catch (const nlohmann::json::exception& e) {
      eng::Log::warning("WebPayManager: the guide settings " + GuideKeyName(key) + " do not read: " + e.what());
    }
  }, false);
}

// --- web payment ---------------------------------------------------------------------------------

void WebPayManager::RequestPay(std::int32_t goodsId, std::function<void()> /*onPayOk*/) {
  // The purchase check comes first and an unknown id ends quietly, so no dialog appears for
  // either.
  if (!LoginUIManager::CheckValidBuy()) return;
  const ShopGoodItem* goods = GetGoodsItem(goodsId);
  if (!goods) return;
  // The goods are copied into the dialog's data now, because the configuration arrives later and
  // the callback must not depend on the pointer into the goods list.
  PaymentComponentData data;
  data.priceTxt = PayManager::PriceText(goods->price);
  data.currency = goods->currency;
  data.goodsIcon = goods->iconUrl;
  data.goods = goods->rewardCount;
  data.itemType = goods->itemType;
  SDialogManager::instance().OpenDialog<NetLoadingDialog>();
  PayManager::GetPayConfig([data](bool ok, const PayConfigResp& resp) mutable {
    // Closed before the result is tested, so a failed configuration request does not leave the
    // loading dialog up. The payment dialog opens only on success.
    SDialogManager::instance().CloseDialog<NetLoadingDialog>();
    if (!ok) return;
    eng::Log::info("PayMethodDialog--- 成功获取支付配置");
    // The lambda is mutable so that the channel list can be added to its own copy before that copy
    // is passed on as the dialog's single argument.
    data.payList = resp;
    SDialogManager::instance().OpenDialog<PaymentComponentDialog>(std::vector<std::any>{std::any(data)});
  });
}

void WebPayManager::LoadImageFromURL(const std::string& url, std::function<void(const eng::SpriteRef&)> gLoader) {
  // The scheme is added here, so the caller passes the address without one.
  const std::string address = "https://" + url;
  eng::Log::info(address);
  eng::HttpRequest request;
  request.method = "GET";
  request.url = address;
  request.timeoutSeconds = kTimeoutSeconds;
  eng::HttpClient::send(std::move(request), [address, gLoader = std::move(gLoader)](const eng::HttpResponse& response) {
    // On a failed download or an unreadable picture gLoader is not called; the caller keeps
    // whatever picture it shows.
    if (!response.ok) {
      eng::Log::error("Error: " + response.error);
      return;
    }
    const auto sprite = eng::Sprites::fromMemory(address, response.body);
    if (!sprite) {
      eng::Log::error("Error: the picture at " + address + " does not decode");
      return;
    }
    if (gLoader) gLoader(*sprite);
  });
}

namespace {
// The host of an https address, lower case; none for anything else (other schemes, user info,
// an empty host).
std::optional<std::string> httpsHost(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size()) return std::nullopt;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return std::nullopt;
  std::string_view authority = url.substr(scheme.size());
  // The authority ends at the first slash, question mark or hash, so an "@" or ":" later in the
  // path or query can't affect the host.
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return std::nullopt;  // user info misleads the eye
  std::string_view host = authority;
  // A bracketed IPv6 address contains colons of its own, so it is cut at the closing bracket
  // instead of at the last colon. Other hosts lose the port: "host:443" becomes "host".
  if (host.starts_with('[')) {
    const auto close = host.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = host.substr(0, close + 1);
  } else if (const auto colon = host.rfind(':'); colon != std::string_view::npos) {
    host = host.substr(0, colon);
  }
  if (host.empty()) return std::nullopt;
  std::string out(host);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A fully qualified name may end in a dot; without this, "host." and "host" would compare as
  // different.
  if (out.ends_with('.')) out.pop_back();
  return out;
}
bool onDomain(const std::string& host, std::string domain) {
  for (char& c : domain) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // An empty domain setting therefore matches no host at all.
  if (domain.empty()) return false;
  // The dot in front is essential: for the domain "pay.test", "a.pay.test" matches but "xpay.test"
  // does not.
  return host == domain || (host.size() > domain.size() && host.ends_with("." + domain));
}
}  // namespace

bool WebPayManager::IsPayLinkAllowed(const std::string& link) {
  // Fills in the current API host and the configured pay domain; without a start-up object the
  // domain is empty and only the API host remains.
  const UserLoginObj* startup = UserLoginObj::instance();
  return IsPayLinkAllowed(link, LoginNetManager::URL(), startup ? startup->gameConfig.payDomain : std::string());
}

bool WebPayManager::IsPayLinkAllowed(const std::string& link, const std::string& apiHost, const std::string& payDomain) {
  // All tests work on the link as received. The API host must match exactly, without its
  // subdomains, while the pay domain admits its subdomains too.
  if (!eng::UrlOpener::isOpenable(link)) return false;
  const auto host = httpsHost(link);
  if (!host) return false;
  if (const auto api = httpsHost(apiHost); api && *host == *api) return true;
  return onDomain(*host, payDomain);
}

std::string WebPayManager::WithMirelo(const std::string& link) {
  // The parameter has to go before the fragment, since a browser doesn't send what follows the
  // hash. Without a hash the base is the whole link.
  const auto hash = link.find('#');
  const std::string base = link.substr(0, hash);
  const std::string fragment = hash == std::string::npos ? "" : link.substr(hash);
  // Picks the separator: "p" becomes "p?mirelo=1", "p?a=1#x" becomes "p?a=1&mirelo=1#x", and "p?"
  // needs none and becomes "p?mirelo=1".
  const char joint = base.find('?') == std::string::npos ? '?' : (base.ends_with('?') || base.ends_with('&') ? '\0' : '&');
  return base + (joint ? std::string(1, joint) : std::string()) + "mirelo=1" + fragment;
}

bool WebPayManager::OpenPayLink(const std::string& link) {
  // The check comes before the parameter is added; the addition touches only the query, so the
  // checked host is the one opened. A refused link is logged up to 200 characters, and false also
  // covers an opener that fails.
  if (!IsPayLinkAllowed(link)) {
    eng::Log::warning("WebPayManager: the payment page \"" + link.substr(0, 200) +
                      "\" is not an https page of the API host or the pay domain; it is not opened");
    return false;
  }
  return eng::UrlOpener::open(WithMirelo(link));
}
