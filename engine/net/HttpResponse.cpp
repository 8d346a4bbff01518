#include "engine/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace eng {

std::optional<std::string> HttpResponse::header(std::string_view name) const {
  const auto same = [name](const std::string& candidate) {
    return candidate.size() == name.size() &&
           std::equal(candidate.begin(), candidate.end(), name.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
  };
  for (const auto& [key, value] : headers)
    if (same(key)) return value;
  return std::nullopt;
}

}  // namespace eng
