/*
 * Describes a payment app by its name and the kind of account entry it takes, and derives its
 * picture paths from the name. The apps are shared constants reached by pointer, either directly,
 * by name or through an ordering.
 */
#pragma once
// The payment apps offered in the currencies' countries, and their nine orderings.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class PayApp {
 public:
  // The values InputType can take; OVO, for example, has 1, TEL.
  static constexpr std::int32_t TEL = 1, EMAIL = 2, ACCOUNT = 3, CARD_NUMBER = 4, COINBASE_ACCOUNT = 5, PIX_ACCOUNT = 6,
                                TEL_EMAIL = 7;

  std::string Name;
  std::int32_t InputType = TEL;

  std::string logoUrl() const { return GetLogoUrl(Name); }
  std::string iconUrl() const { return GetIconUrl(Name); }
  static std::string GetLogoUrl(std::string_view name) { return "ui://SRedeemUI/logo_" + std::string(name); }
  static std::string GetIconUrl(std::string_view name) { return "ui://SRedeemUI/icon_" + std::string(name); }
  // For OVO this is "OVO,1".
  std::string ToString() const { return Name + "," + std::to_string(InputType); }

  // Every app, in declaration order.
  static const std::vector<const PayApp*>& All();
  // std::less<> lets a string_view be looked up without building a std::string.
  static const std::map<std::string, const PayApp*, std::less<>>& PayAppMap();
  // Returns nullptr for an unknown name.
  static const PayApp* NameToPayApp(std::string_view name);

  static const PayApp DANA, OVO, GCASH, PAYMAYA, GRABPAY, COINS, Easypaisa, Jazzcash, YooMoney, MobileCarriersBalance,
      Messenger, CashApp, Tez, PayPal, Coinbase, BancoInter, Nubank, LinePay, Alipay, Sberbank, PromptPay, TrueMoney,
      AirPay, Paysbuy, gopay, XLTunai, smartfren, Shopeepay, AIfamart, Kredivo, MBBank, MoMo, ATMBCA, BitCoins, PAGBANK,
      PagSeguro, PIX, Amazon, BluePay, Boleto, DOKUWallet, DragonPay, iPay88, Paytm, RecargaPay, WaliPay, QIWI, WebMoney,
      PayPay, RakutenPay, Lazada;
};

// The pointers refer to PayApp's static objects and own nothing.
struct PayAppSort {
  using Sort = std::vector<const PayApp*>;
  static const Sort SortA, SortB, SortC, SortD, SortE, SortF, SortG, SortH, SortI;
};
