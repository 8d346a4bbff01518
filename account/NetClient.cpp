#include "account/NetClient.h"

#include <memory>

#include "account/AESHelper.h"
#include "account/AccountKeys.h"
#include "account/AccountLog.h"
#include "account/BackendContract.h"
#include "account/MD5Helper.h"
#include "account/RSAHelper.h"
#include "engine/net/HttpClient.h"
#include "framework/util/Util.h"

namespace {
void from_json(const nlohmann::json& j, Net::ApiResp& r) {
  auto text = [&](const char* name, std::string& out) {
    if (auto it = j.find(name); it != j.end() && it->is_string()) out = it->get<std::string>();
  };
  auto number = [&](const char* name, std::int64_t& out) {
    if (auto it = j.find(name); it != j.end() && it->is_number_integer()) out = it->get<std::int64_t>();
  };
  text("data", r.data);
  number("code", r.code);
  text("message", r.message);
  text("description", r.description);
  number("timestamp", r.timestamp);
}
}  // namespace

std::int64_t NetClient::LocalTimeSpan() { return Util::localTimeStampMill(); }

std::string NetClient::FormBody(std::string_view body) {
  return std::string(BackendContract::kRequestDataText) + "=" + Util::PercentEncode(body);
}

std::optional<eng::HttpRequest> NetClient::BuildRequest(const std::string& url, std::string_view plainText,
                                                        std::int64_t timestampMs) {
  const AccountKeys& keys = AccountKeys::Current();
  const std::string iv = Encrypt::AESHelper::GenerateIV(16);
  const auto body = Encrypt::AESHelper::Encrypt(plainText, keys.KAVEL_AES_KEY, iv);
  const auto wrapped = RSAHelper::EncryptWithXmlKey(keys.PUBLIC_KEY_RSA_XML, iv);
  if (!body || !wrapped) return std::nullopt;
  const std::string stamp = std::to_string(timestampMs);
  const std::string sign =
      Net::Encrypt::MD5Helper::CreateMD5(keys.SIGN_KEY + *body + keys.SIGN_KEY + stamp + keys.SIGN_KEY);
  eng::HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.timeoutSeconds = kTimeoutSeconds;
  namespace C = BackendContract;
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                     {std::string(C::kHeaderVersion), std::string(C::kHeaderVersionValue)},
                     {std::string(C::kHeaderRsa), *wrapped},
                     {std::string(C::kHeaderSign), sign},
                     {std::string(C::kHeaderTimestamp), stamp},
                     {std::string(C::kHeaderPostId), "0"}};
  request.body = FormBody(*body);
  return request;
}

std::optional<std::string> NetClient::ReadReply(const std::string& url, const eng::HttpResponse& response) {
  if (!response.ok || response.body.empty()) {
    if (Util::IsLog) {
      if (response.body.empty() && response.ok)
        eng::Log::info("NetClient--- 收到接口:" + url + " \n 返回数据为空");
      else
        eng::Log::error(Tag + "--- " + url + ": request failed: " + response.error);
    }
    return std::nullopt;
  }
  const auto j = nlohmann::json::parse(response.body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    eng::Log::error(Tag + "--- " + url + ": reply is not a JSON object");
    return std::nullopt;
  }
  Net::ApiResp resp;
  from_json(j, resp);
  if (resp.code != 200) {
    if (Util::IsLog)
      eng::Log::error(Tag + "--- 收到接口:" + url + " \n 错误码:" + std::to_string(resp.code) +
                      ", 错误信息:" + resp.description + ", " + resp.message);
    return std::nullopt;
  }
  auto plain = Encrypt::AESHelper::Decrypt(resp.data, AccountKeys::Current().KAVEL_AES_INITVECTOR);
  if (!plain) {
    eng::Log::error(Tag + "--- " + url + ": reply data does not decrypt");
    return std::nullopt;
  }
  if (Util::IsLog) eng::Log::info("NetClient--- 收到接口:" + url + " \n 收到数据:" + AccountLog::RedactText(*plain));
  return plain;
}

void NetClient::PostRaw(const std::string& url, const nlohmann::ordered_json& parameters, RawCallback resp) {
  const std::string plain = parameters.dump();
  if (Util::IsLog) eng::Log::info("NetClient--- 请求接口:" + url + " \n 请求参数:" + AccountLog::Redact(parameters).dump());
  auto request = BuildRequest(url, plain, LocalTimeSpan());
  if (!request) {
    eng::Log::error(Tag + "--- " + url + ": the request could not be encrypted (check the account keys)");
    // Still exactly one call, on a later frame like every other outcome.
    eng::HttpRequest invalid;
    invalid.method = "POST";
    invalid.url = "invalid:";
    eng::HttpClient::send(std::move(invalid), [resp = std::move(resp)](const eng::HttpResponse&) {
      if (resp) resp(false, std::string());
    });
    return;
  }
  eng::HttpClient::send(std::move(*request), [url, resp = std::move(resp)](const eng::HttpResponse& response) {
    std::optional<std::string> plainReply;
    try {
      plainReply = ReadReply(url, response);
    } catch (const std::exception& e) {
      eng::Log::error(Tag + "--- " + url + ": " + e.what());
    }
    if (resp) resp(plainReply.has_value(), plainReply ? *plainReply : std::string());
  });
}
