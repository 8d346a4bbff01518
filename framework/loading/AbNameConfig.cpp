/*
 * Turns logical bundle names into file names and caches the results. GetName asks mainTeaKey for
 * the naming key, which comes from ShareObject or is unwrapped from a resource file's name with
 * the help of the build settings. Settings are read on first use and live, like the name cache, in
 * function-local statics until Reset, which also runs as an engine reset hook.
 */
#include "framework/loading/AbNameConfig.h"

#include <openssl/evp.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "framework/loading/ShareObject.h"

namespace {

AbNameConfig::Settings& current() {
  static AbNameConfig::Settings s;
  return s;
}
bool& loaded() {
  static bool l = false;
  return l;
}
std::map<std::string, std::string, std::less<>>& names() {
  static std::map<std::string, std::string, std::less<>> n;
  return n;
}

[[maybe_unused]] const bool g_resetRegistered = [] {
  eng::Engine::addResetHook([] { AbNameConfig::Reset(); });
  return true;
}();

// The ShareObject entry that holds the unwrapped key as Bytes; mainTeaKey fills it and Reset
// removes it.
constexpr const char* kKeyObject = "main_tea_key";

// Expects lowercase digits and checks nothing: 'a' is 97, so 97 - 87 gives 10, while 'A' would
// give -22.
int hexDigit(char c) { return c >= '0' && c <= '9' ? c - '0' : static_cast<int>(static_cast<unsigned char>(c)) - 87; }

// The buffer has room for the largest digest and is then cut to the 16 bytes MD5 writes.
Bytes md5(const Bytes& data) {
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int n = 0;
  EVP_Digest(data.data(), data.size(), out.data(), &n, EVP_md5(), nullptr);
  out.resize(n);
  return out;
}

void ensureSettings() {
  if (loaded()) return;
  AbNameConfig::LoadSettings((eng::Resources::root().parent_path() / "config" / "asset_bundles.json").string());
}

}  // namespace

// Marks the settings as loaded before reading, so a failed read is not repeated on each use, only
// after Reset. On failure the previous settings stay in force.
bool AbNameConfig::LoadSettings(const std::string& file) {
  loaded() = true;
  std::ifstream in(file);
  if (!in) {
    eng::Log::error("AbNameConfig: no build settings at " + file);
    return false;
  }
  // Parsing reports errors through a discarded value instead of an exception, and accepts comments
  // in the file.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false, true);
  Settings s;
  // The object test must come before the value() calls, which throw on other JSON types. A missing
  // entry becomes null and fails its type test.
  if (j.is_discarded() || !j.is_object() || !j.value("extension", nlohmann::json()).is_string() ||
      !j.value("markers", nlohmann::json()).is_string() || !j.value("markerPositions", nlohmann::json()).is_array() ||
      !j.value("unwrapKey", nlohmann::json()).is_string()) {
    eng::Log::error("AbNameConfig: malformed build settings in " + file);
    return false;
  }
  const std::string markers = j["markers"];
  const auto& pos = j["markerPositions"];
  const std::string key = j["unwrapKey"];
  if (markers.size() != 2 || pos.size() != 2 || !pos[0].is_number_integer() || !pos[1].is_number_integer() ||
      key.size() != 16) {
    eng::Log::error("AbNameConfig: malformed build settings in " + file);
    return false;
  }
  s.extension = j["extension"];
  s.markers[0] = markers[0];
  s.markers[1] = markers[1];
  s.markerPositions[0] = pos[0];
  s.markerPositions[1] = pos[1];
  s.unwrapKey = MainTea::utf8(key);
  current() = std::move(s);
  return true;
}

// Names already cached and a key already unwrapped stay in use; Reset drops them.
void AbNameConfig::SetSettings(Settings settings) {
  current() = std::move(settings);
  loaded() = true;
}

const AbNameConfig::Settings& AbNameConfig::settings() {
  ensureSettings();
  return current();
}

std::optional<Bytes> AbNameConfig::mainTeaKey() {
  if (ShareObject::Has(kKeyObject)) {
    // The pointer form of any_cast yields null for an entry of another type, and the search then
    // goes on.
    if (const auto* key = std::any_cast<Bytes>(&ShareObject::objs().find(kKeyObject)->second)) return *key;
  }
  const Settings& s = settings();
  if (s.unwrapKey.empty()) return std::nullopt;
  // The text resources of the resources folder, in path order.
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(eng::Resources::root(), ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const auto ext = it->path().extension().string();
    if (it->is_regular_file() && (ext == ".txt" || ext == ".bytes" || ext == ".json")) files.push_back(it->path());
  }
  // Directory iteration has no fixed order; sorting makes the choice the same on every run when
  // several files qualify.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    const std::string name = f.stem().string();
    // 42 characters are two markers and 40 hexadecimal digits, which give 20 wrapped bytes.
    if (name.size() != 42) continue;
    // A negative position becomes a huge unsigned number, so the range test rejects it too.
    const auto p0 = static_cast<std::size_t>(s.markerPositions[0]), p1 = static_cast<std::size_t>(s.markerPositions[1]);
    if (p0 >= 42 || p1 >= 42 || p0 == p1 || name[p0] != s.markers[0] || name[p1] != s.markers[1]) continue;
    std::string hex;
    for (std::size_t i = 0; i < name.size(); ++i)
      if (i != p0 && i != p1) hex += name[i];
    Bytes wrapped;
    // Two digits make a byte, high one first: "1f" gives 1 * 16 + 15 = 31.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
      wrapped.push_back(static_cast<std::uint8_t>(hexDigit(hex[i]) * 16 + hexDigit(hex[i + 1])));
    auto key = MainTea::Decrypt(wrapped, s.unwrapKey);
    // A name that fits the pattern but does not decrypt is passed over for the next file.
    if (!key) continue;
    ShareObject::Add(kKeyObject, *key);
    return key;
  }
  return std::nullopt;
}

std::string AbNameConfig::GetName(std::string_view abName) {
  if (const auto it = names().find(abName); it != names().end()) return it->second;
  const auto key = mainTeaKey();
  // The failure is not cached, so a later call looks for the key again.
  if (!key) {
    eng::Log::error("AbNameConfig.GetName: no naming key; cannot name the bundle \"" + std::string(abName) + "\"");
    return {};
  }
  std::string name = BytesToHexString(md5(MainTea::Encrypt(abName, *key)));
  names()[std::string(abName)] = name;
  return name;
}

// Appends the extension only; it does not encipher, so a caller wanting the final file name passes
// the result of GetName.
std::string AbNameConfig::NameWithExt(std::string_view abName) { return std::string(abName) + settings().extension; }

std::string AbNameConfig::BytesToHexString(const Bytes& bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

const std::map<std::string, std::string, std::less<>>& AbNameConfig::finalNames() { return names(); }

// Clearing the loaded flag makes the next use of the settings read the file again.
void AbNameConfig::Reset() {
  names().clear();
  ShareObject::Remove(kKeyObject);
  current() = Settings{};
  loaded() = false;
}
