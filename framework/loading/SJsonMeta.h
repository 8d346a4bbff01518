#pragma once
// Configuration objects decoded from JSON text resources of the assets folder. T is any type the
// JSON library can fill (from_json; object members by name).
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/loading/LoadUtil.h"

class SJsonMeta {
 public:
  // The text resource at `value` parsed into a T. A missing resource writes "Not Found Json
  // File:" + value (whatever the log switch) and gives none; a text that does not read as a T is
  // logged as an error and gives none, so a bad asset never stops the game.
  template <class T> static std::optional<T> Load(std::string_view value) {
    std::string origin;
    return LoadOrigin<T>(value, origin);
  }
  // As Load; `originData` receives the resource's whole text ("" when it is missing).
  template <class T> static std::optional<T> LoadOrigin(std::string_view value, std::string& originData) {
    auto text = LoadUtil::LoadJsonMetaText(value);
    if (!text) {
      originData.clear();
      eng::Log::info("Not Found Json File:" + std::string(value));
      return std::nullopt;
    }
    originData = *text;
    return Parse<T>(*text, value);
  }
  // The text `value` itself parsed into a T.
  template <class T> static std::optional<T> LoadData(std::string_view value) { return Parse<T>(value, "text"); }

 private:
  template <class T> static std::optional<T> Parse(std::string_view text, std::string_view what) {
    try {
      return nlohmann::json::parse(text, nullptr, true, true).get<T>();
    } catch (const nlohmann::json::exception& e) {
      eng::Log::error("SJsonMeta: " + std::string(what) + " does not read: " + e.what());
      return std::nullopt;
    }
  }
};
