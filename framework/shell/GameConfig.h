#pragma once
// The app's build settings record: back-end product ids and hosts, pages, store ids, version and
// switches. Read from a JSON file of config/ at start; never constants in code.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

struct GameConfig {
  bool IDTestMode = false;  // selects the test product id and the test back-end host
  int productId = 0;
  std::string h5TssUrl;  // back-end host name, no scheme
  int testProductId = 0;
  std::string testh5TssUrl;
  std::string GameName;  // prefix of the rating-guide and shop-cache keys
  std::string privacyUrl;
  std::string termUrl;
  std::string contactUsUrl;  // the terms page unless the file names another
  std::string IosAppId;
  std::string PackageName;
  std::string storeWebHost;  // host of the store's web pages (the app's page is under it)
  std::string Version = "1.0.0";
  int BundleVersionCode = 1;
  bool IapTest = false;
  bool IapModel = false;  // shop rows buy through the store instead of the web payment
  // The store's test product ids, on Android and on every other platform.
  std::string IapTestProductIDAndroid;
  std::string IapTestProductIDOther;

  // Another back-end for this machine (the local one): its whole address, scheme included, and
  // the CA file to trust for it. Both "" (off) unless set here or on the command line.
  std::string apiHost;
  std::string caFile;
  // The web payment: the device address sent with a pay link request (a dotted IPv4 text), and
  // the domain whose https pages may be opened as payment pages besides the API host's.
  std::string payIP;
  std::string payDomain;

  // The command line's --api-host and --ca-file, which replace the file's values when set.
  static inline std::string apiHostOverride;
  static inline std::string caFileOverride;

  int ProductId() const { return IDTestMode ? testProductId : productId; }
  // The back-end address in use: `apiHost` when set (as given; the account layer accepts only
  // https), else "https://" and the configured host.
  std::string H5TssUrl() const {
    if (!apiHost.empty()) return apiHost;
    return "https://" + (IDTestMode ? testh5TssUrl : h5TssUrl);
  }
  std::string IapTestProductID() const;

  // Reads the settings; a member of the wrong type is reported in `error` and keeps its
  // default. False when the value is not a JSON object.
  bool FromJson(const nlohmann::json& json, std::string& error);
  // Reads a file (comments allowed); a relative path is taken from the program's folder
  // (eng::Resources::configPath). False with `error` ("PATH: what is wrong") when the file is
  // missing, not JSON, not an object or has a member of the wrong type; `out` then holds what
  // could be read (the defaults for the rest).
  static bool TryLoad(const std::filesystem::path& file, GameConfig& out, std::string& error);
  // The same for callers that go on regardless: an error is logged. The command line's
  // overrides apply on top.
  static GameConfig Load(const std::filesystem::path& file);
};
