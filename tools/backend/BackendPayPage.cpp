// The local back-end's web payment: the payment configuration (two channels), the payment link
// of a new order, and the payment page itself, an HTML form whose posting marks the order paid.
#include <httplib.h>

#include <fstream>
#include <sstream>

#include "account/BackendContract.h"
#include "payment/PayNetRecords.h"
#include "tools/backend/BackendServer.h"

namespace backend {
using nlohmann::json;

namespace {
constexpr int kUnknownGoods = 1003001;
constexpr int kUnknownChannel = 1003002;
constexpr int kUnknownAccount = 1002301;

struct Channel {
  const char* code;
  const char* desc;
  const char* icon;
};
constexpr Channel kChannels[] = {{"CARD", "Card", "pay_card"}, {"WALLET", "Wallet", "pay_wallet"}};

std::optional<std::int64_t> decimalId(const json& v) {
  if (v.is_number_integer()) return v.get<std::int64_t>() > 0 ? std::optional(v.get<std::int64_t>()) : std::nullopt;
  if (!v.is_string()) return std::nullopt;
  const std::string t = v.get<std::string>();
  if (t.empty() || t.size() > 18 || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoll(t);
}
std::string html(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}
bool plausibleOrderId(const std::string& id) {
  return !id.empty() && id.size() <= 64 && id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") == std::string::npos;
}
std::string money(double amount) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(2);
  s << amount;
  return s.str();
}
std::string page(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\">"
         "<title>" + html(title) + "</title><style>body{font-family:sans-serif;max-width:28em;margin:3em auto;"
         "padding:0 1em;color:#2b2d42}button{font-size:1.2em;padding:.5em 2em;background:#3a86ff;color:#fff;"
         "border:0;border-radius:.4em}</style></head><body><h1>" + html(title) + "</h1>" + body + "</body></html>";
}
}  // namespace

void BackendServer::payPageRoutes() {
  // The channels on offer; their icons come from this server.
  form(std::string(BackendContract::kPayConfig), [this](const json& r, httplib::Response& res) {
    const auto user = r.contains("user_id") ? decimalId(r["user_id"]) : std::nullopt;
    if (!user || !store_.gems(*user)) return answerForm(res, kUnknownAccount, "Unknown account.", "");
    PayConfigResp resp;
    resp.h5_version = "1";
    resp.interface_version = "1";
    int n = 0;
    for (const Channel& c : kChannels) {
      Attributions a;
      a.attribution = ++n;
      a.sort = n;
      a.desc = c.desc;
      a.icon = std::string("/hpay/icon/") + c.icon + ".png";
      ChannelInfo info;
      info.channel_code = c.code;
      info.attribution_code = n;
      info.initialize_key.h5_host = "127.0.0.1:" + std::to_string(port_);
      info.initialize_key.host = url();
      a.channel_infos.push_back(info);
      resp.attributions.push_back(a);
      resp.pay_list += (resp.pay_list.empty() ? "" : ",") + std::string(c.code);
    }
    resp.original_pay_list = resp.pay_list;
    answerForm(res, BackendContract::kSuccess, "", json(resp).dump());
  });

  // A new order of the goods row that matches the item type and count, at the row's own price.
  form(std::string(BackendContract::kPayLink), [this](const json& r, httplib::Response& res) {
    std::optional<std::int64_t> user;
    if (auto a = r.find("account_info"); a != r.end() && a->is_object() && a->contains("user_id"))
      user = decimalId((*a)["user_id"]);
    if (!user || !store_.gems(*user)) return answerForm(res, kUnknownAccount, "Unknown account.", "");
    const std::string channel = r.value("channel", std::string());
    if (std::none_of(std::begin(kChannels), std::end(kChannels), [&](const Channel& c) { return channel == c.code; }))
      return answerForm(res, kUnknownChannel, "Unknown channel.", "");
    const int itemType = r.value("item_type", 0), itemCount = r.value("item_count", 0);
    const auto shop = payments_.config("Shop");
    const json rows = shop ? json::parse(shop->value, nullptr, false) : json();
    const json* row = nullptr;
    if (rows.is_array())
      for (const auto& x : rows)
        if (x.is_object() && x.value("itemType", -1) == itemType && x.value("propCount", -1) == itemCount) row = &x;
    if (!row) return answerForm(res, kUnknownGoods, "Unknown goods.", "");
    const auto order = payments_.createOrder(*user, row->value("ProductId", 0), itemType, itemCount,
                                             row->value("Price", 0.0), "USD");
    PayLinkResp link;
    link.link = url() + "/hpay/pay?order=" + order.orderId;
    // Where no browser opens by itself, the person playing copies the page from here.
    say("order " + order.orderId + " for account " + std::to_string(*user) + ": " + std::to_string(itemCount) +
        " of item type " + std::to_string(itemType) + " by " + channel + "; pay at " + link.link);
    answerForm(res, BackendContract::kSuccess, "", json(link).dump());
  });

  server_->Get(R"(/hpay/icon/([a-z_]+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string name = req.matches[1];
    const bool known = std::any_of(std::begin(kChannels), std::end(kChannels), [&](const Channel& c) { return name == c.icon; });
    std::ifstream in(assetsDir_ / "ima" / (name + ".png"), std::ios::binary);
    if (!known || !in) {
      res.status = 404;
      return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    res.set_content(bytes.str(), "image/png");
  });

  // The payment page: what the order buys and a Pay button that posts the form back here.
  server_->Get("/hpay/pay", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string id = req.get_param_value("order");
    const auto order = plausibleOrderId(id) ? payments_.order(id) : std::nullopt;
    if (!order) {
      res.status = 404;
      return res.set_content(page("Unknown order", "<p>This payment link is not valid.</p>"), "text/html; charset=utf-8");
    }
    if (order->paid)
      return res.set_content(page("Already paid", "<p>This order is paid. Return to the game.</p>"), "text/html; charset=utf-8");
    const std::string what = order->itemType == 1 ? std::to_string(order->itemCount) + " diamonds"
                                                  : payments_.goodsName(order->productId);
    res.set_content(page("Plume Gala payment",
                         "<p>" + html(what) + " for " + html(money(order->amount)) + " " + html(order->currency) +
                             ".</p><p>This is the local test back-end: no money is taken.</p>"
                             "<form method=\"post\" action=\"/hpay/pay\"><input type=\"hidden\" name=\"order\" value=\"" +
                             html(order->orderId) + "\"><button type=\"submit\">Pay</button></form>"),
                    "text/html; charset=utf-8");
  });
  server_->Post("/hpay/pay", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string id = req.get_param_value("order");
    const auto order = plausibleOrderId(id) ? payments_.order(id) : std::nullopt;
    if (!order) {
      res.status = 404;
      return res.set_content(page("Unknown order", "<p>This payment link is not valid.</p>"), "text/html; charset=utf-8");
    }
    if (payments_.markPaid(id)) say("order " + id + " paid by account " + std::to_string(order->userId));
    res.set_content(page("Payment done", "<p>Thank you. Return to the game: what you bought arrives within seconds.</p>"),
                    "text/html; charset=utf-8");
  });
}

}  // namespace backend
