#pragma once
// Loading what the app carries in its assets folder, by a path relative to that folder and
// without file extension ("ima/Gem1", "language_config"). A path that could leave the folder
// (absolute, a drive prefix, "..", a backslash) is refused with a log line and loads nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteRef.h"

class LoadUtil {
 public:
  // The asset file for `fileName` + `extension`, only when it is a plain relative path that stays
  // inside the assets folder and names an existing file.
  static std::optional<std::filesystem::path> Resolve(std::string_view fileName, std::string_view extension);
  // True when `fileName` is a path we accept at all (the file need not exist). Refusals are logged.
  static bool IsSafePath(std::string_view fileName);

  // "ima/" + imageName for a plain file name; none (logged) for a name with "..", a slash, a
  // backslash or a drive prefix, which could reach outside the icon folder.
  static std::optional<std::string> IconPath(std::string_view imageName);

  // The resource of kind T at `fileName`, or none. Kinds: eng::SpriteRef (a ".png" picture),
  // std::string (a ".json" or ".txt" text) and nlohmann::json (a ".json" document).
  template <class T> static std::optional<T> Load(std::string_view fileName);
  // The text resource at the path (".json", else ".txt"), or none.
  static std::optional<std::string> LoadJsonMetaText(std::string_view fileName);
};

template <> std::optional<eng::SpriteRef> LoadUtil::Load<eng::SpriteRef>(std::string_view fileName);
template <> std::optional<std::string> LoadUtil::Load<std::string>(std::string_view fileName);
template <> std::optional<nlohmann::json> LoadUtil::Load<nlohmann::json>(std::string_view fileName);
