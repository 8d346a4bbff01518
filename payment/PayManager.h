#pragma once
// The web payment's two back-end calls, through the encrypted form client: the payment
// configuration (the channels on offer) and the payment link of a chosen channel. Their
// parameters are the payment placeholders of PayConfig and the logged-in account.
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "payment/PayNetRecords.h"

// The fixed values sent with every payment request.
struct PayConfig {
  static inline const std::string type = "RECHARGE";
  static inline const std::string Platform = "approval";
  static inline const std::int32_t VersionCode = 1;
  static inline const std::string MediaSource = "approval";
  static inline const std::string Country = "US";
  static inline const std::string Currency = "USD";
  static inline const std::string Language = "en-US";
  static inline const std::string H5Theme = "approval_def";
  static inline const std::string DeviceId = "";
  static inline const std::string CreateTime = "1698740928";
  static inline const std::string Role = "PRIVATE";
  static inline const std::string Birthday = "1980-12-23";
  static inline const std::string UserAgent = "postman";
  // The start-up component's product id (0 without one).
  static std::int32_t ProductId();
  // The device address of the build settings ("payIP"), a dotted IPv4 text.
  static std::string IP();
  // A new random GUID on every read.
  static std::string UUID();
};

// What the payment-channel dialog shows and sends for one goods item.
struct PaymentComponentData {
  std::int32_t id = 0;
  std::int32_t itemType = 0;
  std::string goodsIcon;  // resource path of the goods icon
  std::int32_t goods = 0;  // item count
  double price = 0;
  std::string priceTxt;  // the price as shown and sent, in `currency`
  std::string currency = "USD";  // the currency of priceTxt
  PayConfigResp payList;
};

class PayManager {
 public:
  static inline const std::string kPlaceholderId = "00000000-Q888-R888-V888-QRV168888888";

  // The payment configuration parameters, in the order they are sent.
  static nlohmann::ordered_json GetDic();
  // The parameters of a payment link request.
  static nlohmann::ordered_json GetPayLinkDic(const PaymentComponentData& data, const std::string& amount,
                                              const std::string& type, const std::string& channelName,
                                              const PayConfigResp& resp);
  // Each calls back once, on a later frame: true with the reply, or false with an empty one on
  // any failure (no https API host, transport, HTTP status, a code other than 200, a bad reply).
  static void GetPayConfig(std::function<void(bool, PayConfigResp)> callback);
  static void GetPayLink(const PaymentComponentData& data, const std::string& amount, const std::string& type,
                         const std::string& channelName, const PayConfigResp& resp,
                         std::function<void(bool, PayLinkResp)> callback);
  // The price rounded to two decimals, in its shortest decimal text (5 -> "5", 4.99 -> "4.99").
  static std::string PriceText(double price);
};
