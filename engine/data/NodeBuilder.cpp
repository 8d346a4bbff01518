/*
 * Turns JSON nodes into GameObject trees, recursing through children and template instances. A
 * plain node becomes a new object whose keys are read onto it; an instance node first builds the
 * template's whole tree in the template's own file and scope, resolves its references, and then
 * reads its own keys over the root. Failure travels up as false or nullptr while the message sits
 * in the shared LoadContext, and the half-built tree is freed by the unique_ptr that holds it. The
 * path guards must live as long as the value being read, because errors and deferred references
 * take their position from them.
 */
#include "engine/data/NodeBuilder.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/JsonText.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"

namespace eng {

namespace {
bool isOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
  for (std::string_view k : keys)
    if (key == k) return true;
  return false;
}

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }
}  // namespace

std::unique_ptr<GameObject> NodeBuilder::build(JsonView node) {
  if (!node.is_object()) {
    failKind(ctx_, "an object node", node.type());
    return nullptr;
  }
  if (node.contains("template")) return buildInstance(node);
  auto g = std::make_unique<GameObject>("GameObject");
  if (!readObjectKeys(*g, node, false)) return nullptr;
  return g;
}

// The stack holds the templates now being expanded, so meeting one of them again means endless
// recursion. With a and b open, asking for a again reports "a -> b -> a". Using one template twice
// side by side is fine, since its path is popped after each build.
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
  // Steps queued before this mark belong to the outer file and need its unfinished tree, so they
  // must not run when this template resolves.
  const std::size_t mark = ctx_.deferredMark();
  LoadContext::Frame outer = ctx_.enter(tmpl.file(), scope);
  stack.push_back(tmpl.path());
  std::unique_ptr<GameObject> root;
  // Caught here, while the template's file and position are current, so the error names them.
  readGuarded(ctx_, [&] {
    root = build(tmpl.root());
    if (root) {
      // The steps queued during the build share this scope by pointer, so they see the root
      // although it is filled in only now. It has to be set before resolving, as an empty scope
      // finds nothing.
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

std::unique_ptr<GameObject> NodeBuilder::buildInstance(JsonView node) {
  const JsonView ref = node.find("template");
  if (!ref.is_string()) {
    auto s = ctx_.at("template");
    failKind(ctx_, "a template path", ref.type());
    return nullptr;
  }
  std::string error;
  const Template* tmpl = Resources::loadTemplate(ref.string(), error);
  if (!tmpl) {
    ctx_.fail(error);
    return nullptr;
  }
  const bool hadError = ctx_.failed();
  std::unique_ptr<GameObject> root = buildTemplate(*tmpl);
  if (!root) {
    // Adds the place of use only when the message starts with this template's file. An error from
    // a template nested deeper starts with that one's file and got its note from the inner call,
    // so each level up does not append another.
    if (!hadError && ctx_.error().rfind(tmpl->file(), 0) == 0) {
      const std::string where = ctx_.jsonPath();
      ctx_.noteOnError(" (instance at " + ctx_.file() + (where.empty() ? "" : ": " + where) + ")");
    }
    return nullptr;
  }
  if (!readObjectKeys(*root, node, true)) return nullptr;
  return root;
}

// Sorts the keys into views first, so an unknown one fails before the object is touched, then
// applies them in a fixed order whatever their order in the data. For an instance, `set` comes
// after `components`, so it can override a component added here, and before `children`, so its
// paths are looked up before the instance's extra children are attached. "template" and "set" are
// accepted only when `instance` is true.
bool NodeBuilder::readObjectKeys(GameObject& g, JsonView node, bool instance) {
  // Each key found once, in the one pass that checks them (members come in name order).
  JsonView name, tag, active, transform, rect, components, set, children;
  for (JsonView m : node.children()) {
    const std::string_view key = m.key();
    if (key == "name") name = m;
    else if (key == "tag") tag = m;
    else if (key == "active") active = m;
    else if (key == "transform") transform = m;
    else if (key == "rect") rect = m;
    else if (key == "components") components = m;
    else if (key == "children") children = m;
    else if (instance && key == "set") set = m;
    else if (!instance || key != "template") return ctx_.fail("unknown key " + inQuotes(key) + " of an object");
  }
  if (name) {
    auto s = ctx_.at("name");
    if (!readView(g.name, name, ctx_)) return false;
  }
  if (tag) {
    auto s = ctx_.at("tag");
    if (!readView(g.tag, tag, ctx_)) return false;
  }
  if (active) {
    auto s = ctx_.at("active");
    bool on = true;
    if (!readView(on, active, ctx_)) return false;
    g.setActive(on);
  }
  if (transform) {
    auto s = ctx_.at("transform");
    if (!readTransform(g.transform, transform)) return false;
  }
  if (rect) {
    auto s = ctx_.at("rect");
    if (!readRect(g.transform, rect)) return false;
  }
  if (components) {
    auto s = ctx_.at("components");
    if (!readComponents(g, components)) return false;
  }
  if (set) {
    auto s = ctx_.at("set");
    if (!applySet(g, set)) return false;
  }
  if (children) {
    auto s = ctx_.at("children");
    if (!readChildren(g, children)) return false;
  }
  return true;
}

// Writes only the keys present; the others keep their value. An instance that gives just
// "position" therefore keeps the template's rotation and scale.
bool NodeBuilder::readTransform(Transform& t, JsonView v) {
  if (!v.is_object()) return failKind(ctx_, "an object", v.type());
  for (JsonView val : v.children()) {
    const std::string_view key = val.key();
    auto s = ctx_.at(key);
    bool ok = false;
    if (key == "position") ok = readView(t.localPosition, val, ctx_);
    else if (key == "rotation") ok = readView(t.localEulerAngles, val, ctx_);
    else if (key == "scale") ok = readView(t.localScale, val, ctx_);
    else return ctx_.fail("unknown key " + inQuotes(key) + " of a transform (use position, rotation, scale)");
    if (!ok) return false;
  }
  return true;
}

bool NodeBuilder::readRect(Transform& t, JsonView v) {
  if (!v.is_object()) return failKind(ctx_, "an object", v.type());
  // The presence of the key makes this a rect transform, even when the object is empty.
  t.isRect = true;
  for (JsonView val : v.children()) {
    const std::string_view key = val.key();
    auto s = ctx_.at(key);
    Vec2* target = nullptr;
    if (key == "anchorMin") target = &t.rect.anchorMin;
    else if (key == "anchorMax") target = &t.rect.anchorMax;
    else if (key == "pivot") target = &t.rect.pivot;
    else if (key == "pos") target = &t.rect.anchoredPosition;
    else if (key == "size") target = &t.rect.sizeDelta;
    else return ctx_.fail("unknown key " + inQuotes(key) + " of a rect (use anchorMin, anchorMax, pivot, pos, size)");
    if (!readView(*target, val, ctx_)) return false;
  }
  return true;
}

// Reads each entry in two passes over the same members: the first checks the keys and remembers
// their fields in `fields_`, the second creates the component and reads the values. `fields_` is
// used as a stack: an entry works from `base` upwards, and `trim` cuts it back on every way out,
// early returns included.
bool NodeBuilder::readComponents(GameObject& g, JsonView list) {
  if (!list.is_array()) return failKind(ctx_, "an array of components", list.type());
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto s = ctx_.at(i);
    const JsonView c = list[i];
    if (!c.is_object()) return failKind(ctx_, "a component object", c.type());
    const JsonView type = c.find("type");
    if (!type.is_string()) return ctx_.fail("a component needs a \"type\" text");
    const std::string_view typeName = type.string();
    const TypeInfo* info = Registry::instance().find(typeName);
    if (!info) return ctx_.fail("unknown component type " + inQuotes(typeName));
    // Every key is checked before the component exists, so a bad one builds nothing; each field
    // is looked up once.
    const std::size_t base = fields_.size();
    struct Trim {
      std::vector<const FieldInfo*>& list;
      std::size_t size;
      ~Trim() { list.resize(size); }
    } trim{fields_, base};
    for (JsonView val : c.children()) {
      const std::string_view key = val.key();
      const FieldInfo* field = key == "type" || key == "enabled" ? nullptr : info->field(key);
      if (!field && key != "type" && key != "enabled")
        return ctx_.fail("unknown field " + inQuotes(key) + " of " + std::string(typeName));
      // "type" and "enabled" push nullptr as placeholders, so that slot `base + n` matches member
      // n. For the members color, enabled, type the slots are the color field, null, null.
      fields_.push_back(field);
    }
    Component* comp = g.addComponent(info->create());
    std::size_t at = base;
    for (JsonView val : c.children()) {
      // Advanced before "type" is skipped, otherwise the later members would be read with the
      // wrong field.
      const FieldInfo* field = fields_[at++];
      const std::string_view key = val.key();
      if (key == "type") continue;
      auto fs = ctx_.at(key);
      if (key == "enabled") {
        bool on = true;
        if (!readView(on, val, ctx_)) return false;
        comp->setEnabled(on);
      } else if (!readField(*field, *comp, val)) {
        // A reader may return false without recording anything; this makes sure that the load
        // still fails with a message, while a more exact one is kept.
        if (!ctx_.failed()) ctx_.fail("bad value for field " + inQuotes(key) + " of " + std::string(typeName));
        return false;
      }
    }
  }
  return true;
}

// Prefers the reader that works on the view directly; the value is converted to a full
// nlohmann::json only for fields that have no such reader, such as those added with `fieldFn`.
bool NodeBuilder::readField(const FieldInfo& field, Component& comp, JsonView value) {
  return field.readView ? field.readView(comp, value, ctx_) : field.read(comp, value.toJson(), ctx_);
}

bool NodeBuilder::readChildren(GameObject& g, JsonView list) {
  if (!list.is_array()) return failKind(ctx_, "an array of objects", list.type());
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto s = ctx_.at(i);
    std::unique_ptr<GameObject> child = build(list[i]);
    if (!child) return false;
    g.addChild(std::move(child));
  }
  return true;
}

// Handles two kinds of key. One with a colon, like "panel/icon:Image.color", sets a single
// component field; one without, like "panel/icon", takes an object of basic keys for that object.
// An empty path or "." means the instance root.
bool NodeBuilder::applySet(GameObject& root, JsonView set) {
  if (!set.is_object()) return failKind(ctx_, "an object of overrides", set.type());
  for (JsonView val : set.children()) {
    const std::string_view key = val.key();
    auto s = ctx_.at(key);
    if (key.find(':') != std::string_view::npos) {
      if (!applyFieldOverride(root, key, val)) return false;
      continue;
    }
    GameObject* target = key.empty() || key == "." ? &root : root.find(key);
    if (!target) return ctx_.fail("override of a missing object " + inQuotes(key));
    if (!val.is_object()) return failKind(ctx_, "an object of active, name, tag, rect, transform", val.type());
    // Needed although `readObjectKeys` checks keys too: that one also accepts "components" and
    // "children", which an override may not add.
    for (JsonView m : val.children())
      if (!isOneOf(m.key(), {"active", "name", "tag", "rect", "transform"}))
        return ctx_.fail("unknown key " + inQuotes(m.key()) +
                         " of an object override (use active, name, tag, rect, transform)");
    if (!readObjectKeys(*target, val, false)) return false;
  }
  return true;
}

// Splits at the last colon, then at the first dot after it. "panel/icon:Image.color" gives path
// "panel/icon", type "Image" and field "color". The last colon is used so that object names may
// contain one. A missing dot, an empty type (".color") or an empty field ("Image.") is refused.
bool NodeBuilder::applyFieldOverride(GameObject& root, std::string_view key, JsonView value) {
  const auto colon = key.rfind(':');
  const std::string path(key.substr(0, colon));
  const std::string_view rest = key.substr(colon + 1);
  const auto dot = rest.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size())
    return ctx_.fail("override key " + inQuotes(key) + " is not \"child/path:Type.field\"");
  const std::string typeName(rest.substr(0, dot));
  const std::string fieldName(rest.substr(dot + 1));
  GameObject* target = path.empty() || path == "." ? &root : root.find(path);
  if (!target) return ctx_.fail("override of a missing object " + inQuotes(path));
  Component* comp = nullptr;
  // With several components of the same type on the object, the first one gets the override.
  for (auto& c : target->components())
    if (c->typeName() == typeName) {
      comp = c.get();
      break;
    }
  if (!comp) return ctx_.fail("object \"" + path + "\" has no component \"" + typeName + "\"");
  // "enabled" is handled before the registry lookup because it is set through the component itself
  // and not through a registered field, just as in `readComponents`.
  if (fieldName == "enabled") {
    bool on = true;
    if (!readView(on, value, ctx_)) return false;
    comp->setEnabled(on);
    return true;
  }
  const TypeInfo* info = Registry::instance().find(typeName);
  const FieldInfo* field = info ? info->field(fieldName) : nullptr;
  if (!field) return ctx_.fail("unknown field \"" + fieldName + "\" of " + typeName);
  if (!readField(*field, *comp, value)) {
    if (!ctx_.failed()) ctx_.fail("bad value for field \"" + fieldName + "\" of " + typeName);
    return false;
  }
  return true;
}

}  // namespace eng
