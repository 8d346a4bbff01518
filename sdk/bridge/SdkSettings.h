#pragma once
// Build settings the SDK bridges answer with: the bridge's own values (hosts, page addresses,
// tokens, ad-unit ids, the sample device) read from config/sdk_bridge.json, and the app's build
// settings (product id, name, pages, back-end) supplied by the app shell.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The app's build settings as the bridges need them.
struct SdkAppConfig {
  int ProductId = 0;
  std::string GameName;
  std::string privacyUrl;
  std::string termUrl;
  std::string H5TssUrl;  // with its scheme
};

class SdkSettings {
 public:
  std::string email;        // answer of "email"
  std::string testHost;     // answer of "host"
  std::string apiHost;      // API host name, no scheme
  std::string contactMail;  // "mail" of the configuration JSON
  std::string refundUrl;
  std::string h5Url;        // web-payment page, ends in "/#/"
  std::string h5SourceUrl;  // web-payment site
  std::vector<std::pair<std::string, std::string>> fromSdk;  // attribution tokens, in order
  std::string buglyId;
  std::string nat3Reward, nat2Full, nat1Open;  // ad-unit ids
  std::string googleAid, uuid, idfv;           // the sample device
  std::string samplePackageName;
  std::string genericAppName;  // "appName" of the empty and default bridges
  // The default bridge's fixed values.
  int defaultProductId = 0;
  std::string defaultPrivacyUrl, defaultTermsUrl, defaultH5TssUrl;

  // The loaded settings; throws std::runtime_error (with the file and the reason) when the file
  // is missing or malformed, which makes the simulation bridge unavailable. A failure is kept:
  // the file is not read again until SetFile.
  static const SdkSettings& Current();
  // The loaded settings, or nullptr when they cannot be read.
  static const SdkSettings* TryCurrent();
  // Where the settings are read from; a relative path is taken from the program's folder
  // (eng::Resources::configPath). Clears what was loaded.
  static void SetFile(std::filesystem::path file);

  // The app's build settings, read through the source the app shell installs (defaults without).
  static SdkAppConfig App();
  static void SetAppConfigSource(std::function<SdkAppConfig()> source);

  static void ResetForTests();
};
