#pragma once
// Files under the assets folder: templates (parsed once and cached) and JSON data by path
// relative to assets/ ("Prefab/Tips" is assets/Prefab/Tips.json).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class JsonDoc;
class Template;

class Resources {
 public:
  // The assets folder. Default: the one of the program's folder, which is $PG_SOURCE_DIR, else
  // the first that holds assets/scenes/ of: the executable's folder, its ../share/plume-gala
  // (an installed game), the working folder and its parents, the executable's parents, the
  // source tree it was built from; else the working folder. Changing it empties the cache.
  static void setRoot(std::filesystem::path root);
  static const std::filesystem::path& root();
  // A build-settings file such as "config/game_config.json": relative paths are taken from the
  // program's folder (config/ sits beside the default assets folder), whatever the working
  // folder and whatever root() was set to.
  static std::filesystem::path configPath(const std::filesystem::path& file);
  // Full path of an asset given relative to the root ("scenes/Main.json").
  static std::filesystem::path path(std::string_view relative);
  // The name errors give a file: "assets/" + relative.
  static std::string displayName(std::string_view relative);

  // The template at `path` (no ".json"); nullptr and one error line when missing or invalid.
  // The pointer stays valid until the root changes or the cache is cleared.
  static const Template* loadTemplate(std::string_view path);
  // Same without logging: nullptr with `error` set ("missing template ..." / "file: reason").
  static const Template* loadTemplate(std::string_view path, std::string& error);
  // The template shared with the cache, for holders that outlive a cache clear or a root change
  // (they keep the template as it was read).
  static std::shared_ptr<const Template> shareTemplate(std::string_view path, std::string& error);
  // Parses a JSON file (comments allowed); on failure sets `error` ("file: reason") and returns nullopt.
  static std::optional<nlohmann::json> readJson(std::string_view relative, std::string& error);
  // Same, kept parsed while the file's text stays the same (scene files): a changed file is
  // parsed again. nullptr with `error` on failure.
  static std::shared_ptr<const JsonDoc> loadDocument(std::string_view relative, std::string& error);
  static void clearCache();
};

}  // namespace eng
