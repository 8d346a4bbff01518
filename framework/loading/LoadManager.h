#pragma once
// Older loading wrappers: the bundle name they take is not used (everything lives in the assets
// folder), and UI packages registered from "pavo/" in that folder.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/loading/LoadUtil.h"

class LoadManager {
 public:
  // Whatever kind the resource at the path is: a picture, or a text.
  struct Resource {
    enum class Kind { Sprite, Text } kind = Kind::Text;
    std::string path;  // as loaded ("ima/Gem1.png"), or the text itself for Text
    bool operator==(const Resource&) const = default;
  };

  static std::optional<Resource> Load(std::string_view fileName);
  static std::optional<Resource> Load(std::string_view fileName, Resource::Kind kind);
  static std::optional<Resource> Load(std::string_view /*abName*/, std::string_view fileName) { return Load(fileName); }
  static std::optional<Resource> Load(std::string_view /*abName*/, std::string_view fileName, Resource::Kind kind) {
    return Load(fileName, kind);
  }
  template <class T> static std::optional<T> Load(std::string_view fileName) { return LoadUtil::Load<T>(fileName); }
  template <class T> static std::optional<T> LoadT(std::string_view /*abName*/, std::string_view fileName) {
    return LoadUtil::Load<T>(fileName);
  }
  // Every resource of the kind directly in the folder at the path, in name order (empty when none).
  static std::vector<Resource> LoadAll(std::string_view folder, Resource::Kind kind);
  static std::vector<Resource> LoadAll(std::string_view /*abName*/, std::string_view folder, Resource::Kind kind) {
    return LoadAll(folder, kind);
  }
  static std::optional<std::string> LoadJsonMetaText(std::string_view fileName) { return LoadUtil::LoadJsonMetaText(fileName); }

  // A registered UI package: its items load from "pavo/" + item name, whose release is ours.
  struct Package {
    std::string name;
    std::optional<Resource> LoadItem(std::string_view itemName, std::string_view /*extension*/, Resource::Kind kind) const;
  };
  static const Package* AddPavoPackage(std::string_view pkgName) { return AddPavoPackage(pkgName, pkgName); }
  static const Package* AddPavoPackage(std::string_view abName, std::string_view pkgName);
  static std::size_t PackageCount();
  static void ResetPackages();  // engine reset between tests
};
