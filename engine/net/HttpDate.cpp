/*
 * Hands date text to curl's parser and turns its failure result into nullopt.
 */
#include "engine/net/HttpDate.h"

#include <curl/curl.h>

#include <string>

namespace eng {

std::optional<std::int64_t> HttpDate::parse(std::string_view text) {
  // curl would stop at an embedded NUL and judge only the text before it.
  if (text.empty() || text.find('\0') != std::string_view::npos) return std::nullopt;
  const std::string copy(text);  // curl wants a terminated string
  const time_t seconds = curl_getdate(copy.c_str(), nullptr);
  if (seconds == -1) return std::nullopt;
  return static_cast<std::int64_t>(seconds);
}

}  // namespace eng
