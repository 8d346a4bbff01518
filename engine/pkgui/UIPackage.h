#pragma once
// Packages of the packaged UI: data files under assets/pkgui/<name>.json, each a table of items
// (object trees) found by address "ui://<package>/<item>". Packages register once on first use.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/pkgui/UIObject.h"

namespace eng::pkgui {

class UIPackage {
 public:
  // The package of that name, registered on first use; none (logged) when there is no such file
  // or it is malformed.
  static UIPackage* AddPackage(std::string_view name);
  static UIPackage* GetByName(std::string_view name);
  // The item's description at the address, or none (the package is registered on the way).
  static const nlohmann::json* GetItemByURL(std::string_view url);
  // A new object of the item at the address; none (logged) when there is no such item.
  // `userClass` makes the top object instead of the item's own kind (a class of the caller's
  // that derives from that kind).
  using Factory = std::function<UIObjectPtr()>;
  static UIObjectPtr CreateObjectFromURL(std::string_view url, const Factory& userClass = nullptr);
  static UIObjectPtr CreateObject(std::string_view package, std::string_view item);
  // An object tree from a description (the same form as the package items).
  static UIObjectPtr Build(const nlohmann::json& description, const Factory& userClass = nullptr);
  static void RemoveAllPackages();

  // The package's one global default font.
  static inline std::string defaultFont = "DejaVuSans";

  const std::string& name() const { return name_; }
  const nlohmann::json* item(std::string_view itemName) const;

 private:
  std::string name_;
  nlohmann::json items_;
};

}  // namespace eng::pkgui
