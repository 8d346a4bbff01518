#pragma once
// The encrypted form client of the payment back-end: posts a parameter map as an AES body under
// a fresh random vector (RSA-wrapped in a header), signed with MD5 over the salt, body and time
// stamp, and hands the decrypted reply to the caller as a typed record. Each request calls back
// exactly once, on a later frame; requests are independent and may overlap.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace Net {
// The reply envelope; `data` is the Base64 cipher text of the reply data.
struct ApiResp {
  std::string data;
  std::int64_t code = 0;
  std::string message;
  std::string description;
  std::int64_t timestamp = 0;
};
}  // namespace Net

class NetClient {
 public:
  static inline const std::string Tag = "NetClient";
  static constexpr double kTimeoutSeconds = 30;

  using RawCallback = std::function<void(bool ok, const std::string& decrypted)>;

  // Posts `parameters` to `url`; resp(ok, result) runs once, on a later frame: true with the
  // reply data as T, or false with a default T on any failure (no network, time-out, HTTP error,
  // empty reply, code other than 200, data that does not decrypt or parse).
  template <class T>
  static void PostWithUrl(const std::string& url, const nlohmann::ordered_json& parameters,
                          std::function<void(bool, T)> resp) {
    PostRaw(url, parameters, [url, resp = std::move(resp)](bool ok, const std::string& text) {
      if (!resp) return;
      if (!ok) return resp(false, T{});
      std::optional<T> value = Covert<T>(text);
      if (!value) {
        eng::Log::error(Tag + "--- " + url + ": reply data does not read as the expected record");
        return resp(false, T{});
      }
      resp(true, std::move(*value));
    });
  }
  // The same without a typed record: the decrypted reply text, or "" on failure.
  static void PostRaw(const std::string& url, const nlohmann::ordered_json& parameters, RawCallback resp);

  // Milliseconds since 1970-01-01T00:00:00Z by the device clock.
  static std::int64_t LocalTimeSpan();
  // The JSON text as T; null when it does not parse or does not fit T.
  template <class T> static std::optional<T> Covert(std::string_view text) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    try {
      return j.get<T>();
    } catch (const nlohmann::json::exception&) {
      return std::nullopt;
    }
  }

  // The request as it goes out (body, five headers, 30 s time-out); null when a cipher step
  // fails (keys missing or malformed).
  static std::optional<eng::HttpRequest> BuildRequest(const std::string& url, std::string_view plainText,
                                                      std::int64_t timestampMs);
  // The decrypted reply data of a finished request; null on any failure (logged).
  static std::optional<std::string> ReadReply(const std::string& url, const eng::HttpResponse& response);
  // "request_data=" + the body, URL-encoded.
  static std::string FormBody(std::string_view body);
};
