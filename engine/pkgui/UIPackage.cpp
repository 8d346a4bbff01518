/*
 * Loads packages from JSON on first use, keeps them in one shared table and builds object trees
 * from their item descriptions. An address leads to a package, then to an item's description,
 * which Build turns into an object by type or by following a reference to another item. The
 * description's fields are then written onto that object, and its children go through Build in
 * turn. Descriptions are handed out as pointers into the package's own data, so they last until
 * the packages are removed.
 */
#include "engine/pkgui/UIPackage.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/pkgui/UIWidgets.h"

namespace eng::pkgui {

namespace {

std::map<std::string, std::unique_ptr<UIPackage>, std::less<>>& packages() {
  static std::map<std::string, std::unique_ptr<UIPackage>, std::less<>> p;
  // Runs once, on the first access to the table, so an engine reset empties it without the hook
  // being registered again.
  static const bool hooked = [] {
    Engine::addResetHook([] { UIPackage::RemoveAllPackages(); });
    return true;
  }();
  (void)hooked;
  return p;
}

// "ui://Pkg/Item" into its two names; false for another form.
bool splitUrl(std::string_view url, std::string_view& pkg, std::string_view& item) {
  if (url.rfind("ui://", 0) != 0) return false;
  url.remove_prefix(5);
  const auto slash = url.find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 >= url.size()) return false;
  pkg = url.substr(0, slash);
  item = url.substr(slash + 1);
  return true;
}

Color parseColor(const nlohmann::json& v, Color fallback) {
  if (!v.is_string()) return fallback;
  const std::string s = v;
  if (s.size() != 7 && s.size() != 9) return fallback;
  if (s[0] != '#') return fallback;
  // Reads two hex digits as 0 to 1: "#FF8000" gives 1, about 0.502 and 0, with alpha 1 because the
  // short form has none. A pair such as "GG" reads as 0.
  auto byte = [&](std::size_t at) { return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
  return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
}

// Maps the type name of a description to a new object, matching case exactly; null for an unknown
// name, which Build reports.
UIObjectPtr make(const std::string& type) {
  if (type == "Component") return std::make_shared<UIContainer>();
  if (type == "Label") return std::make_shared<UILabel>();
  if (type == "Button") return std::make_shared<UIButton>();
  if (type == "Text") return std::make_shared<UITextField>();
  if (type == "RichText") return std::make_shared<UIRichTextField>();
  if (type == "Input") return std::make_shared<UITextInput>();
  if (type == "Image") return std::make_shared<UIImage>();
  if (type == "Graph") return std::make_shared<UIGraph>();
  if (type == "Group") return std::make_shared<UIGroup>();
  if (type == "Loader") return std::make_shared<UILoader>();
  if (type == "Loader3D") return std::make_shared<UILoader3D>();
  if (type == "MovieClip") return std::make_shared<UIMovieClip>();
  if (type == "ProgressBar") return std::make_shared<UIProgressBar>();
  if (type == "Slider") return std::make_shared<UISlider>();
  if (type == "ComboBox") return std::make_shared<UIComboBox>();
  if (type == "List") return std::make_shared<UIList>();
  if (type == "Tree") return std::make_shared<UITree>();
  if (type == "Object") return std::make_shared<UIObject>();
  return nullptr;
}

// A missing key and a value that is not a number both give the fallback, so callers pass the
// current value to leave a field unchanged.
float num(const nlohmann::json& d, const char* key, float fallback) {
  const auto it = d.find(key);
  return it != d.end() && it->is_number() ? it->get<float>() : fallback;
}

std::vector<std::string> strings(const nlohmann::json& d, const char* key) {
  std::vector<std::string> out;
  if (const auto it = d.find(key); it != d.end() && it->is_array())
    for (const auto& s : *it)
      if (s.is_string()) out.push_back(s);
  return out;
}

// Writes the description's own fields onto the object (an instance's overrides come after the
// fields of the item it stands for).
void apply(UIObject& o, const nlohmann::json& d) {
  if (d.contains("name") && d["name"].is_string()) o.name = d["name"];
  // The object's current values are the fallbacks. An instance that gives just "x": 5 for an item
  // of width 200 moves it to 5 and keeps the width of 200.
  o.SetXY(num(d, "x", o.x()), num(d, "y", o.y()));
  o.SetSize(num(d, "width", o.width()), num(d, "height", o.height()));
  if (const auto it = d.find("pivot"); it != d.end() && it->is_array() && it->size() == 2)
    o.SetPivot((*it)[0].get<float>(), (*it)[1].get<float>(), d.value("anchor", o.pivotAsAnchor()));
  o.setAlpha(num(d, "alpha", o.alpha()));
  o.setVisible(d.value("visible", o.visible()));
  o.setTouchable(d.value("touchable", o.touchable()));
  if (auto* c = dynamic_cast<UIContainer*>(&o)) {
    c->opaque = d.value("opaque", c->opaque);
    if (const auto it = d.find("controllers"); it != d.end() && it->is_array())
      for (const auto& ctl : *it) {
        if (!ctl.is_object() || !ctl.value("name", nlohmann::json()).is_string()) continue;
        UIController* made = c->AddController(ctl["name"], strings(ctl, "pages"));
        // An index outside the page list is ignored, which leaves the new controller at index 0.
        made->setSelectedIndex(ctl.value("selected", 0));
      }
    // Children are appended, so those listed by an instance come after, and are drawn over, the
    // ones its item already built. A child that cannot be built is left out and the rest still
    // follow.
    if (const auto it = d.find("children"); it != d.end() && it->is_array())
      for (const auto& child : *it)
        if (UIObjectPtr built = UIPackage::Build(child)) c->AddChild(built);
  }
  if (auto* t = dynamic_cast<UITextField*>(&o)) {
    t->fontSize = num(d, "fontSize", t->fontSize);
    t->color = parseColor(d.value("color", nlohmann::json()), t->color);
  }
  if (auto* i = dynamic_cast<UIImage*>(&o)) {
    i->color = parseColor(d.value("color", nlohmann::json()), i->color);
    if (d.contains("sprite") && d["sprite"].is_string()) i->sprite = d["sprite"];
  }
  if (auto* g = dynamic_cast<UIGraph*>(&o)) {
    g->color = parseColor(d.value("color", nlohmann::json()), g->color);
    if (d.value("shape", "") == "ellipse") g->shape = UIGraph::Shape::Ellipse;
  }
  if (auto* p = dynamic_cast<UIProgressBar*>(&o)) {
    p->min = num(d, "min", static_cast<float>(p->min));
    p->max = num(d, "max", static_cast<float>(p->max));
    p->setValue(num(d, "value", static_cast<float>(p->value())));
  }
  if (auto* cb = dynamic_cast<UIComboBox*>(&o)) {
    // The key is tested first because strings returns an empty list for a missing one, which would
    // wipe the entries an item gave its instance.
    if (d.contains("items")) cb->items = strings(d, "items");
    if (d.contains("values")) cb->values = strings(d, "values");
    if (!cb->items.empty()) cb->setSelectedIndex(d.value("selected", 0));
  }
  if (auto* l = dynamic_cast<UIList*>(&o))
    if (d.contains("defaultItem") && d["defaultItem"].is_string()) l->defaultItem = d["defaultItem"];
  // Both setters are virtual and do nothing on a plain object, so these keys need no check of the
  // kind.
  if (d.contains("text") && d["text"].is_string()) o.setText(d["text"]);
  if (d.contains("icon") && d["icon"].is_string()) o.setIcon(d["icon"]);
}

}  // namespace

UIPackage* UIPackage::AddPackage(std::string_view name) {
  auto& all = packages();
  // A package already in the table is returned without reading its file. Failures are not stored,
  // so a later call for the same name tries the file again.
  if (const auto it = all.find(name); it != all.end()) return it->second.get();
  std::string error;
  auto json = Resources::readJson("pkgui/" + std::string(name) + ".json", error);
  if (!json) {
    Log::error("UIPackage: no package \"" + std::string(name) + "\": " + error);
    return nullptr;
  }
  if (!json->is_object() || !json->value("items", nlohmann::json()).is_object()) {
    Log::error("UIPackage: the package \"" + std::string(name) + "\" has no item table");
    return nullptr;
  }
  auto pkg = std::make_unique<UIPackage>();
  pkg->name_ = std::string(name);
  pkg->items_ = (*json)["items"];
  UIPackage* raw = pkg.get();
  all[std::string(name)] = std::move(pkg);
  return raw;
}

// Unlike AddPackage, this never loads: a package not yet registered gives null.
UIPackage* UIPackage::GetByName(std::string_view name) {
  const auto it = packages().find(name);
  return it == packages().end() ? nullptr : it->second.get();
}

const nlohmann::json* UIPackage::item(std::string_view itemName) const {
  const auto it = items_.find(std::string(itemName));
  return it == items_.end() ? nullptr : &*it;
}

// Null stands for a malformed address, a package that cannot be loaded or an unknown item; a
// malformed address is turned away before any file is read.
const nlohmann::json* UIPackage::GetItemByURL(std::string_view url) {
  std::string_view pkg, itemName;
  if (!splitUrl(url, pkg, itemName)) return nullptr;
  UIPackage* p = AddPackage(pkg);
  return p ? p->item(itemName) : nullptr;
}

UIObjectPtr UIPackage::CreateObjectFromURL(std::string_view url, const Factory& userClass) {
  const nlohmann::json* d = GetItemByURL(url);
  if (!d) {
    Log::error("UIPackage: no item at \"" + std::string(url) + "\"");
    return nullptr;
  }
  UIObjectPtr o = Build(*d, userClass);
  // Set after Build, so with nested references the outermost address wins: if item A refers to
  // item B, the object first gets B's address and then A's.
  if (o) o->resourceURL = std::string(url);
  return o;
}

UIObjectPtr UIPackage::CreateObject(std::string_view package, std::string_view itemName) {
  return CreateObjectFromURL("ui://" + std::string(package) + "/" + std::string(itemName));
}

UIObjectPtr UIPackage::Build(const nlohmann::json& d, const Factory& userClass) {
  if (!d.is_object()) return nullptr;
  UIObjectPtr o;
  if (const auto ref = d.find("ref"); ref != d.end() && ref->is_string()) {
    // The factory is passed along the reference, so it makes the top object at the end of the
    // chain. Children are built without it and get the kinds their descriptions name.
    o = CreateObjectFromURL(ref->get<std::string>(), userClass);  // an instance of another item
    if (!o) return nullptr;
  } else {
    o = userClass ? userClass() : make(d.value("type", std::string("Object")));
    if (!o) {
      Log::error("UIPackage: unknown object type \"" + d.value("type", std::string()) + "\"");
      return nullptr;
    }
  }
  // For a reference, the other item's fields are already on the object at this point, so this
  // description's own fields override them. A missing type has given a plain object.
  apply(*o, d);
  return o;
}

// Ends the life of every package, so pointers from AddPackage, GetByName, item and GetItemByURL
// must not be used afterwards. Objects already built live on, as callers and containers share
// their ownership.
void UIPackage::RemoveAllPackages() { packages().clear(); }

}  // namespace eng::pkgui
