#pragma once
// An index of loaded asset bundles: every asset's path is entered under its file name, its name
// without extension and every longer tail of its directory path, and the objects loaded from a
// bundle are held by name for lookups by kind. It also unloads bundles, one or all.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/data/AssetBundle.h"

class AssetObjectGroup {
 public:
  struct AssetNameNode {
    std::string fullName;
    std::unique_ptr<AssetNameNode> next;
    std::string ToString() const { return fullName; }
  };
  struct AssetObjectNode {
    std::shared_ptr<eng::BundleAsset> obj;
    std::unique_ptr<AssetObjectNode> next;
    std::string ToString() const;
  };
  // Append-only singly linked lists.
  class AssetNameLink {
   public:
    AssetNameNode* head() const { return head_.get(); }
    AssetNameNode* tail() const { return tail_; }
    int count() const { return count_; }
    AssetNameNode* AddNode(std::unique_ptr<AssetNameNode> node);
    std::shared_ptr<AssetNameLink> Clone() const;

   private:
    std::unique_ptr<AssetNameNode> head_;
    AssetNameNode* tail_ = nullptr;
    int count_ = 0;
  };
  class AssetObjectLink {
   public:
    AssetObjectNode* head() const { return head_.get(); }
    AssetObjectNode* tail() const { return tail_; }
    int count() const { return count_; }
    AssetObjectNode* AddNode(std::unique_ptr<AssetObjectNode> node);
    // No type: the first object. Otherwise the first whose own type is `type` or a base of it.
    std::shared_ptr<eng::BundleAsset> Find(const std::type_index* type = nullptr) const;

   private:
    std::unique_ptr<AssetObjectNode> head_;
    AssetObjectNode* tail_ = nullptr;
    int count_ = 0;
  };
  using NameLinks = std::map<std::string, std::shared_ptr<AssetNameLink>, std::less<>>;
  using ObjectLinks = std::map<std::string, std::shared_ptr<AssetObjectLink>, std::less<>>;

  struct AssetBundleItem {
    std::string name;
    std::shared_ptr<eng::AssetBundle> assetBundle;  // none for an item made from paths only
    std::map<std::string, std::string, std::less<>> assetFullNameList;
    NameLinks assetNames;
    ObjectLinks assetObjs;

    void AddFullName(std::string_view fullName);
    std::vector<std::string> GetAllFileNameInDir(std::string_view dirName) const;
    std::shared_ptr<eng::BundleAsset> GetObject(std::string_view fileName, const std::type_index* type = nullptr) const;
    bool HasAsset(std::string_view fileName);
    std::shared_ptr<eng::BundleAsset> Find(std::string_view fileName, const std::type_index* type = nullptr) const;
    std::shared_ptr<AssetNameLink> GetNameLink(std::string_view fileName);
  };

  // --- path helpers ---
  static std::string RemoveTopAssetsDirName(std::string_view fullName);
  static std::vector<std::string> GetAllFileNamePath(std::string_view fullName, bool needRemoveTopAssetDir = false);
  static void AddAssetName(NameLinks& assetNames, std::string_view key, std::string_view assetName);
  static void AddAssetObj(ObjectLinks& assetObjs, std::string_view key, std::shared_ptr<eng::BundleAsset> obj);
  static void AppendAllValidPath(NameLinks& assetNames, std::string_view fullName);
  static void AddAllPathAssetObj(ObjectLinks& assetObjs, std::string_view fileName, std::string_view fullName,
                                 const std::shared_ptr<eng::BundleAsset>& obj);

  // --- the group ---
  // None (after an error line, nothing changed) when an item of that name exists.
  AssetBundleItem* AddAssetBundleItem(std::string_view abName, std::shared_ptr<eng::AssetBundle> assetBundle);
  void AppendAllValidPath(std::string_view abName, std::string_view fullName);
  void AddLoadedObject(std::string_view abName, const std::vector<std::shared_ptr<eng::BundleAsset>>& allAssetObjList);
  AssetBundleItem* GetItem(std::string_view key);
  std::shared_ptr<eng::AssetBundle> GetAssetBundle(std::string_view key);
  bool HasItem(std::string_view abName) const;
  bool HasAsset(std::string_view abName, std::string_view fileName) const;
  void Unload(std::string_view abName);
  void Dispose();
  std::size_t size() const { return _items.size(); }

 private:
  std::map<std::string, std::unique_ptr<AssetBundleItem>, std::less<>> _items;
};
