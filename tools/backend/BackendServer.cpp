#include "tools/backend/BackendServer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "account/BackendContract.h"
#include "account/LoginNetRecords.h"

namespace backend {
namespace C = BackendContract;
using nlohmann::json;

namespace {
std::string s(std::string_view v) { return std::string(v); }

// Codes of the failures this back-end answers with a message.
constexpr int kBadRequest = 1000400;
constexpr int kEmailTaken = 1002001;
constexpr int kBadInput = 1002002;
constexpr int kWrongLogin = 1002101;
constexpr int kUnknownEmail = 1002102;
constexpr int kUnknownAccount = 1002301;

bool plausibleEmail(const std::string& e) {
  const auto at = e.find('@');
  return at != std::string::npos && at > 0 && e.find('.', at) != std::string::npos && e.find(' ') == std::string::npos;
}
std::optional<std::int64_t> idOf(const json& v) {
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (!v.is_string()) return std::nullopt;
  const std::string t = v.get<std::string>();
  if (t.empty() || t.size() > 18 || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoll(t);
}
// An upload's grant keys: an array of at most 64 short plain keys; anything else is refused whole.
std::optional<std::vector<std::string>> grantKeys(const json& data) {
  const auto it = data.find(s(C::kGrants));
  if (it == data.end() || it->is_null()) return std::vector<std::string>{};
  if (!it->is_array() || it->size() > 64) return std::nullopt;
  std::vector<std::string> keys;
  for (const json& k : *it) {
    if (!k.is_string()) return std::nullopt;
    const std::string t = k.get<std::string>();
    if (t.empty() || t.size() > 64 ||
        t.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.") != std::string::npos)
      return std::nullopt;
    keys.push_back(t);
  }
  return keys;
}
std::string masked(const std::string& email) {
  const auto at = email.find('@');
  return at == std::string::npos || at == 0 ? "***" : email.substr(0, 1) + "***" + email.substr(at);
}
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

BackendServer::BackendServer() = default;
BackendServer::~BackendServer() { stop(); }

void BackendServer::say(const std::string& line) {
  if (log) log(line);
  else std::cerr << "backend: " << line << std::endl;
}

bool BackendServer::start(const Options& options, std::string& error) {
  AccountKeys keys;
  if (!AccountKeys::Load(options.keysFile, keys, error)) return false;
  const std::string pem = readFile(options.privateKeyFile);
  if (pem.empty()) {
    error = "cannot read the private key " + options.privateKeyFile.string();
    return false;
  }
  assetsDir_ = options.assetsDir;
  crypto_ = std::make_unique<BackendCrypto>(std::move(keys), pem);
  if (!store_.open(options.dataDir / "backend.db", error)) return false;
  if (!payments_.open(options.dataDir / "payments.db", error)) return false;
  if (!BackendCerts::Ensure(options.dataDir, certs_, error)) return false;
  server_ = std::make_unique<httplib::SSLServer>(certs_.certFile.c_str(), certs_.keyFile.c_str());
  if (!server_->is_valid()) {
    error = "the TLS server could not load its certificate";
    return false;
  }
  // One request per connection, so stopping never waits for an idle keep-alive.
  server_->set_keep_alive_max_count(1);
  routes();
  paymentRoutes();
  if (options.port > 0) {
    if (!server_->bind_to_port("127.0.0.1", options.port)) {
      error = "cannot listen on 127.0.0.1:" + std::to_string(options.port);
      return false;
    }
    port_ = options.port;
  } else {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
      error = "cannot listen on 127.0.0.1";
      return false;
    }
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop before the loop runs would be missed and leave it running for ever.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  say("listening on " + url() + " (CA " + certs_.caFile.string() + ")");
  return true;
}

void BackendServer::stop() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

bool BackendServer::applyFailureSwitches(httplib::Response& res) {
  if (const int d = switches.delaySeconds.load(); d > 0) std::this_thread::sleep_for(std::chrono::seconds(d));
  if (switches.drop) {
    // A content provider that gives up closes the connection before any byte of the answer.
    res.set_content_provider(64, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    return true;
  }
  if (switches.http500) {
    res.status = 500;
    res.set_content(json{{s(C::kCode), 500}, {s(C::kMessage), "Internal error"}}.dump(), "application/json");
    return true;
  }
  if (switches.malformed) {
    res.set_content("{\"code\":200,\"data\":", "application/json");
    return true;
  }
  return false;
}

void BackendServer::answer(httplib::Response& res, int code, const std::string& message, const json& data) {
  if (applyFailureSwitches(res)) return;
  json body = {{s(C::kCode), code}, {s(C::kMessage), message}, {s(C::kDescription), ""}};
  if (data.is_object()) {
    switch (static_cast<DataKind>(switches.dataKind.load())) {
      case DataKind::Object: body[s(C::kData)] = data; break;
      case DataKind::JsonText: body[s(C::kData)] = data.dump(); break;
      case DataKind::AesText: body[s(C::kData)] = crypto_->SealReply(data.dump()); break;
    }
  } else {
    body[s(C::kData)] = data;
  }
  res.set_content(body.dump(), "application/json");
}

void BackendServer::answerForm(httplib::Response& res, int code, const std::string& message, const std::string& plainData) {
  if (applyFailureSwitches(res)) return;
  json body = {{s(C::kCode), code}, {s(C::kMessage), message}, {s(C::kDescription), ""},
               {s(C::kData), code == C::kSuccess ? crypto_->SealReply(plainData) : ""}};
  res.set_content(body.dump(), "application/json");
}

void BackendServer::plain(const std::string& path, std::function<void(const json&, httplib::Response&)> handler) {
  server_->Post(path, [this, handler](const httplib::Request& req, httplib::Response& res) {
    const json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object() || !body.contains(s(C::kRequestData)) ||
        !body[s(C::kRequestData)].is_object())
      return answer(res, kBadRequest, "Bad request", nullptr);
    try {
      handler(body[s(C::kRequestData)], res);
    } catch (const json::exception&) {
      answer(res, kBadRequest, "Bad request", nullptr);
    }
  });
}

void BackendServer::form(const std::string& path, std::function<void(const json&, httplib::Response&)> handler) {
  server_->Post(path, [this, handler](const httplib::Request& req, httplib::Response& res) {
    std::string why;
    const auto plainText = crypto_->OpenRequest(req.get_param_value(s(C::kRequestDataText)),
                                                req.get_header_value(s(C::kHeaderRsa)),
                                                req.get_header_value(s(C::kHeaderTimestamp)),
                                                req.get_header_value(s(C::kHeaderSign)), why);
    const json body = plainText ? json::parse(*plainText, nullptr, false) : json();
    if (!plainText || body.is_discarded() || !body.is_object()) {
      say("form request refused: " + (why.empty() ? std::string("not a JSON object") : why));
      return answerForm(res, kBadRequest, "Bad request", "");
    }
    handler(body, res);
  });
}

void BackendServer::routes() {
  const std::string sys = s(C::kSys);
  plain(sys + s(C::kRegister), [this](const json& r, httplib::Response& res) {
    const auto data = r.get<LoginNetSendRegister>();
    if (!plausibleEmail(data.email) || data.password.size() < 6)
      return answer(res, kBadInput, "Invalid email or password.", nullptr);
    if (!store_.createAccount(data.email, data.phone, data.password))
      return answer(res, kEmailTaken, "This email or phone is already registered.", nullptr);
    say("registered " + masked(data.email));
    answer(res, C::kSuccess, "", json::object());
  });
  plain(sys + s(C::kLogin), [this](const json& r, httplib::Response& res) {
    const auto data = r.get<LoginNetSendLogin>();
    const auto id = store_.login(data.email, data.phone, data.password);
    if (!id) return answer(res, kWrongLogin, "Incorrect account or password.", nullptr);
    const LoginNetBackLogin back{std::to_string(*id), "live" + std::to_string(*id)};
    answer(res, C::kSuccess, "", json(back));
  });
  plain(sys + s(C::kGetSecureCode), [this](const json& r, httplib::Response& res) {
    const auto data = r.get<LoginNetSendGetSecureCode>();
    if (!store_.hasEmail(data.email)) return answer(res, kUnknownEmail, "This email is not registered.", nullptr);
    // No mail leaves this machine: the person testing reads the code here.
    say("secure code for " + masked(data.email) + ": " + store_.newSecureCode(data.email));
    answer(res, C::kSuccess, "", json::object());
  });
  plain(sys + s(C::kResetPwd), [this](const json& r, httplib::Response& res) {
    const auto data = r.get<LoginNetSendResetPwd>();
    if (data.newPassword.size() < 6) return answer(res, kBadInput, "Invalid password.", nullptr);
    if (switches.wrongCode || !store_.resetPassword(data.email, data.captcha, data.newPassword))
      return answer(res, C::kWrongSecureCode, "Wrong or expired secure code.", nullptr);
    answer(res, C::kSuccess, "", json::object());
  });
  plain(sys + s(C::kDeleteAccount), [this](const json& r, httplib::Response& res) {
    const auto base = r.get<LoginNetRequestDataBase>();
    const auto id = base.user_id ? idOf(*base.user_id) : std::nullopt;
    if (!id || !store_.deleteAccount(*id)) return answer(res, kUnknownAccount, "Unknown account.", nullptr);
    say("deleted account " + std::to_string(*id));
    answer(res, C::kSuccess, "", true);
  });
  form(sys + s(C::kLoadData), [this](const json& r, httplib::Response& res) {
    const auto id = r.contains(s(C::kUserId)) ? idOf(r[s(C::kUserId)]) : std::nullopt;
    const auto gems = id ? store_.gems(*id) : std::nullopt;
    if (!gems) return answerForm(res, kUnknownAccount, "Unknown account.", "");
    LoadGameData data;
    data.clientData = ClientData{Wallet{*gems}, store_.grants(*id)};
    answerForm(res, C::kSuccess, "", json(data).dump());
  });
  form(sys + s(C::kUpLoadData), [this](const json& r, httplib::Response& res) {
    const auto id = r.contains(s(C::kUserId)) ? idOf(r[s(C::kUserId)]) : std::nullopt;
    const json* gem = nullptr;
    std::optional<std::vector<std::string>> grants;
    if (auto d = r.find(s(C::kData)); d != r.end() && d->is_object()) {
      if (auto w = d->find(s(C::kWallet)); w != d->end() && w->is_object())
        if (auto g = w->find(s(C::kGem)); g != w->end() && g->is_number_integer()) gem = &*g;
      grants = grantKeys(*d);
    }
    if (gem && !grants) return answerForm(res, kBadInput, "Invalid grants.", "");
    if (!id || !gem || !store_.saveWallet(*id, gem->get<std::int32_t>(), *grants))
      return answerForm(res, kUnknownAccount, "Unknown account.", "");
    answerForm(res, C::kSuccess, "", "{}");
  });
}

}  // namespace backend
