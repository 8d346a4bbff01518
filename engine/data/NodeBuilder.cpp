#include "engine/data/NodeBuilder.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/JsonText.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"

namespace eng {

namespace {
bool isOneOf(const std::string& key, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}
}  // namespace

std::unique_ptr<GameObject> NodeBuilder::build(const nlohmann::json& node) {
  if (!node.is_object()) {
    failKind(ctx_, "an object node", node);
    return nullptr;
  }
  if (node.contains("template")) return buildInstance(node);
  auto g = std::make_unique<GameObject>("GameObject");
  if (!readObjectKeys(*g, node, false)) return nullptr;
  return g;
}

std::unique_ptr<GameObject> NodeBuilder::buildTemplate(const Template& tmpl) {
  auto& stack = ctx_.templateStack();
  for (const auto& open : stack)
    if (open == tmpl.path()) {
      std::string chain;
      for (const auto& s : stack) chain += s + " -> ";
      ctx_.fail("template cycle: " + chain + tmpl.path());
      return nullptr;
    }
  auto scope = std::make_shared<LoadContext::Scope>();
  scope->isTemplate = true;
  const std::size_t mark = ctx_.deferredMark();
  LoadContext::Frame outer = ctx_.enter(tmpl.file(), scope);
  stack.push_back(tmpl.path());
  std::unique_ptr<GameObject> root;
  // Caught here, while the template's file and position are current, so the error names them.
  readGuarded(ctx_, [&] {
    root = build(tmpl.node());
    if (root) {
      scope->roots = {root.get()};
      if (!ctx_.resolveSince(mark)) root.reset();
    }
    return root != nullptr;
  });
  stack.pop_back();
  if (ctx_.failed()) root.reset();
  // Errors inside the template keep naming the template file; later ones name the outer file.
  ctx_.restore(std::move(outer));
  return root;
}

std::unique_ptr<GameObject> NodeBuilder::buildInstance(const nlohmann::json& node) {
  const auto& ref = node["template"];
  if (!ref.is_string()) {
    auto s = ctx_.at("template");
    failKind(ctx_, "a template path", ref);
    return nullptr;
  }
  std::string error;
  const Template* tmpl = Resources::loadTemplate(ref.get<std::string>(), error);
  if (!tmpl) {
    ctx_.fail(error);
    return nullptr;
  }
  const bool hadError = ctx_.failed();
  std::unique_ptr<GameObject> root = buildTemplate(*tmpl);
  if (!root) {
    if (!hadError && ctx_.error().rfind(tmpl->file(), 0) == 0) {
      const std::string where = ctx_.jsonPath();
      ctx_.noteOnError(" (instance at " + ctx_.file() + (where.empty() ? "" : ": " + where) + ")");
    }
    return nullptr;
  }
  if (!readObjectKeys(*root, node, true)) return nullptr;
  return root;
}

bool NodeBuilder::readObjectKeys(GameObject& g, const nlohmann::json& node, bool instance) {
  for (auto& [key, v] : node.items()) {
    if (!isOneOf(key, {"name", "active", "tag", "transform", "rect", "components", "children", "template", "set"}) ||
        (!instance && (key == "template" || key == "set")))
      return ctx_.fail("unknown key \"" + key + "\" of an object");
  }
  if (auto it = node.find("name"); it != node.end()) {
    auto s = ctx_.at("name");
    if (!FieldCodec<std::string>::read(g.name, *it, ctx_)) return false;
  }
  if (auto it = node.find("tag"); it != node.end()) {
    auto s = ctx_.at("tag");
    if (!FieldCodec<std::string>::read(g.tag, *it, ctx_)) return false;
  }
  if (auto it = node.find("active"); it != node.end()) {
    auto s = ctx_.at("active");
    bool on = true;
    if (!FieldCodec<bool>::read(on, *it, ctx_)) return false;
    g.setActive(on);
  }
  if (auto it = node.find("transform"); it != node.end()) {
    auto s = ctx_.at("transform");
    if (!readTransform(g.transform, *it)) return false;
  }
  if (auto it = node.find("rect"); it != node.end()) {
    auto s = ctx_.at("rect");
    if (!readRect(g.transform, *it)) return false;
  }
  if (auto it = node.find("components"); it != node.end()) {
    auto s = ctx_.at("components");
    if (!readComponents(g, *it)) return false;
  }
  if (auto it = node.find("set"); it != node.end()) {
    auto s = ctx_.at("set");
    if (!applySet(g, *it)) return false;
  }
  if (auto it = node.find("children"); it != node.end()) {
    auto s = ctx_.at("children");
    if (!readChildren(g, *it)) return false;
  }
  return true;
}

bool NodeBuilder::readTransform(Transform& t, const nlohmann::json& v) {
  if (!v.is_object()) return failKind(ctx_, "an object", v);
  for (auto& [key, val] : v.items()) {
    auto s = ctx_.at(key);
    bool ok = false;
    if (key == "position") ok = FieldCodec<Vec3>::read(t.localPosition, val, ctx_);
    else if (key == "rotation") ok = FieldCodec<Vec3>::read(t.localEulerAngles, val, ctx_);
    else if (key == "scale") ok = FieldCodec<Vec3>::read(t.localScale, val, ctx_);
    else return ctx_.fail("unknown key \"" + key + "\" of a transform (use position, rotation, scale)");
    if (!ok) return false;
  }
  return true;
}

bool NodeBuilder::readRect(Transform& t, const nlohmann::json& v) {
  if (!v.is_object()) return failKind(ctx_, "an object", v);
  t.isRect = true;
  for (auto& [key, val] : v.items()) {
    auto s = ctx_.at(key);
    Vec2* target = nullptr;
    if (key == "anchorMin") target = &t.rect.anchorMin;
    else if (key == "anchorMax") target = &t.rect.anchorMax;
    else if (key == "pivot") target = &t.rect.pivot;
    else if (key == "pos") target = &t.rect.anchoredPosition;
    else if (key == "size") target = &t.rect.sizeDelta;
    else return ctx_.fail("unknown key \"" + key + "\" of a rect (use anchorMin, anchorMax, pivot, pos, size)");
    if (!FieldCodec<Vec2>::read(*target, val, ctx_)) return false;
  }
  return true;
}

bool NodeBuilder::readComponents(GameObject& g, const nlohmann::json& list) {
  if (!list.is_array()) return failKind(ctx_, "an array of components", list);
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto s = ctx_.at(i);
    const auto& c = list[i];
    if (!c.is_object()) return failKind(ctx_, "a component object", c);
    auto type = c.find("type");
    if (type == c.end() || !type->is_string()) return ctx_.fail("a component needs a \"type\" text");
    const std::string typeName = type->get<std::string>();
    const TypeInfo* info = Registry::instance().find(typeName);
    if (!info) return ctx_.fail("unknown component type \"" + typeName + "\"");
    // Every key is checked before the component exists, so a bad one builds nothing.
    for (auto& [key, val] : c.items())
      if (key != "type" && key != "enabled" && !info->field(key))
        return ctx_.fail("unknown field \"" + key + "\" of " + typeName);
    Component* comp = g.addComponent(info->create());
    for (auto& [key, val] : c.items()) {
      if (key == "type") continue;
      auto fs = ctx_.at(key);
      if (key == "enabled") {
        bool on = true;
        if (!FieldCodec<bool>::read(on, val, ctx_)) return false;
        comp->setEnabled(on);
      } else if (!info->field(key)->read(*comp, val, ctx_)) {
        if (!ctx_.failed()) ctx_.fail("bad value for field \"" + key + "\" of " + typeName);
        return false;
      }
    }
  }
  return true;
}

bool NodeBuilder::readChildren(GameObject& g, const nlohmann::json& list) {
  if (!list.is_array()) return failKind(ctx_, "an array of objects", list);
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto s = ctx_.at(i);
    std::unique_ptr<GameObject> child = build(list[i]);
    if (!child) return false;
    g.addChild(std::move(child));
  }
  return true;
}

bool NodeBuilder::applySet(GameObject& root, const nlohmann::json& set) {
  if (!set.is_object()) return failKind(ctx_, "an object of overrides", set);
  for (auto& [key, val] : set.items()) {
    auto s = ctx_.at(key);
    if (key.find(':') != std::string::npos) {
      if (!applyFieldOverride(root, key, val)) return false;
      continue;
    }
    GameObject* target = key.empty() || key == "." ? &root : root.find(key);
    if (!target) return ctx_.fail("override of a missing object \"" + key + "\"");
    if (!val.is_object()) return failKind(ctx_, "an object of active, name, tag, rect, transform", val);
    for (auto& [k, v] : val.items())
      if (!isOneOf(k, {"active", "name", "tag", "rect", "transform"}))
        return ctx_.fail("unknown key \"" + k + "\" of an object override (use active, name, tag, rect, transform)");
    if (!readObjectKeys(*target, val, false)) return false;
  }
  return true;
}

bool NodeBuilder::applyFieldOverride(GameObject& root, const std::string& key, const nlohmann::json& value) {
  const auto colon = key.rfind(':');
  const std::string path = key.substr(0, colon);
  const std::string rest = key.substr(colon + 1);
  const auto dot = rest.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size())
    return ctx_.fail("override key \"" + key + "\" is not \"child/path:Type.field\"");
  const std::string typeName = rest.substr(0, dot);
  const std::string fieldName = rest.substr(dot + 1);
  GameObject* target = path.empty() || path == "." ? &root : root.find(path);
  if (!target) return ctx_.fail("override of a missing object \"" + path + "\"");
  Component* comp = nullptr;
  for (auto& c : target->components())
    if (c->typeName() == typeName) {
      comp = c.get();
      break;
    }
  if (!comp) return ctx_.fail("object \"" + path + "\" has no component \"" + typeName + "\"");
  if (fieldName == "enabled") {
    bool on = true;
    if (!FieldCodec<bool>::read(on, value, ctx_)) return false;
    comp->setEnabled(on);
    return true;
  }
  const TypeInfo* info = Registry::instance().find(typeName);
  const FieldInfo* field = info ? info->field(fieldName) : nullptr;
  if (!field) return ctx_.fail("unknown field \"" + fieldName + "\" of " + typeName);
  if (!field->read(*comp, value, ctx_)) {
    if (!ctx_.failed()) ctx_.fail("bad value for field \"" + fieldName + "\" of " + typeName);
    return false;
  }
  return true;
}

}  // namespace eng
