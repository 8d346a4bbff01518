/*
 * Keeps the list of loaded bundles and takes each bundle from folder scan to objects to unload.
 * LoadFromFolder records paths only; the contents are read by the first LoadAllAssets, which later
 * calls reuse until Unload. files_ and assetNames_ run in parallel, so the same index must mean
 * the same file in both. The list shares ownership, so a bundle stays loaded even when its caller
 * lets go of it.
 */
#include "engine/data/AssetBundle.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

std::vector<std::shared_ptr<AssetBundle>>& loadedBundles() {
  static std::vector<std::shared_ptr<AssetBundle>> bundles;
  // A static's initialiser runs once, so the first use of the list adds the reset hook and later
  // uses do not add it again.
  static const bool hooked = [] {
    Engine::addResetHook([] { AssetBundle::UnloadAll(true); });
    return true;
  }();
  (void)hooked;
  return bundles;
}

std::string lower(std::string s) {
  // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool isText(const std::filesystem::path& p) {
  const std::string ext = lower(p.extension().string());
  return ext == ".txt" || ext == ".json" || ext == ".bytes";
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFolder(const std::filesystem::path& folder, std::string name) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    Log::error("AssetBundle: no bundle folder at " + folder.string());
    return nullptr;
  }
  if (name.empty()) name = folder.filename().string();
  for (const auto& b : loadedBundles())
    if (b->name_ == name) {
      Log::error("AssetBundle: the bundle \"" + name + "\" is already loaded");
      return nullptr;
    }
  auto bundle = std::make_shared<AssetBundle>();
  bundle->name_ = name;
  bundle->folder_ = folder;
  // With the error code, a failed step of the walk ends it instead of throwing, and the files
  // found so far are kept.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file()) bundle->files_.push_back(it->path());
  // Directory order is unspecified, so sorting gives a repeatable asset order. It must come before
  // the names are built, since they follow the order of files_.
  std::sort(bundle->files_.begin(), bundle->files_.end());
  // In a bundle "ui", the file Icons/Play.png gets the name "assets/ui/icons/play.png".
  for (const auto& f : bundle->files_)
    bundle->assetNames_.push_back(
        lower("assets/" + name + "/" + std::filesystem::relative(f, folder, ec).generic_string()));
  bundle->loaded_ = true;
  loadedBundles().push_back(bundle);
  return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return loadedBundles(); }

void AssetBundle::UnloadAll(bool unloadAllLoadedObjects) {
  // Works on a copy because Unload erases from the list, which would invalidate the iterators of a
  // loop over the list itself.
  const auto all = loadedBundles();
  for (const auto& b : all) b->Unload(unloadAllLoadedObjects);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const { return loaded_ ? assetNames_ : std::vector<std::string>{}; }

std::vector<std::shared_ptr<BundleAsset>> AssetBundle::LoadAllAssets() {
  if (!loaded_) return {};
  if (objects_.empty()) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
      std::shared_ptr<BundleAsset> a = isText(files_[i]) ? std::make_shared<TextAsset>() : std::make_shared<BundleAsset>();
      a->name = files_[i].stem().string();
      a->path = assetNames_[i];
      std::ifstream in(files_[i], std::ios::binary);
      // A file that cannot be opened still gets its object, with no bytes, so objects_ keeps one
      // entry per file.
      a->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      objects_.push_back(std::move(a));
    }
  }
  return objects_;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (!loaded_) return;
  loaded_ = false;
  if (unloadAllLoadedObjects)
    for (auto& o : objects_) {
      o->unloaded_ = true;
      o->bytes.clear();
      // clear alone keeps the capacity; this asks the vector to give the memory back, as callers
      // may hold the object for long.
      o->bytes.shrink_to_fit();
    }
  // Drops only the bundle's own references: without unloadAllLoadedObjects, objects that callers
  // hold keep their bytes and stay usable.
  objects_.clear();
  auto& list = loadedBundles();
  const auto it = std::find_if(list.begin(), list.end(), [this](const auto& b) { return b.get() == this; });
  if (it == list.end()) return;
  const std::shared_ptr<AssetBundle> keep = *it;  // the list may hold the last reference
  list.erase(it);
}

bool AssetBundle::IsAssignableFrom(std::type_index objectType, std::type_index requested) {
  if (objectType == requested) return true;
  // The one inheritance among the asset kinds: every kind derives from BundleAsset.
  return objectType == std::type_index(typeid(BundleAsset)) && requested == std::type_index(typeid(TextAsset));
}

}  // namespace eng
