/*
 * Rewrites JSON for the log with sensitive values replaced. RedactText parses the text and hands
 * it to Redact, which walks down through objects, arrays and strings that hold JSON themselves. A
 * member's name decides first, and its value is looked into only when the name is neither secret
 * nor personal. The ordered JSON type keeps members in their original order.
 */
#include "account/AccountLog.h"

#include <algorithm>
#include <cctype>

namespace {
std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}
bool endsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

bool AccountLog::IsSecretKey(std::string_view key) {
  const std::string k = lower(key);
  return k.find("password") != std::string::npos || k.find("pwd") != std::string::npos || k == "captcha" ||
         k.find("token") != std::string::npos || k.find("secret") != std::string::npos || k == "sign" ||
         k == "request_data";
}

bool AccountLog::IsPersonalKey(std::string_view key) {
  // Lowercasing lets userId and USERID match alike. The ending "id" is deliberately broad in
  // effect: it also catches a name such as "paid", which hides a harmless value rather than
  // showing an identifier.
  const std::string k = lower(key);
  return k.find("email") != std::string::npos || k.find("mail") != std::string::npos ||
         k.find("phone") != std::string::npos || k == "phono" || k == "account" || k == "id" || endsWith(k, "id") ||
         endsWith(k, "ids") || k == "uuid" || k.find("url") != std::string::npos || k.find("link") != std::string::npos;
}

nlohmann::ordered_json AccountLog::Redact(const nlohmann::ordered_json& value) {
  if (value.is_object()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (auto it = value.begin(); it != value.end(); ++it) {
      // Null is kept so that the log tells an absent value from a hidden one. The order of the
      // tests matters: a secret name masks its whole value, even an object, before the personal
      // test or the recursion is reached. A "data" text that parses as JSON goes on to the last
      // branch.
      if (it->is_null()) out[it.key()] = nullptr;
      else if (IsSecretKey(it.key())) out[it.key()] = "***";
      else if (IsPersonalKey(it.key())) out[it.key()] = "<redacted>";
      else if (it.key() == "data" && it->is_string() &&
               nlohmann::ordered_json::parse(it->get<std::string>(), nullptr, false).is_discarded())
        out[it.key()] = "<encrypted>";  // cipher text under keys that are in the repository
      else out[it.key()] = Redact(*it);
    }
    return out;
  }
  if (value.is_array()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& v : value) out.push_back(Redact(v));
    return out;
  }
  // Data given as text may itself be JSON with personal values inside.
  if (value.is_string()) {
    const auto inner = nlohmann::ordered_json::parse(value.get<std::string>(), nullptr, false);
    // Only objects and arrays are followed; the text "123" parses as a number and stays as it is.
    // The redacted result is dumped back to text, so the member remains a string.
    if (!inner.is_discarded() && inner.is_structured()) return Redact(inner).dump();
  }
  return value;
}

std::string AccountLog::RedactText(std::string_view jsonText) {
  const auto parsed = nlohmann::ordered_json::parse(jsonText, nullptr, false);
  if (parsed.is_discarded()) return "<" + std::to_string(jsonText.size()) + " bytes>";
  return Redact(parsed).dump();
}
