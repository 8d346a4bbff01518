#pragma once
// Asset-bundle file names: a bundle's logical name, enciphered with XXTEA under the naming key and
// hashed with MD5, in lowercase hexadecimal. The naming key is unwrapped at run time from the name
// of a key resource; the marker characters, their positions, the unwrapping key and the file
// extension are build settings of the asset pipeline (config/asset_bundles.json).
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/loading/MainTea.h"

class AbNameConfig {
 public:
  struct Settings {
    std::string extension;
    char markers[2] = {0, 0};
    int markerPositions[2] = {0, 0};  // in the 42-character name
    Bytes unwrapKey;                  // 16 bytes
  };
  // Reads the build settings; false (logged) when the file is missing or malformed.
  static bool LoadSettings(const std::string& file);
  static void SetSettings(Settings settings);
  static const Settings& settings();

  // The naming key, or none when no key resource is found (nothing is cached then).
  static std::optional<Bytes> mainTeaKey();
  // 32 lowercase hexadecimal digits; empty (after an error line) when there is no naming key.
  static std::string GetName(std::string_view abName);
  static std::string NameWithExt(std::string_view abName);
  static std::string BytesToHexString(const Bytes& bytes);
  static const std::map<std::string, std::string, std::less<>>& finalNames();
  static void Reset();
};
