/*
 * Looks up reply headers by scanning them in order.
 */
#include "engine/net/HttpResponse.h"

#include "engine/net/NoCase.h"

namespace eng {

std::optional<std::string> HttpResponse::header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (equalsNoCase(key, name)) return value;
  // A header present but empty gives an empty string instead.
  return std::nullopt;
}

}  // namespace eng
