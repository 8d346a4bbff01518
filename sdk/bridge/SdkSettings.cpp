/*
 * Loads the bridge settings from a JSON file on first use and keeps either the parsed result or
 * the failure text in one process-wide state. Current hands out a reference into that state,
 * TryCurrent turns its exception into nullptr, and SetFile and ResetForTests empty both slots so
 * that the next call reads the disk again. The app's own build settings take a separate path: App
 * asks the installed source anew on every call and keeps nothing.
 */
#include "sdk/bridge/SdkSettings.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/data/JsonText.h"
#include "engine/data/Resources.h"
#include "sdk/bridge/SdkStatics.h"

namespace {
const std::filesystem::path kDefaultFile = "config/sdk_bridge.json";

// At most one of loaded and failure is set. With neither set, the next Current reads the file.
struct State {
  std::filesystem::path file = kDefaultFile;
  std::unique_ptr<SdkSettings> loaded;
  std::optional<std::string> failure;  // why the last load failed (logged once)
  std::function<SdkAppConfig()> appSource;
};

State& state() {
  static State s;
  return s;
}

std::string text(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  // A member of another type is reported as missing too, while an empty string is accepted.
  if (it == j.end() || !it->is_string()) throw std::runtime_error(std::string("missing text member \"") + key + "\"");
  return it->get<std::string>();
}

SdkSettings parse(const nlohmann::json& j) {
  if (!j.is_object()) throw std::runtime_error("not a JSON object");
  SdkSettings s;
  s.email = text(j, "email");
  s.testHost = text(j, "testHost");
  s.apiHost = text(j, "apiHost");
  s.contactMail = text(j, "contactMail");
  s.refundUrl = text(j, "refundUrl");
  s.h5Url = text(j, "h5Url");
  s.h5SourceUrl = text(j, "h5SourceUrl");
  auto tokens = j.find("fromSdk");
  if (tokens == j.end() || !tokens->is_object()) throw std::runtime_error("missing object member \"fromSdk\"");
  // The order of this list, not the order in the file, becomes the order of fromSdk. One absent
  // token fails the whole load.
  for (const char* name : {"adjust_app_token", "adjust_event_token", "adjust_ad_revenue_001", "adjust_ad_impression",
                           "adjust_ad_imp20", "adjust_ad_imp25", "adjust_ad_imp30"})
    s.fromSdk.emplace_back(name, text(*tokens, name));
  s.buglyId = text(j, "buglyId");
  s.nat3Reward = text(j, "nat3Reward");
  s.nat2Full = text(j, "nat2Full");
  s.nat1Open = text(j, "nat1Open");
  s.googleAid = text(j, "googleAid");
  s.uuid = text(j, "uuid");
  s.idfv = text(j, "idfv");
  s.samplePackageName = text(j, "samplePackageName");
  s.genericAppName = text(j, "genericAppName");
  auto def = j.find("defaultProxy");
  if (def == j.end() || !def->is_object()) throw std::runtime_error("missing object member \"defaultProxy\"");
  auto pid = def->find("productId");
  // Only a JSON integer passes: 12 is taken, 12.0 and "12" are refused.
  if (pid == def->end() || !pid->is_number_integer()) throw std::runtime_error("missing number \"productId\"");
  s.defaultProductId = pid->get<int>();
  s.defaultPrivacyUrl = text(*def, "privacyUrl");
  s.defaultTermsUrl = text(*def, "termsUrl");
  s.defaultH5TssUrl = text(*def, "h5TssUrl");
  return s;
}
}  // namespace

// The reference points into the shared state. SetFile and ResetForTests destroy the object behind
// it, so fetch it again after either.
const SdkSettings& SdkSettings::Current() {
  SdkStatics::EnsureResetHook();
  State& s = state();
  if (s.loaded) return *s.loaded;
  if (s.failure) throw std::runtime_error(*s.failure);
  const auto path = eng::Resources::configPath(s.file);
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot open the file");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    eng::LoadContext ctx(path.string());
    auto j = eng::parseJsonText(text, ctx);
    if (!j) throw std::runtime_error(ctx.error());
    // Errors from parse name only the member, so the path is put in front here; the outer catch
    // then adds "SDK settings " and stores the text for later calls.
    try {
      s.loaded = std::make_unique<SdkSettings>(parse(*j));
    } catch (const std::exception& e) {
      throw std::runtime_error(path.string() + ": " + eng::jsonErrorText(e));
    }
  } catch (const std::exception& e) {
    s.failure = std::string("SDK settings ") + e.what();
    throw std::runtime_error(*s.failure);
  }
  return *s.loaded;
}

const SdkSettings* SdkSettings::TryCurrent() {
  try {
    // The reason is not lost: it stays in the state, and a later Current throws it.
    return &Current();
  } catch (const std::exception&) {
    return nullptr;
  }
}

void SdkSettings::SetFile(std::filesystem::path file) {
  SdkStatics::EnsureResetHook();
  State& s = state();
  // The app source is left alone; only the file's result is dropped.
  s.file = std::move(file);
  s.loaded.reset();
  s.failure.reset();
}

SdkAppConfig SdkSettings::App() {
  const State& s = state();
  // Without a source the answer is product id 0 and empty strings.
  return s.appSource ? s.appSource() : SdkAppConfig{};
}

void SdkSettings::SetAppConfigSource(std::function<SdkAppConfig()> source) {
  SdkStatics::EnsureResetHook();
  state().appSource = std::move(source);
}

void SdkSettings::ResetForTests() {
  State& s = state();
  s.file = kDefaultFile;
  s.loaded.reset();
  s.failure.reset();
  s.appSource = nullptr;
}
