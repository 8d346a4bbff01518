/*
 * Turns asset names into tagged resources and keeps a process-wide table of named packages. The
 * Load overloads leave path checks and file access to LoadUtil and wrap what comes back in a
 * Resource; LoadAll lists a folder and sends each name through Load. Package::LoadItem goes the
 * same way with a fixed folder prefix. The table fills through AddPavoPackage and is emptied by an
 * engine reset hook.
 */
#include "framework/loading/LoadManager.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"

namespace {
std::map<std::string, std::unique_ptr<LoadManager::Package>, std::less<>>& packages() {
  static std::map<std::string, std::unique_ptr<LoadManager::Package>, std::less<>> s_packages;
  return s_packages;
}
// The constant exists for its initializer, which registers the hook during static initialization.
[[maybe_unused]] const bool g_resetRegistered = [] {
  eng::Engine::addResetHook([] { LoadManager::ResetPackages(); });
  return true;
}();
}  // namespace

std::optional<LoadManager::Resource> LoadManager::Load(std::string_view fileName, Resource::Kind kind) {
  if (kind == Resource::Kind::Sprite) {
    if (auto sprite = LoadUtil::Load<eng::SpriteRef>(fileName)) return Resource{kind, sprite->path};
    return std::nullopt;
  }
  if (auto text = LoadUtil::LoadJsonMetaText(fileName)) return Resource{kind, *text};
  return std::nullopt;
}

std::optional<LoadManager::Resource> LoadManager::Load(std::string_view fileName) {
  // Pictures win: when both a .png and a .json have this name, the text is not looked at.
  if (auto sprite = Load(fileName, Resource::Kind::Sprite)) return sprite;
  return Load(fileName, Resource::Kind::Text);
}

std::vector<LoadManager::Resource> LoadManager::LoadAll(std::string_view folder, Resource::Kind kind) {
  std::vector<Resource> result;
  if (!LoadUtil::IsSafePath(folder)) return result;
  std::error_code ec;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(eng::Resources::path(folder), ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const auto ext = entry.path().extension().string();
    const bool wanted = kind == Resource::Kind::Sprite ? ext == ".png" : (ext == ".json" || ext == ".txt");
    if (wanted) names.push_back(entry.path().stem().string());
  }
  // Directory order is unspecified and unique() drops only neighbours, so the sort must come
  // first. With a.json and a.txt the stem "a" is listed twice; one entry remains, and Load reads
  // a.json for it.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (const auto& name : names)
    if (auto r = Load(std::string(folder) + "/" + name, kind)) result.push_back(std::move(*r));
  return result;
}

std::optional<LoadManager::Resource> LoadManager::Package::LoadItem(std::string_view itemName, std::string_view,
                                                                   Resource::Kind kind) const {
  return LoadManager::Load("pavo/" + std::string(itemName), kind);
}

const LoadManager::Package* LoadManager::AddPavoPackage(std::string_view /*abName*/, std::string_view pkgName) {
  auto& all = packages();
  if (auto it = all.find(pkgName); it != all.end()) return it->second.get();
  auto pkg = std::make_unique<Package>(Package{std::string(pkgName)});
  // Taken before the move, which leaves pkg null. The pointer stays valid until ResetPackages().
  const Package* result = pkg.get();
  all.emplace(std::string(pkgName), std::move(pkg));
  return result;
}

std::size_t LoadManager::PackageCount() { return packages().size(); }
void LoadManager::ResetPackages() { packages().clear(); }
