/*
 * Turns a JSON settings file into a GameConfig. Load calls TryLoad, which resolves the path,
 * parses the text and hands the value to FromJson, where readMember copies one member at a time.
 * Type errors are gathered in one string without stopping the read, so a partly wrong file still
 * yields its good members. Load then lays the command-line overrides on top.
 */
#include "framework/shell/GameConfig.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/data/JsonText.h"
#include "engine/data/Resources.h"

namespace {
// An absent member counts as success and leaves `out` alone, which is how defaults survive. The
// type is tested before get<T>() because the library would otherwise throw or convert, for example
// 1.5 to 1 for an int.
template <class T> bool readMember(const nlohmann::json& j, const char* name, T& out, std::string& error) {
  auto it = j.find(name);
  if (it == j.end()) return true;
  bool ok;
  if constexpr (std::is_same_v<T, bool>)
    ok = it->is_boolean();
  else if constexpr (std::is_same_v<T, int>)
    ok = it->is_number_integer();
  else
    ok = it->is_string();
  if (!ok) {
    if (!error.empty()) error += "; ";
    error += std::string("\"") + name + "\" has the wrong type";
    return false;
  }
  out = it->get<T>();
  return true;
}
}  // namespace

std::string GameConfig::IapTestProductID() const {
  return eng::Platform::current() == eng::Platform::Android ? IapTestProductIDAndroid : IapTestProductIDOther;
}

bool GameConfig::FromJson(const nlohmann::json& j, std::string& error) {
  if (!j.is_object()) {
    error = "not a JSON object";
    return false;
  }
  readMember(j, "IDTestMode", IDTestMode, error);
  readMember(j, "productId", productId, error);
  readMember(j, "h5TssUrl", h5TssUrl, error);
  readMember(j, "testProductId", testProductId, error);
  readMember(j, "testh5TssUrl", testh5TssUrl, error);
  readMember(j, "GameName", GameName, error);
  readMember(j, "privacyUrl", privacyUrl, error);
  readMember(j, "termUrl", termUrl, error);
  // Placed between the two reads: termUrl is final by now, and a contactUsUrl in the file still
  // replaces this value.
  contactUsUrl = termUrl;
  readMember(j, "contactUsUrl", contactUsUrl, error);
  readMember(j, "IosAppId", IosAppId, error);
  readMember(j, "PackageName", PackageName, error);
  readMember(j, "storeWebHost", storeWebHost, error);
  readMember(j, "Version", Version, error);
  readMember(j, "BundleVersionCode", BundleVersionCode, error);
  readMember(j, "IapTest", IapTest, error);
  readMember(j, "IapModel", IapModel, error);
  readMember(j, "IapTestProductIDAndroid", IapTestProductIDAndroid, error);
  readMember(j, "IapTestProductIDOther", IapTestProductIDOther, error);
  readMember(j, "apiHost", apiHost, error);
  readMember(j, "caFile", caFile, error);
  readMember(j, "payIP", payIP, error);
  readMember(j, "payDomain", payDomain, error);
  // Members of the wrong type do not make the result false; the caller learns of them from a
  // non-empty `error`.
  return true;
}

bool GameConfig::TryLoad(const std::filesystem::path& file, GameConfig& out, std::string& error) {
  const auto path = eng::Resources::configPath(file);
  // Drops whatever the caller had in `out`, so a file that cannot be opened or parsed leaves plain
  // defaults.
  out = GameConfig{};
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": cannot be read";
    return false;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  eng::LoadContext ctx(path.string());
  const std::optional<nlohmann::json> j = eng::parseJsonText(text, ctx);
  if (!j) {
    error = ctx.error();
    return false;
  }
  // Kept apart from `error`, where text left by the caller would be mistaken for a type error in
  // the check below.
  std::string members;
  if (!out.FromJson(*j, members)) {
    error = path.string() + ": " + members;
    out = GameConfig{};
    return false;
  }
  if (!members.empty()) {
    error = path.string() + ": " + members;
    return false;
  }
  return true;
}

GameConfig GameConfig::Load(const std::filesystem::path& file) {
  GameConfig config;
  std::string error;
  if (!TryLoad(file, config, error)) {
    // Members of the wrong type keep their defaults; the others are read.
    eng::Log::error("GameConfig: " + error + "; those settings keep their defaults");
  }
  // Applied after a failed load too, so the command line wins over both the file and the defaults.
  if (!apiHostOverride.empty()) config.apiHost = apiHostOverride;
  if (!caFileOverride.empty()) config.caFile = caFileOverride;
  return config;
}
