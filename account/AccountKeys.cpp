/*
 * Reads the protocol keys from a JSON settings file and caches them. Current loads on first use
 * and keeps the result even when it is empty after a failure, so a bad file is read and logged
 * once until SetFile clears the cache.
 */
#include "account/AccountKeys.h"

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace {
struct State {
  std::filesystem::path file = "config/account_keys.json";
  std::unique_ptr<AccountKeys> loaded;
};
State& state() {
  static State s;
  return s;
}

// A length of 0 accepts a text of any size, as for the RSA key. The error names the setting and
// the expected length, not the value.
bool readKey(const nlohmann::json& j, const char* name, std::size_t length, std::string& out, std::string& error) {
  auto it = j.find(name);
  if (it == j.end() || !it->is_string()) {
    error = std::string("\"") + name + "\" is missing or not a text";
    return false;
  }
  out = it->get<std::string>();
  if (length && out.size() != length) {
    error = std::string("\"") + name + "\" must have " + std::to_string(length) + " characters";
    out.clear();
    return false;
  }
  return true;
}
}  // namespace

bool AccountKeys::Load(const std::filesystem::path& file, AccountKeys& out, std::string& error) {
  std::ifstream in(eng::Resources::configPath(file));
  if (!in) {
    error = "cannot open " + file.string();
    return false;
  }
  // The third argument turns exceptions off, so malformed text comes back as a discarded value;
  // the fourth allows comments in the file.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false, true);
  if (j.is_discarded() || !j.is_object()) {
    error = file.string() + " is not a JSON object";
    return false;
  }
  // Filled locally and moved out only after all four settings pass, so a failed load leaves the
  // caller's object unchanged.
  AccountKeys keys;
  if (!readKey(j, "KAVEL_AES_KEY", 16, keys.KAVEL_AES_KEY, error) ||
      !readKey(j, "KAVEL_AES_INITVECTOR", 16, keys.KAVEL_AES_INITVECTOR, error) ||
      !readKey(j, "SIGN_KEY", 15, keys.SIGN_KEY, error) ||
      !readKey(j, "PUBLIC_KEY_RSA_XML", 0, keys.PUBLIC_KEY_RSA_XML, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  out = std::move(keys);
  return true;
}

const AccountKeys& AccountKeys::Current() {
  State& s = state();
  if (!s.loaded) {
    s.loaded = std::make_unique<AccountKeys>();
    std::string error;
    if (!Load(s.file, *s.loaded, error)) eng::Log::error("AccountKeys: " + error + "; account requests will fail");
  }
  return *s.loaded;
}

void AccountKeys::SetFile(std::filesystem::path file) {
  state().file = std::move(file);
  // Destroys the object that Current() returned by reference, so such a reference must not be kept
  // across this call.
  state().loaded.reset();
}
