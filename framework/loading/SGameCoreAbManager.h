/*
 * Chooses between the configuration passed in and a variant, and keeps the variant and the
 * player's main version in eng::Prefs. LoadFromAbGameCoreData judges the variant already stored;
 * UpdateAbGameCoreData judges a newly delivered one and stores it if it fits. Both use decode()
 * and return a copy of the chosen configuration. They write originData only when a variant is
 * chosen, so a caller must set it beforehand for the built-in case. SaveGameCoreVersion is the one
 * method here that records the main version.
 */
#pragma once
// Which game-core configuration a player plays with: the built-in one, or an A/B variant kept in
// the settings ("AbGameCoreData", Base64 of its JSON text). The player's main version is recorded
// once ("PlayCoreDataVersion"); while the built-in main version differs from it the stored variant
// stays in use. T implements ISGameCoreVersion and is read from JSON (nlohmann's from_json).
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "framework/loading/ISGameCoreVersion.h"
#include "framework/loading/StrictBase64.h"
#include "framework/util/Util.h"

class SGameCoreAbManager {
 public:
  // Both constants are keys of stored settings; after a rename, values saved under the old key are
  // no longer found.
  static constexpr const char* kAbGameCoreData = "AbGameCoreData";
  static constexpr const char* kPlayCoreDataVersion = "PlayCoreDataVersion";

  // 0 stands for "not recorded yet", and the methods below rely on that.
  static int GetGameCoreVersion() { return eng::Prefs::GetInt(kPlayCoreDataVersion, 0); }

  template <class T> static void SaveGameCoreVersion(const T& coreConfig) {
    // Only the first nonzero version is kept: once 1 is recorded, a later call with version 2
    // changes nothing.
    if (eng::Prefs::GetInt(kPlayCoreDataVersion, 0) == 0) {
      eng::Prefs::SetInt(kPlayCoreDataVersion, coreConfig.GetVersion());
      eng::Prefs::Save();
    }
    eng::Log::info("TagGameCoreVersion, PlayCoreDataVersion:" + std::to_string(GetGameCoreVersion()));
  }

  template <class T> static T LoadFromAbGameCoreData(const T& coreConfig, std::string& originData) {
    static_assert(std::is_base_of_v<ISGameCoreVersion, T>);
    const T& I = coreConfig;
    const int P = eng::Prefs::GetInt(kPlayCoreDataVersion, 0);
    log("load start========");
    log("PlayCoreDataVersion:" + std::to_string(P));
    const std::string stored = eng::Prefs::GetString(kAbGameCoreData, "");
    std::optional<T> chosen;
    std::string json;
    if (stored.empty()) {
      log("sp AbGameCoreData is empty");
    } else {
      logNumbers("init", I);
      log("load player pref AbGameCoreData str:" + stored);
      std::optional<T> S = decode<T>(stored, json);
      if (S) {
        logNumbers("sp", *S);
        // The order of these cases matters. With a recorded version 1 and a built-in version 2,
        // the stored variant is taken here, before its own version or sub-versions are looked at.
        if (P != 0 && I.GetVersion() != P) {
          log("use sp data, initVersion:" + std::to_string(I.GetVersion()) + "!= playVersion:" + std::to_string(P));
          chosen = S;
        } else if (P != 0 && S->GetVersion() != P) {
          // the variant belongs to another main version
        } else if (S->GetMinSubVersion() <= I.GetSubVersion() && I.GetSubVersion() < S->GetSubVersion()) {
          // Reached when the built-in sub-version lies in the window from the variant's minimum up
          // to, but not including, its sub-version. A variant with minimum 3 and sub-version 7
          // replaces built-in 3 to 6; from 7 on the built-in one is used. With no recorded
          // version, this window alone decides.
          log("use sp data, spVersion:" + std::to_string(S->GetVersion()) + " spSubVersion:" +
              std::to_string(S->GetSubVersion()) + " spMinSubVersion:" + std::to_string(S->GetMinSubVersion()));
          chosen = S;
        } else {
          log("not use sp data:version is wrong");
        }
      }
    }
    // decode() fills json even for a variant that is then turned down, so the text is handed over
    // only after the choice.
    if (chosen) originData = json;
    // Refers to the local variant or to the argument; returning by value copies it before the
    // local is destroyed.
    const T& result = chosen ? *chosen : I;
    log("load finish, version:" + std::to_string(result.GetVersion()));
    log("subVersion:" + std::to_string(result.GetSubVersion()));
    log("minSubVersion:" + std::to_string(result.GetMinSubVersion()));
    log("load ended========");
    return result;
  }

  // Falls back to coreConfig when the new data is empty, unreadable or does not fit, even if an
  // earlier variant is stored; that stored variant stays untouched.
  template <class T>
  static T UpdateAbGameCoreData(const T& coreConfig, const std::string& adGameCoreStr, std::string& originData) {
    static_assert(std::is_base_of_v<ISGameCoreVersion, T>);
    const T& I = coreConfig;
    int P = eng::Prefs::GetInt(kPlayCoreDataVersion, 0);
    log("ab start========");
    log("PlayCoreDataVersion:" + std::to_string(P));
    std::optional<T> chosen;
    if (adGameCoreStr.empty()) {
      log("ab game_core_data is empty");
    } else {
      log("adGameCoreStr:" + adGameCoreStr);
      std::string json;
      std::optional<T> A = decode<T>(adGameCoreStr, json);
      if (A) {
        log("decode base64 jsonStr:" + json);
        logNumbers("cur", I);
        logNumbers("ab", *A);
        if (P == 0) {
          // Changes the local copy only, so the main version test below passes for a player
          // without a record; the setting itself stays 0.
          P = A->GetVersion();
          log("playVersion is 0 force set to ab version:" + std::to_string(P));
        }
        // The window is measured against coreConfig, not against a variant stored earlier. With
        // minimum 3 and sub-version 7, a built-in sub-version of 5 accepts the data, while 2 or 7
        // does not.
        if (P == A->GetVersion() && A->GetMinSubVersion() <= I.GetSubVersion() && I.GetSubVersion() < A->GetSubVersion()) {
          // Stores the Base64 text as received, since LoadFromAbGameCoreData decodes the setting
          // again.
          eng::Prefs::SetString(kAbGameCoreData, adGameCoreStr);
          originData = json;
          log("set ok player pref AbGameCoreData");
          chosen = A;
        } else {
          log("not update to player pref:version is wrong");
        }
      }
    }
    const T& result = chosen ? *chosen : I;
    log("update finish, version:" + std::to_string(result.GetVersion()));
    log("subVersion:" + std::to_string(result.GetSubVersion()));
    log("minSubVersion:" + std::to_string(result.GetMinSubVersion()));
    log("ab ended========");
    return result;
  }

 private:
  static void log(const std::string& line) { Util::LogDebug("GameCoreAbManager", line); }
  static void logNumbers(const char* prefix, const ISGameCoreVersion& c) {
    const std::string p(prefix);
    log(p + "Version:" + std::to_string(c.GetVersion()));
    log(p + "SubVersion:" + std::to_string(c.GetSubVersion()));
    log(p + "MinSubVersion:" + std::to_string(c.GetMinSubVersion()));
  }
  // Base64, UTF-8 text, JSON into a T; none (after one error line) on any failure.
  template <class T> static std::optional<T> decode(const std::string& text, std::string& json) {
    const auto bytes = StrictBase64::decode(text);
    if (!bytes) {
      eng::Log::error("GameCoreAbManager: the game-core data is not Base64");
      return std::nullopt;
    }
    json.assign(bytes->begin(), bytes->end());
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    // Arrays, numbers and other non-object values stop here, before T's from_json sees them.
    if (j.is_discarded() || !j.is_object()) {
      eng::Log::error("GameCoreAbManager: the game-core data is not a JSON object");
      return std::nullopt;
    }
    // A missing member or a wrong type makes the library throw; that becomes none. Exceptions of
    // other types thrown by from_json pass through to the caller.
    try {
      return j.get<T>();
    } catch (const nlohmann::json::exception& e) {
      eng::Log::error(std::string("GameCoreAbManager: the game-core data does not fit: ") + e.what());
      return std::nullopt;
    }
  }
};
