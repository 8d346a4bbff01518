#pragma once
// What a finished request delivers: status, body, reply headers and, on failure, why.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// Why a request did not succeed; None when `ok`.
enum class HttpFailure {
  None,
  Status,     // the server answered with a status outside 2xx
  Timeout,    // the request's time-out ran out
  Connect,    // no connection (refused, unreachable, host not found)
  Tls,        // the peer's certificate or host name did not verify, or the handshake failed
  Invalid,    // the request was refused before sending (bad address, scheme, method or header)
  Transport,  // any other transport error (reset connection, bad reply, too many redirects)
  Cancelled,
};

struct HttpResponse {
  bool ok = false;   // transport succeeded and the status is 2xx
  long status = 0;   // the last reply's status; 0 when no reply arrived
  std::string body;  // the reply body, kept for error statuses too
  std::vector<std::pair<std::string, std::string>> headers;  // the last reply's headers, in order
  std::string error;  // transport error text, or "HTTP <status>"; empty when ok
  HttpFailure failure = HttpFailure::None;

  // First reply header of that name, compared without regard to case.
  std::optional<std::string> header(std::string_view name) const;
};

}  // namespace eng
