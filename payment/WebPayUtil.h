#pragma once
// Address and number helpers of the web payment.
#include <optional>
#include <string>
#include <string_view>

class WebPayUtil {
 public:
  // The value of the first "name=value" pair of that name in a query-like text; "" when none.
  static std::string GetParameterUrl(std::string_view url, std::string_view paraName);
  // The host of an absolute address ("https://pay.example.test:8443/x" -> "pay.example.test");
  // none for an empty text or one that is not an absolute address.
  static std::optional<std::string> GetUrlHost(std::string_view url);
  // The "host" parameter, unescaped, without a leading "https://"; none for an empty text.
  static std::optional<std::string> GetParameterTssUrl(std::string_view url);
  // Up to two decimals, trailing zeros dropped; a hundred-millionth is added first so that values
  // a hair below a cent boundary show the boundary (2.999999999 -> "3").
  static std::string NumberToString(double v);

  // Percent-encoding of everything but letters, digits and "-._~" (UTF-8 bytes, upper-case hex).
  static std::string EscapeDataString(std::string_view text);
  // "%XX" sequences decoded; a malformed one is kept as it stands.
  static std::string UnescapeDataString(std::string_view text);
};
