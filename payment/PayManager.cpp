/*
 * Builds the parameters of the two web payment calls and sends them through one shared helper,
 * post(). The configuration call comes first, because its reply supplies the lists and versions
 * that the link request sends back. Both requests take the account from LoginNetManager, whose
 * instance must exist by then. PriceText() and PayConfig::UUID() stand apart from that path.
 */
#include "payment/PayManager.h"

#include <array>
#include <charconv>
#include <cmath>
#include <random>

#include "account/ApiHost.h"
#include "account/LoginNetManager.h"
#include "account/NetClient.h"
#include "engine/core/MainThreadQueue.h"
#include "framework/shell/UserLoginObj.h"

std::int32_t PayConfig::ProductId() { return LoginNetManager::ProductId(); }

// Empty when there is no start-up component.
std::string PayConfig::IP() {
  const UserLoginObj* startup = UserLoginObj::instance();
  return startup ? startup->gameConfig.payIP : std::string();
}

// Two 64-bit draws fill the 16 bytes, low byte first, and the fixed bits are set afterwards so
// that the draws cannot overwrite them.
std::string PayConfig::UUID() {
  // One generator per thread, so concurrent callers share no state and need no lock.
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  std::array<unsigned char, 16> b{};
  for (std::size_t i = 0; i < b.size(); i += 8) {
    const std::uint64_t v = rng();
    for (std::size_t k = 0; k < 8; ++k) b[i + k] = static_cast<unsigned char>(v >> (8 * k));
  }
  // Keeps the low four bits and sets the high ones to 4: 0xab becomes 0x4b.
  b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);  // version 4
  // The top two bits become 10, so the first digit of this byte is 8, 9, a or b: 0xff becomes
  // 0xbf.
  b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Hyphens before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping, 36 characters in all.
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += kHex[b[i] >> 4];
    out += kHex[b[i] & 15];
  }
  return out;
}

std::string PayManager::PriceText(double price) {
  // Half to even at two decimals, then the shortest text that reads back as that value.
  const double scaled = price * 100;
  // Follows the current rounding mode, which by default also takes halves to even.
  double r = std::nearbyint(scaled);
  // Multiplying by 100 can miss a half by a tiny binary error, so anything within 1e-9 of one
  // counts as a half. A scaled 57.4999999999 gives 2 * round(28.75) = 58, where nearbyint gives
  // 57; a scaled 12.5 gives 2 * round(6.25) = 12.
  if (std::fabs(std::fabs(scaled - std::trunc(scaled)) - 0.5) < 1e-9) r = 2 * std::round(scaled / 2);
  const double rounded = r / 100;
  std::array<char, 64> buf{};
  const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), rounded);
  return ec == std::errc() ? std::string(buf.data(), end) : std::string("0");
}

// ordered_json keeps the order of insertion, so moving a line changes the order in which the
// parameters are sent. An account without a login id is sent as an empty user_id.
nlohmann::ordered_json PayManager::GetDic() {
  const LoginNetManager* login = LoginNetManager::instance();
  nlohmann::ordered_json d;
  d["order_type"] = "RECHARGE";
  d["platform"] = "APPROVAL";
  d["user_id"] = login->loginId.value_or("");
  d["country"] = "US";
  d["media_source"] = "approval";
  d["version_code"] = PayConfig::VersionCode;
  d["os_type"] = "";
  d["email"] = login->account;
  d["phone"] = "";
  d["product_id"] = PayConfig::ProductId();
  d["uuid"] = kPlaceholderId;
  d["idfa"] = kPlaceholderId;
  return d;
}

// The amount is passed on as text, exactly as the caller shows it, and appears twice: as amount
// and as balance_money. The pay lists and versions must come from the configuration reply that
// offered the chosen channel.
nlohmann::ordered_json PayManager::GetPayLinkDic(const PaymentComponentData& data, const std::string& amount,
                                                 const std::string& type, const std::string& channelName,
                                                 const PayConfigResp& resp) {
  const LoginNetManager* login = LoginNetManager::instance();
  nlohmann::ordered_json d;
  d["platform"] = PayConfig::Platform;
  d["product_id"] = PayConfig::ProductId();
  d["amount"] = amount;
  d["order_type"] = type;
  // The currency of the amount itself, so a rouble price is never sent as dollars.
  d["currency"] = data.currency.empty() ? PayConfig::Currency : data.currency;
  d["channel"] = channelName;
  d["pay_list"] = resp.pay_list;
  d["original_pay_list"] = resp.original_pay_list;
  d["h5_version"] = resp.h5_version;
  d["interface_version"] = resp.interface_version;
  nlohmann::ordered_json connection;
  connection["user_agent"] = PayConfig::UserAgent;
  connection["device_id"] = PayConfig::DeviceId;
  connection["iP"] = PayConfig::IP();
  connection["country"] = PayConfig::Country;
  connection["media_source"] = PayConfig::MediaSource;
  d["connection_info"] = connection;
  nlohmann::ordered_json account;
  account["user_id"] = login->loginId.value_or("");
  account["create_time"] = PayConfig::CreateTime;
  account["role"] = PayConfig::Role;
  account["birthday"] = PayConfig::Birthday;
  d["account_info"] = account;
  nlohmann::ordered_json extend;
  extend["mirelo"] = 0;
  extend["theme"] = PayConfig::H5Theme;
  extend["language"] = PayConfig::Language;
  extend["balance_money"] = amount;
  extend["bonus_money"] = 0;
  extend["velo_webgl"] = 1;
  d["extend_param"] = extend;
  d["item_type"] = data.itemType;
  d["item_count"] = data.goods;
  return d;
}

namespace {
// T is the record the reply is read into; a refused host yields a default-built T with false.
template <class T>
void post(LoginNetType endpoint, const nlohmann::ordered_json& parameters, std::function<void(bool, T)> callback) {
  // Only an https back-end gets the request; a refused one fails on a later frame, like any other.
  if (!ApiHost::Check(LoginNetManager::URL())) {
    // Posted rather than called at once, so that a caller never gets its callback while still
    // inside its own request. The callback is moved into the task because this function returns
    // before the task runs.
    eng::MainThreadQueue::post([callback = std::move(callback)] {
      if (callback) callback(false, T{});
    });
    return;
  }
  NetClient::PostWithUrl<T>(LoginNetManager::instance()->urls[endpoint], parameters, std::move(callback));
}
}  // namespace

void PayManager::GetPayConfig(std::function<void(bool, PayConfigResp)> callback) {
  post<PayConfigResp>(LoginNetType::GetPayConfig, GetDic(), std::move(callback));
}

void PayManager::GetPayLink(const PaymentComponentData& data, const std::string& amount, const std::string& type,
                            const std::string& channelName, const PayConfigResp& resp,
                            std::function<void(bool, PayLinkResp)> callback) {
  post<PayLinkResp>(LoginNetType::GetPayLink, GetPayLinkDic(data, amount, type, channelName, resp), std::move(callback));
}
