/*
 * Indexes bundles in `_items`, one item per bundle name. Each item has two indexes: `assetNames`
 * leads from a file name or path tail to the full paths it can mean, and `assetObjs` from a name
 * to loaded objects. Paths are entered when a bundle or a single path is added, objects later
 * through AddLoadedObject, and an item's Find joins the two. Keys are case-sensitive, so several
 * lookups try the lowercase form as a second step.
 */
#include "framework/loading/AssetObjectGroup.h"

#include <cctype>

#include "engine/core/Log.h"

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast matters: std::tolower is undefined for negative values, which a plain char may hold
  // for non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// substr stops at the end of the text, so a text shorter than the prefix simply compares unequal.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

// --- links -------------------------------------------------------------------------------------

std::string AssetObjectGroup::AssetObjectNode::ToString() const {
  return "[" + (obj ? obj->typeName() : std::string("null")) + "," + (obj ? obj->name : std::string()) + "]";
}

// Takes one single, non-null node: the tail is set to that node itself, so anything chained behind
// it would be neither counted nor kept by the next append. The raw pointer is taken first because
// the move empties `node`.
AssetObjectGroup::AssetNameNode* AssetObjectGroup::AssetNameLink::AddNode(std::unique_ptr<AssetNameNode> node) {
  AssetNameNode* raw = node.get();
  if (tail_) tail_->next = std::move(node);
  else head_ = std::move(node);
  tail_ = raw;
  ++count_;
  return raw;
}

// Copies the nodes in order into an independent list; later additions to one do not show in the
// other.
std::shared_ptr<AssetObjectGroup::AssetNameLink> AssetObjectGroup::AssetNameLink::Clone() const {
  auto copy = std::make_shared<AssetNameLink>();
  for (const AssetNameNode* n = head_.get(); n; n = n->next.get())
    copy->AddNode(std::make_unique<AssetNameNode>(AssetNameNode{n->fullName, nullptr}));
  return copy;
}

AssetObjectGroup::AssetObjectNode* AssetObjectGroup::AssetObjectLink::AddNode(std::unique_ptr<AssetObjectNode> node) {
  AssetObjectNode* raw = node.get();
  if (tail_) tail_->next = std::move(node);
  else head_ = std::move(node);
  tail_ = raw;
  ++count_;
  return raw;
}

// Entries are tried in the order they were added, and null objects are skipped even when no type
// is asked for.
std::shared_ptr<eng::BundleAsset> AssetObjectGroup::AssetObjectLink::Find(const std::type_index* type) const {
  for (const AssetObjectNode* n = head_.get(); n; n = n->next.get()) {
    if (!n->obj) continue;
    if (!type) return n->obj;
    // typeid needs the object itself; applied to the shared pointer it would name the pointer
    // type.
    const eng::BundleAsset& o = *n->obj;
    if (eng::AssetBundle::IsAssignableFrom(typeid(o), *type)) return n->obj;
  }
  return nullptr;
}

// --- path helpers ------------------------------------------------------------------------------

std::string AssetObjectGroup::RemoveTopAssetsDirName(std::string_view fullName) {
  // The two tests run one after the other, so "assets/assetsmaster/ui/a.png" and
  // "assetsmaster/ui/a.png" both become "ui/a.png". The comparison is case-sensitive, so "Assets/"
  // stays.
  if (startsWith(fullName, "assets/")) fullName.remove_prefix(7);
  if (startsWith(fullName, "assetsmaster/")) fullName.remove_prefix(13);
  return std::string(fullName);
}

// Lists the names a path can be found by, shortest first, each with and without extension:
// "ui/a.png" gives "a.png", "a", "ui/a.png" and "ui/a".
std::vector<std::string> AssetObjectGroup::GetAllFileNamePath(std::string_view fullName, bool needRemoveTopAssetDir) {
  const std::string path = needRemoveTopAssetDir ? RemoveTopAssetsDirName(fullName) : std::string(fullName);
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  const std::string file = parts.back();
  // Only the last extension is cut, so "a.tar.gz" has the stem "a.tar". A file without a dot
  // equals its stem and is entered once per level.
  const std::size_t dot = file.rfind('.');
  const std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
  std::vector<std::string> out{file};
  if (stem != file) out.push_back(stem);
  std::string dirs;
  // Starts at the directory nearest the file and puts one more parent in front on each pass.
  for (std::size_t i = parts.size() - 1; i-- > 0;) {
    dirs = dirs.empty() ? parts[i] : parts[i] + "/" + dirs;
    out.push_back(dirs + "/" + file);
    if (stem != file) out.push_back(dirs + "/" + stem);
  }
  return out;
}

// Assets that share a key share one list, in order of entry, so two files named "a.png" in
// different directories are both kept under "a.png". Nothing filters out a path entered twice.
void AssetObjectGroup::AddAssetName(NameLinks& assetNames, std::string_view key, std::string_view assetName) {
  auto& link = assetNames[std::string(key)];
  if (!link) link = std::make_shared<AssetNameLink>();
  link->AddNode(std::make_unique<AssetNameNode>(AssetNameNode{std::string(assetName), nullptr}));
}

void AssetObjectGroup::AddAssetObj(ObjectLinks& assetObjs, std::string_view key, std::shared_ptr<eng::BundleAsset> obj) {
  auto& link = assetObjs[std::string(key)];
  if (!link) link = std::make_shared<AssetObjectLink>();
  link->AddNode(std::make_unique<AssetObjectNode>(AssetObjectNode{std::move(obj), nullptr}));
}

// The top directory is dropped from the keys only; each node stores `fullName` unchanged.
void AssetObjectGroup::AppendAllValidPath(NameLinks& assetNames, std::string_view fullName) {
  for (const std::string& tail : GetAllFileNamePath(fullName, true)) AddAssetName(assetNames, tail, fullName);
}

void AssetObjectGroup::AddAllPathAssetObj(ObjectLinks& assetObjs, std::string_view fileName, std::string_view fullName,
                                          const std::shared_ptr<eng::BundleAsset>& obj) {
  // Here the top directory stays in the keys, because the helper's second argument is left at
  // false.
  for (const std::string& tail : GetAllFileNamePath(fullName)) AddAssetObj(assetObjs, tail, obj);
  // A file name with capitals gets an additional entry exactly as given.
  if (fileName != lower(fileName)) AddAssetObj(assetObjs, fileName, obj);
}

// --- items -------------------------------------------------------------------------------------

void AssetObjectGroup::AssetBundleItem::AddFullName(std::string_view fullName) {
  const std::string s = RemoveTopAssetsDirName(lower(fullName));
  const std::string prefix = name + "/";
  const std::string key = startsWith(s, prefix) ? s.substr(prefix.size()) : s;
  assetFullNameList[key] = s;
}

// A plain prefix test on the relative keys: "icons" also matches "icons_big/a.png", while "icons/"
// does not. An empty name returns every path, in key order.
std::vector<std::string> AssetObjectGroup::AssetBundleItem::GetAllFileNameInDir(std::string_view dirName) const {
  const std::string dir = lower(dirName);
  std::vector<std::string> out;
  for (const auto& [key, path] : assetFullNameList)
    if (startsWith(key, dir)) out.push_back(path);
  return out;
}

// Looks up the exact name, with no lowercase attempt.
std::shared_ptr<eng::BundleAsset> AssetObjectGroup::AssetBundleItem::GetObject(std::string_view fileName,
                                                                               const std::type_index* type) const {
  const auto it = assetObjs.find(fileName);
  return it == assetObjs.end() ? nullptr : it->second->Find(type);
}

// Not a pure query: a hit through the lowercase form is also stored under the spelling asked for.
// Find, which tries only the exact spelling, then succeeds with that spelling too.
bool AssetObjectGroup::AssetBundleItem::HasAsset(std::string_view fileName) {
  if (assetNames.find(fileName) != assetNames.end()) return true;
  const auto it = assetNames.find(lower(fileName));
  if (it == assetNames.end()) return false;
  assetNames[std::string(fileName)] = it->second->Clone();
  return true;
}

// Goes from the name to its full paths and from each of these to the loaded objects. It returns
// the first match, and only for objects entered under that full path.
std::shared_ptr<eng::BundleAsset> AssetObjectGroup::AssetBundleItem::Find(std::string_view fileName,
                                                                          const std::type_index* type) const {
  const auto it = assetNames.find(fileName);
  if (it == assetNames.end()) return nullptr;
  for (const AssetNameNode* n = it->second->head(); n; n = n->next.get()) {
    const auto objs = assetObjs.find(n->fullName);
    if (objs == assetObjs.end()) continue;
    if (auto found = objs->second->Find(type)) return found;
  }
  return nullptr;
}

// Like HasAsset it remembers the spelling asked for, but both keys then share one list, so a path
// added under either shows under both.
std::shared_ptr<AssetObjectGroup::AssetNameLink> AssetObjectGroup::AssetBundleItem::GetNameLink(std::string_view fileName) {
  if (const auto it = assetNames.find(fileName); it != assetNames.end()) return it->second;
  const auto it = assetNames.find(lower(fileName));
  if (it == assetNames.end()) return nullptr;
  auto link = it->second;
  assetNames[std::string(fileName)] = link;
  return link;
}

// --- the group ---------------------------------------------------------------------------------

AssetObjectGroup::AssetBundleItem* AssetObjectGroup::AddAssetBundleItem(std::string_view abName,
                                                                        std::shared_ptr<eng::AssetBundle> assetBundle) {
  // An item made earlier from paths alone also counts as entered, so its bundle cannot be added
  // afterwards under the same name.
  if (_items.find(abName) != _items.end()) {
    eng::Log::error("AssetObjectGroup.AddAssetBundleItem: the bundle \"" + std::string(abName) + "\" is already entered");
    return nullptr;
  }
  auto item = std::make_unique<AssetBundleItem>();
  item->name = std::string(abName);
  item->assetBundle = std::move(assetBundle);
  // A null bundle is accepted and gives an item without names.
  if (item->assetBundle)
    for (const std::string& path : item->assetBundle->GetAllAssetNames()) {
      item->AddFullName(path);
      AppendAllValidPath(item->assetNames, path);
    }
  // The group keeps ownership; the returned pointer is valid until the item is unloaded or the
  // group disposed.
  AssetBundleItem* raw = item.get();
  _items[std::string(abName)] = std::move(item);
  return raw;
}

// Creates the item on first use, without a bundle, so its names can be searched although Unload
// has no bundle to release.
void AssetObjectGroup::AppendAllValidPath(std::string_view abName, std::string_view fullName) {
  auto& item = _items[std::string(abName)];
  if (!item) {
    item = std::make_unique<AssetBundleItem>();
    item->name = std::string(abName);
  }
  item->AddFullName(fullName);
  AppendAllValidPath(item->assetNames, fullName);
}

void AssetObjectGroup::AddLoadedObject(std::string_view abName,
                                       const std::vector<std::shared_ptr<eng::BundleAsset>>& allAssetObjList) {
  AssetBundleItem* item = GetItem(abName);
  // Objects for an unknown bundle are dropped silently; the item must have been added first.
  if (!item) return;
  for (const auto& obj : allAssetObjList) {
    if (!obj) continue;
    const std::string& n = obj->name;
    // A name with capitals is entered twice, in lowercase and as it is; an all-lowercase name only
    // once, to avoid a duplicate.
    if (lower(n) != n) AddAssetObj(item->assetObjs, lower(n), obj);
    AddAssetObj(item->assetObjs, n, obj);
  }
}

AssetObjectGroup::AssetBundleItem* AssetObjectGroup::GetItem(std::string_view key) {
  const auto it = _items.find(key);
  return it == _items.end() ? nullptr : it->second.get();
}

// Null has two meanings here: no such item, or an item made from paths only.
std::shared_ptr<eng::AssetBundle> AssetObjectGroup::GetAssetBundle(std::string_view key) {
  AssetBundleItem* item = GetItem(key);
  return item ? item->assetBundle : nullptr;
}

bool AssetObjectGroup::HasItem(std::string_view abName) const { return _items.find(abName) != _items.end(); }

// Unlike the item's HasAsset this stores no extra spelling, so a hit found through lowercase does
// not make the item's Find succeed.
bool AssetObjectGroup::HasAsset(std::string_view abName, std::string_view fileName) const {
  const auto it = _items.find(abName);
  if (it == _items.end()) return false;
  const auto& names = it->second->assetNames;
  return names.find(fileName) != names.end() || names.find(lower(fileName)) != names.end();
}

// Unloads the bundle, then erases the item with its indexes; pointers obtained from GetItem dangle
// afterwards. An unknown name does nothing.
void AssetObjectGroup::Unload(std::string_view abName) {
  const auto it = _items.find(abName);
  if (it == _items.end()) return;
  if (it->second->assetBundle) it->second->assetBundle->Unload(true);
  _items.erase(it);
}

// Each bundle is unloaded while its item still exists; the group is then empty and can be filled
// again.
void AssetObjectGroup::Dispose() {
  for (auto& [name, item] : _items)
    if (item->assetBundle) item->assetBundle->Unload(true);
  _items.clear();
}
