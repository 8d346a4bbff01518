/*
 * Defines one shared object per payment app, and finds apps by name or lists them in a fixed
 * order. The lists and the map hold pointers to these objects, so an app can be compared by
 * address and nothing has to be freed. NameToPayApp() searches the map, which is built from All()
 * on first use, so an app left out of All() cannot be found by name. The orderings are separate,
 * hand-kept selections.
 */
#include "payment/PayApp.h"

// The number is the InputType, written as the value of a PayApp constant: 1 here is TEL. The name
// is also the lookup key and the tail of the logo and icon paths, so changing its spelling or case
// changes all three.
const PayApp PayApp::DANA{"DANA", 1};
const PayApp PayApp::OVO{"OVO", 1};
const PayApp PayApp::GCASH{"GCASH", 1};
const PayApp PayApp::PAYMAYA{"PAYMAYA", 1};
const PayApp PayApp::GRABPAY{"GRABPAY", 1};
const PayApp PayApp::COINS{"COINS", 1};
const PayApp PayApp::Easypaisa{"Easypaisa", 1};
const PayApp PayApp::Jazzcash{"Jazzcash", 1};
const PayApp PayApp::YooMoney{"YooMoney", 1};
const PayApp PayApp::MobileCarriersBalance{"MobileCarriersBalance", 1};
// From here 3, ACCOUNT, is the usual input type; PAGBANK, PIX and Lazada below differ.
const PayApp PayApp::Messenger{"Messenger", 3};
const PayApp PayApp::CashApp{"CashApp", 3};
const PayApp PayApp::Tez{"Tez", 3};
const PayApp PayApp::PayPal{"PayPal", 3};
const PayApp PayApp::Coinbase{"Coinbase", 3};
const PayApp PayApp::BancoInter{"BancoInter", 3};
const PayApp PayApp::Nubank{"Nubank", 3};
const PayApp PayApp::LinePay{"LinePay", 3};
const PayApp PayApp::Alipay{"Alipay", 3};
const PayApp PayApp::Sberbank{"Sberbank", 3};
const PayApp PayApp::PromptPay{"PromptPay", 3};
const PayApp PayApp::TrueMoney{"TrueMoney", 3};
const PayApp PayApp::AirPay{"AirPay", 3};
const PayApp PayApp::Paysbuy{"Paysbuy", 3};
const PayApp PayApp::gopay{"gopay", 3};
const PayApp PayApp::XLTunai{"XLTunai", 3};
const PayApp PayApp::smartfren{"smartfren", 3};
const PayApp PayApp::Shopeepay{"Shopeepay", 3};
const PayApp PayApp::AIfamart{"AIfamart", 3};
const PayApp PayApp::Kredivo{"Kredivo", 3};
const PayApp PayApp::MBBank{"MBBank", 3};
const PayApp PayApp::MoMo{"MoMo", 3};
const PayApp PayApp::ATMBCA{"ATMBCA", 3};
const PayApp PayApp::BitCoins{"BitCoins", 3};
// 2 is EMAIL.
const PayApp PayApp::PAGBANK{"PAGBANK", 2};
const PayApp PayApp::PagSeguro{"PagSeguro", 3};
// 6 is PIX_ACCOUNT, used by this app alone.
const PayApp PayApp::PIX{"PIX", 6};
const PayApp PayApp::Amazon{"Amazon", 3};
const PayApp PayApp::BluePay{"BluePay", 3};
const PayApp PayApp::Boleto{"Boleto", 3};
const PayApp PayApp::DOKUWallet{"DOKUWallet", 3};
const PayApp PayApp::DragonPay{"DragonPay", 3};
const PayApp PayApp::iPay88{"iPay88", 3};
const PayApp PayApp::Paytm{"Paytm", 3};
const PayApp PayApp::RecargaPay{"RecargaPay", 3};
const PayApp PayApp::WaliPay{"WaliPay", 3};
const PayApp PayApp::QIWI{"QIWI", 3};
const PayApp PayApp::WebMoney{"WebMoney", 3};
const PayApp PayApp::PayPay{"PayPay", 3};
const PayApp PayApp::RakutenPay{"RakutenPay", 3};
// 7 is TEL_EMAIL. A further app needs a definition here, a declaration in the class and an entry
// in All().
const PayApp PayApp::Lazada{"Lazada", 7};

// Only addresses are stored, so the list itself does not depend on the names being built yet.
const std::vector<const PayApp*>& PayApp::All() {
  static const std::vector<const PayApp*> s_all = {
      &DANA, &OVO, &GCASH, &PAYMAYA, &GRABPAY, &COINS, &Easypaisa, &Jazzcash, &YooMoney, &MobileCarriersBalance, &Messenger, &CashApp, &Tez, &PayPal, &Coinbase, &BancoInter, &Nubank, &LinePay, &Alipay, &Sberbank, &PromptPay, &TrueMoney, &AirPay, &Paysbuy, &gopay, &XLTunai, &smartfren, &Shopeepay, &AIfamart, &Kredivo, &MBBank, &MoMo, &ATMBCA, &BitCoins, &PAGBANK, &PagSeguro, &PIX, &Amazon, &BluePay, &Boleto, &DOKUWallet, &DragonPay, &iPay88, &Paytm, &RecargaPay, &WaliPay, &QIWI, &WebMoney, &PayPay, &RakutenPay, &Lazada};
  return s_all;
}

// Built once, on the first call, with the names copied as keys. That call must come after the app
// objects are constructed: a static initialiser elsewhere could run earlier, and the map would
// keep what it read then.
const std::map<std::string, const PayApp*, std::less<>>& PayApp::PayAppMap() {
  static const std::map<std::string, const PayApp*, std::less<>> s_map = [] {
    std::map<std::string, const PayApp*, std::less<>> map;
    // emplace keeps the first entry of a repeated name. Iteration follows the byte order of the
    // names, not the declaration order, so "gopay" comes after "XLTunai".
    for (const PayApp* app : All()) map.emplace(app->Name, app);
    return map;
  }();
  return s_map;
}

// The match is exact and case-sensitive: "gopay" is found, "GoPay" gives nullptr. Callers must
// handle nullptr for an unknown name.
const PayApp* PayApp::NameToPayApp(std::string_view name) {
  const auto& map = PayAppMap();
  auto it = map.find(name);
  return it == map.end() ? nullptr : it->second;
}

// Each of the nine orderings holds ten different apps, and PayPal is in all of them at varying
// places. They are selections, not rankings of every app: Amazon and Lazada, for instance, are in
// none.
const PayAppSort::Sort PayAppSort::SortA = {&PayApp::PayPal, &PayApp::CashApp, &PayApp::Paytm, &PayApp::Tez, &PayApp::Coinbase, &PayApp::BancoInter, &PayApp::Nubank, &PayApp::LinePay, &PayApp::Alipay, &PayApp::Sberbank};
const PayAppSort::Sort PayAppSort::SortB = {&PayApp::PromptPay, &PayApp::PayPal, &PayApp::TrueMoney, &PayApp::LinePay, &PayApp::AirPay, &PayApp::MBBank, &PayApp::Alipay, &PayApp::Paysbuy, &PayApp::MoMo, &PayApp::Messenger};
const PayAppSort::Sort PayAppSort::SortC = {&PayApp::PayPal, &PayApp::gopay, &PayApp::OVO, &PayApp::ATMBCA, &PayApp::XLTunai, &PayApp::smartfren, &PayApp::Shopeepay, &PayApp::AIfamart, &PayApp::TrueMoney, &PayApp::Kredivo};
// The same apps as SortA in another order, except that Messenger takes the place of Paytm.
const PayAppSort::Sort PayAppSort::SortD = {&PayApp::Nubank, &PayApp::Messenger, &PayApp::BancoInter, &PayApp::PayPal, &PayApp::LinePay, &PayApp::Coinbase, &PayApp::Alipay, &PayApp::Sberbank, &PayApp::Tez, &PayApp::CashApp};
const PayAppSort::Sort PayAppSort::SortE = {&PayApp::Sberbank, &PayApp::YooMoney, &PayApp::QIWI, &PayApp::WebMoney, &PayApp::PayPal, &PayApp::Messenger, &PayApp::Alipay, &PayApp::BancoInter, &PayApp::Coinbase, &PayApp::LinePay};
const PayAppSort::Sort PayAppSort::SortF = {&PayApp::OVO, &PayApp::DANA, &PayApp::Shopeepay, &PayApp::PayPal, &PayApp::gopay, &PayApp::DOKUWallet, &PayApp::WaliPay, &PayApp::iPay88, &PayApp::smartfren, &PayApp::Alipay};
const PayAppSort::Sort PayAppSort::SortG = {&PayApp::GRABPAY, &PayApp::GCASH, &PayApp::PayPal, &PayApp::Alipay, &PayApp::PAYMAYA, &PayApp::DragonPay, &PayApp::ATMBCA, &PayApp::XLTunai, &PayApp::smartfren, &PayApp::Shopeepay};
const PayAppSort::Sort PayAppSort::SortH = {&PayApp::PayPal, &PayApp::PayPay, &PayApp::LinePay, &PayApp::RakutenPay, &PayApp::Alipay, &PayApp::TrueMoney, &PayApp::Paysbuy, &PayApp::XLTunai, &PayApp::BluePay, &PayApp::ATMBCA};
const PayAppSort::Sort PayAppSort::SortI = {&PayApp::Nubank, &PayApp::PIX, &PayApp::Boleto, &PayApp::PagSeguro, &PayApp::RecargaPay, &PayApp::PayPal, &PayApp::LinePay, &PayApp::Alipay, &PayApp::Coinbase, &PayApp::Tez};
