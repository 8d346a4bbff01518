#pragma once
// One HTTP request as the game describes it: method, address, headers, raw body, time-out.
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct HttpRequest {
  std::string method = "GET";  // GET, POST, HEAD, PUT, DELETE, PATCH ...; a body goes with any but GET and HEAD
  std::string url;             // http:// or https:// only
  std::vector<std::pair<std::string, std::string>> headers;  // sent in this order; an empty value is sent empty
  std::string body;            // raw bytes, sent as they are
  double timeoutSeconds = 30;  // whole request, connect to last byte; 0 or less means no limit
};

}  // namespace eng
