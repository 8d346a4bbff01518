#pragma once
// One secret per name. Kept by the desktop's Secret Service (libsecret) when one is reachable;
// otherwise kept in memory for this process only (never in a file), with one warning logged the
// first time the fallback is used.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class CredentialStore {
 public:
  // Replaces any secret stored under the name. False when it could not be stored.
  static bool set(std::string_view name, std::string_view secret);
  static std::optional<std::string> get(std::string_view name);
  // True when the name holds no secret afterwards (also when it held none).
  static bool remove(std::string_view name);
  // Engine reset between tests (runs on its own as an engine reset hook): clears the in-memory
  // fallback and looks for the Secret Service again on next use, warning again if it is missing.
  // Secrets in the Secret Service are left alone.
  static void reset();
  // True while secrets go to memory only (no Secret Service reached).
  static bool usingFallback();
};

}  // namespace eng
