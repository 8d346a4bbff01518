/*
 * Binds events to component methods named in scene data. `readPersistentCalls` checks the shape of
 * each call at once and reserves its slot, but the target may not exist yet, so finding the
 * component and calling `PersistentCall::make` is deferred until the tree is built. `make` then
 * looks the method up in the registry by name and argument kind and fills the slot with the
 * callable and its argument. Until the deferred steps have run, the entries are present but
 * unbound.
 */
#include "engine/data/PersistentCall.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Registry.h"

namespace eng {

bool PersistentCall::make(Component& target, std::string_view method, const MethodArg& arg, bool dynamic,
                          ArgKind eventKind, PersistentCall& out, std::string* error) {
  auto setError = [&](std::string text) {
    if (error) *error = std::move(text);
    return false;
  };
  const TypeInfo* info = Registry::instance().infoOf(target);
  if (!info) return setError("component of unregistered type has no callable methods");
  // The kind to match is that of the event's value for a dynamic call, or that of the constant
  // otherwise.
  const ArgKind given = dynamic ? eventKind : kindOf(arg);
  const MethodInfo* m = info->method(method, given);
  if (!m) {
    if (!info->hasMethod(method)) return setError("no method \"" + std::string(method) + "\" on " + info->name);
    // No argument was given but the name exists, so the message names the kind that the first
    // method of that name needs.
    if (given == ArgKind::None)
      for (const auto& candidate : info->methods)
        if (candidate.name == method)
          return setError("method \"" + std::string(method) + "\" of " + info->name + " needs " +
                          argKindName(candidate.kind));
    return setError("method \"" + std::string(method) + "\" of " + info->name + " does not take " +
                    argKindName(given));
  }
  out.target = Ref<Component>(&target);
  out.method = std::string(method);
  out.kind = m->kind;
  out.call = m->call;
  // A method without parameters can be bound to an event that carries a value. There is nothing to
  // pass on then, so the call is stored as not dynamic.
  out.dynamic = dynamic && m->kind != ArgKind::None;
  out.arg = {};
  if (!out.dynamic && !convertArg(arg, m->kind, out.arg))
    return setError("method \"" + std::string(method) + "\" of " + info->name + " needs " + argKindName(m->kind));
  return true;
}

namespace {
// Integers are tested before numbers in general, so 3 becomes an int and 3.5 a float. An integer
// must fit 32 bits: 2147483647 is accepted and 2147483648 refused, as the cast would change its
// value. Null, arrays and objects are refused.
bool argFromJson(JsonView v, MethodArg& out) {
  if (v.is_boolean()) out = v.boolean();
  else if (v.is_number_integer() || v.is_number_unsigned()) {
    const auto i = v.integer();
    if (i < -2147483648LL || i > 2147483647LL) return false;
    out = static_cast<int>(i);
  } else if (v.is_number()) {
    float f = 0;
    if (!jsonFloat(v, f)) return false;
    out = f;
  } else if (v.is_string()) out = std::string(v.string());
  else return false;
  return true;
}
}  // namespace

bool readPersistentCalls(std::vector<PersistentCall>& out, const nlohmann::json& value, ArgKind eventKind,
                         LoadContext& ctx) {
  // The bindings keep copies of what they read, so the copy of the value may go at once.
  const auto doc = JsonDoc::fromJson(value);
  return readPersistentCalls(out, doc->root(), eventKind, ctx);
}

bool readPersistentCalls(std::vector<PersistentCall>& out, JsonView value, ArgKind eventKind, LoadContext& ctx) {
  out.clear();
  if (!value.is_array()) return failKind(ctx, "an array of calls", value.type());
  // Sized once, before any address is taken: the deferred steps write through pointers to these
  // elements. The caller must keep `out` alive and must not resize it until they have run.
  out.resize(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    auto step = ctx.at(i);
    const JsonView c = value[i];
    if (!c.is_object()) return failKind(ctx, "a call {\"target\", \"method\"}", c.type());
    for (JsonView v : c.children()) {
      const std::string_view k = v.key();
      if (k != "target" && k != "type" && k != "method" && k != "arg")
        return ctx.fail("unknown key \"" + std::string(k) + "\" of a call (use target, type, method, arg)");
      if (k != "arg" && !v.is_string()) {
        auto s = ctx.at(k);
        return failKind(ctx, "a string", v.type());
      }
    }
    if (!c.contains("method")) return ctx.fail("a call needs a \"method\"");
    const std::string target(c.find("target").string());
    const std::string type(c.find("type").string());
    const std::string method(c.find("method").string());
    MethodArg arg;
    const JsonView argValue = c.find("arg");
    const bool hasArg = static_cast<bool>(argValue);
    if (hasArg && !argFromJson(argValue, arg)) {
      auto s = ctx.at("arg");
      return failKind(ctx, "an int, float, bool or text argument", argValue.type());
    }
    PersistentCall* slot = &out[i];
    // The texts and the argument are captured by value, since the locals and possibly the JSON
    // document are gone when this runs; only `slot` points outside.
    ctx.deferPath(target, [=](GameObject& g, LoadContext& ctx2) {
      // The named type, or else the first component that has the method.
      Component* comp = nullptr;
      for (auto& candidate : g.components()) {
        if (!type.empty() ? candidate->typeName() == type : [&] {
              const TypeInfo* info = Registry::instance().infoOf(*candidate);
              return info && info->hasMethod(method);
            }()) {
          comp = candidate.get();
          break;
        }
      }
      if (!comp) {
        if (!type.empty()) return ctx2.fail("object \"" + target + "\" has no component \"" + type + "\"");
        return ctx2.fail("no component of object \"" + target + "\" has a method \"" + method + "\"");
      }
      std::string error;
      // A constant wins over the event's value. For a float event, a call without "arg" receives
      // the event's float, while one with "arg": 5 gets that constant each time.
      const bool dynamic = !hasArg && eventKind != ArgKind::None;
      if (!PersistentCall::make(*comp, method, arg, dynamic, eventKind, *slot, &error)) return ctx2.fail(error);
      return true;
    });
  }
  return true;
}

}  // namespace eng
