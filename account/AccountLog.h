#pragma once
// Log texts of account and payment requests with the player's data taken out: secrets
// (passwords, secure codes, tokens) are masked and personal values (e-mail, phone, ids, links)
// redacted, at any depth of a JSON body. Text that is not JSON is never logged as it stands.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class AccountLog {
 public:
  // The JSON text with every sensitive value replaced; "<N bytes>" for a text that is not JSON.
  static std::string RedactText(std::string_view jsonText);
  static nlohmann::ordered_json Redact(const nlohmann::ordered_json& value);
  // True for member names whose values are secrets or personal data.
  static bool IsSecretKey(std::string_view key);
  static bool IsPersonalKey(std::string_view key);
};
