/*
 * Takes addresses and query texts apart by hand and converts text and numbers for the web payment.
 * The functions share no mutable state and need no call order. Only the "host" parameter lookup
 * builds on others here: it extracts the raw value, decodes it, then strips the scheme. Unusable
 * input comes back as an empty text or none, not as an exception for a malformed address.
 */
#include "payment/WebPayUtil.h"

#include <regex>

#include "framework/util/Util.h"

std::string WebPayUtil::GetParameterUrl(std::string_view url, std::string_view paraName) {
  try {
    static const std::regex pair(R"((^|&)?(\w+)=([^&]+)(&|$)?)");
    const std::string text(url);
    // The value is returned still percent-encoded, and a pair with nothing after "=" never
    // matches, so it reads like a missing one.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != std::sregex_iterator(); ++it)
      if ((*it)[2].str() == paraName) return (*it)[3].str();
  } catch (const std::regex_error&) {
  }
  return "";
}

std::optional<std::string> WebPayUtil::GetUrlHost(std::string_view url) {
  const auto sep = url.find("://");
  if (url.empty() || sep == std::string_view::npos || sep == 0) return std::nullopt;
  for (std::size_t i = 0; i < sep; ++i) {
    const char c = url[i];
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (i > 0 && ((c >= '0' && c <= '9') || c == '+' ||
                                                                                  c == '-' || c == '.'));
    if (!ok) return std::nullopt;
  }
  std::string_view rest = url.substr(sep + 3);
  // The authority must be cut off first, so that an "@" or ":" in the path or query cannot shift
  // the host.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  std::string_view host;
  // A bracketed IPv6 host contains colons itself, so the port is sought only after "]":
  // "[::1]:443" gives "[::1]".
  if (rest.starts_with('[')) {
    const auto close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = rest.substr(0, close + 1);
    rest.remove_prefix(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return std::nullopt;
  } else {
    host = rest.substr(0, rest.find(':'));
    rest.remove_prefix(host.size());
  }
  if (host.empty() || host == "[]") return std::nullopt;
  // Without the unsigned cast, UTF-8 bytes would be negative where char is signed and be refused
  // as control characters.
  for (char c : host)
    if (static_cast<unsigned char>(c) <= ' ' || c == '%' || c == '\\' || c == '<' || c == '>') return std::nullopt;
  if (rest.starts_with(':')) {
    const std::string_view port = rest.substr(1);
    if (port.empty() || port.size() > 5) return std::nullopt;
    for (char c : port)
      if (c < '0' || c > '9') return std::nullopt;
  }
  return std::string(host);
}

std::optional<std::string> WebPayUtil::GetParameterTssUrl(std::string_view url) {
  if (url.empty()) return std::nullopt;
  try {
    std::string value = GetParameterUrl(url, "host");
    // A missing parameter gives an empty text, distinct from none.
    if (value.empty()) return value;
    value = UnescapeDataString(value);
    // Decoding came first, so "https%3A%2F%2F" is caught too; each search restarts at the
    // beginning because an erasure can join a new match.
    for (auto pos = value.find("https://"); pos != std::string::npos; pos = value.find("https://"))
      value.erase(pos, 8);
    return value;
  } catch (const std::exception& e) {
    Util::LogError("解析url参数错误", std::string(e.what()));
    return std::nullopt;
  }
}

std::string WebPayUtil::NumberToString(double v) { return Util::NumberToString(v + 0.00000001, 2, true); }

std::string WebPayUtil::EscapeDataString(std::string_view text) { return Util::PercentEncode(text); }

std::string WebPayUtil::UnescapeDataString(std::string_view text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "%41" becomes 4 * 16 + 1 = 65, "A"; "+" stays a plus.
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}
