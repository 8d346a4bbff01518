#pragma once
// Asset bundles: a named folder of assets that is loaded as a whole and unloaded as a whole. A
// bundle lists its assets by path ("assets/<bundle>/<path>", lower case, as bundle builds name
// them) and loads them as objects: texts (.txt, .json, .bytes) as TextAssets, anything else as
// plain BundleAssets holding their bytes. Unloading with its objects marks them unloaded.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class BundleAsset : public Object {
 public:
  std::string name;  // the file name without extension, as written
  std::string path;  // the bundle's asset path
  std::vector<unsigned char> bytes;
  bool unloaded() const { return unloaded_; }
  virtual std::string typeName() const { return "BundleAsset"; }

 private:
  friend class AssetBundle;
  bool unloaded_ = false;
};

class TextAsset : public BundleAsset {
 public:
  std::string text() const { return std::string(bytes.begin(), bytes.end()); }
  std::string typeName() const override { return "TextAsset"; }
};

class AssetBundle : public Object {
 public:
  // Loads the folder as the bundle `name` (the folder's name when empty). None (after an error
  // line) when the folder is missing or a bundle of that name is already loaded.
  static std::shared_ptr<AssetBundle> LoadFromFolder(const std::filesystem::path& folder, std::string name = "");
  static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
  static void UnloadAll(bool unloadAllLoadedObjects);

  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<std::string> GetAllAssetNames() const;
  // Every asset as an object (loaded once; the same objects on later calls).
  std::vector<std::shared_ptr<BundleAsset>> LoadAllAssets();
  // The bundle goes; with `unloadAllLoadedObjects` its loaded objects are marked unloaded and
  // their data released.
  void Unload(bool unloadAllLoadedObjects);

  // Whether an object of type `objectType` can stand for a request of `requested` (the same type
  // or one of its bases).
  static bool IsAssignableFrom(std::type_index objectType, std::type_index requested);

 private:
  std::string name_;
  std::filesystem::path folder_;
  std::vector<std::string> assetNames_;
  std::vector<std::filesystem::path> files_;
  std::vector<std::shared_ptr<BundleAsset>> objects_;
  bool loaded_ = false;
};

}  // namespace eng
