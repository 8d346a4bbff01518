#pragma once
// Reads one JSON value of scene data into a C++ field. Other modules specialise
// `FieldCodec<TheirType>` with
//   static bool read(TheirType& out, const nlohmann::json& value, LoadContext& ctx);
// returning false after ctx.fail("...") on a value of the wrong kind.
// Built in: bool, int, int64, float, double, std::string, enums (as int), Vec2 / Vec3 ([x, y(, z)]),
// Color ("#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1), std::vector<X>, std::array<X, N>,
// Ref<GameObject> (a path), Ref<T> of a component type (a path, or {"path": p, "type": "Name"}),
// `const Template*` or `std::shared_ptr<const Template>` (a template path such as "Prefab/Row").
// null clears a reference.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/JsonDoc.h"
#include "engine/data/LoadContext.h"

namespace eng {

class Template;

template <class M, class = void>
struct FieldCodec;  // no codec for this field type: specialise it

// Names the JSON kind of a value for error messages ("a number", "a string", ...).
std::string jsonKindName(const nlohmann::json& value);
std::string jsonKindName(nlohmann::json::value_t kind);
bool failKind(LoadContext& ctx, const char* expected, const nlohmann::json& value);
bool failKind(LoadContext& ctx, const char* expected, nlohmann::json::value_t kind);
// A JSON number as a float; false for anything else and for a number past the float range (a
// plain conversion of such a number is undefined).
bool jsonFloat(const nlohmann::json& value, float& out);
bool jsonFloat(JsonView value, float& out);
// Reads a float field: fails naming the kind, or "number out of range".
bool readFloat(float& out, const nlohmann::json& v, LoadContext& ctx);
// The same readings from a parsed file's value, with the same errors, for the loaders' own keys.
bool readFloat(float& out, JsonView v, LoadContext& ctx);
bool readView(bool& out, JsonView v, LoadContext& ctx);
bool readView(std::string& out, JsonView v, LoadContext& ctx);
bool readView(Vec2& out, JsonView v, LoadContext& ctx);
bool readView(Vec3& out, JsonView v, LoadContext& ctx);

template <> struct FieldCodec<bool> {
  static bool read(bool& out, const nlohmann::json& v, LoadContext& ctx);
};
template <> struct FieldCodec<int> {
  static bool read(int& out, const nlohmann::json& v, LoadContext& ctx);
};
template <> struct FieldCodec<std::int64_t> {
  static bool read(std::int64_t& out, const nlohmann::json& v, LoadContext& ctx);
};
template <> struct FieldCodec<float> {
  static bool read(float& out, const nlohmann::json& v, LoadContext& ctx);
};
template <> struct FieldCodec<double> {
  static bool read(double& out, const nlohmann::json& v, LoadContext& ctx);
};
template <> struct FieldCodec<std::string> {
  static bool read(std::string& out, const nlohmann::json& v, LoadContext& ctx);
};
template <> struct FieldCodec<Vec2> {
  static bool read(Vec2& out, const nlohmann::json& v, LoadContext& ctx);
};
template <> struct FieldCodec<Vec3> {
  static bool read(Vec3& out, const nlohmann::json& v, LoadContext& ctx);
};
template <> struct FieldCodec<Color> {
  static bool read(Color& out, const nlohmann::json& v, LoadContext& ctx);
};
template <> struct FieldCodec<const Template*> {
  static bool read(const Template*& out, const nlohmann::json& v, LoadContext& ctx);
};
// The same, holding the template: it stays valid after the cache is cleared.
template <> struct FieldCodec<std::shared_ptr<const Template>> {
  static bool read(std::shared_ptr<const Template>& out, const nlohmann::json& v, LoadContext& ctx);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool read(E& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_number_integer()) return failKind(ctx, "an integer (enum value)", v);
    out = static_cast<E>(v.get<std::int64_t>());
    return true;
  }
};

template <class X>
struct FieldCodec<std::vector<X>> {
  static bool read(std::vector<X>& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_array()) return failKind(ctx, "an array", v);
    // Sized once: deferred references keep pointing at these elements.
    out.clear();
    out.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      auto step = ctx.at(i);
      if (!FieldCodec<X>::read(out[i], v[i], ctx)) return false;
    }
    return true;
  }
};

template <class X, std::size_t N>
struct FieldCodec<std::array<X, N>> {
  static bool read(std::array<X, N>& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_array() || v.size() != N)
      return ctx.fail("expected an array of " + std::to_string(N) + " values, got " + jsonKindName(v));
    for (std::size_t i = 0; i < N; ++i) {
      auto step = ctx.at(i);
      if (!FieldCodec<X>::read(out[i], v[i], ctx)) return false;
    }
    return true;
  }
};

template <> struct FieldCodec<Ref<GameObject>> {
  static bool read(Ref<GameObject>& out, const nlohmann::json& v, LoadContext& ctx);
};

// Reads of the same types straight from a parsed file's value, with the same results and errors
// (the loaders use them where a field's type has one, and save making the value in the library's
// form). Only for types whose FieldCodec nobody else may specialise: enums, for one, have codecs
// of their own in other modules, and go through FieldCodec.
template <class M, class = void>
struct ViewCodec {
  static constexpr bool available = false;
};
bool readView(int& out, JsonView v, LoadContext& ctx);
bool readView(std::int64_t& out, JsonView v, LoadContext& ctx);
bool readView(double& out, JsonView v, LoadContext& ctx);
bool readView(Color& out, JsonView v, LoadContext& ctx);
bool readView(Ref<GameObject>& out, JsonView v, LoadContext& ctx);
template <class M>
struct ViewCodec<M, std::enable_if_t<std::is_same_v<M, bool> || std::is_same_v<M, int> ||
                                     std::is_same_v<M, std::int64_t> || std::is_same_v<M, double> ||
                                     std::is_same_v<M, std::string> || std::is_same_v<M, Vec2> ||
                                     std::is_same_v<M, Vec3> || std::is_same_v<M, Color> ||
                                     std::is_same_v<M, Ref<GameObject>>>> {
  static constexpr bool available = true;
  static bool read(M& out, JsonView v, LoadContext& ctx) { return readView(out, v, ctx); }
};
template <>
struct ViewCodec<float> {
  static constexpr bool available = true;
  static bool read(float& out, JsonView v, LoadContext& ctx) { return readFloat(out, v, ctx); }
};


// The component of the given registered type name (or, with an empty name, of C++ type T) on `g`.
template <class T>
T* findComponentForRef(GameObject& g, const std::string& typeName) {
  for (auto& c : g.components()) {
    if (!typeName.empty() && c->typeName() != typeName) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

// Points `out` at the component (of `type` when named) of the object at `path` once the scene has
// made it; an object without one fails the load.
template <class T>
bool deferComponentRef(Ref<T>& out, const std::string& path, const std::string& type, LoadContext& ctx) {
  ctx.deferPath(path, [&out, path, type](GameObject& g, LoadContext& c) {
    T* t = findComponentForRef<T>(g, type);
    if (!t)
      return c.fail("object \"" + path + "\" has no component" + (type.empty() ? "" : " \"" + type + "\"") +
                    " of the referenced type");
    out = Ref<T>(t);
    return true;
  });
  return true;
}

template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static bool read(Ref<T>& out, const nlohmann::json& v, LoadContext& ctx) {
    out.reset();
    if (v.is_null()) return true;
    std::string path, type;
    if (v.is_string()) {
      path = v.get<std::string>();
    } else if (v.is_object()) {
      for (auto& [k, val] : v.items()) {
        if ((k != "path" && k != "type") || !val.is_string())
          return ctx.fail("a component reference takes \"path\" and \"type\" texts, not \"" + k + "\"");
      }
      path = v.value("path", "");
      type = v.value("type", "");
    } else {
      return failKind(ctx, "a path or {\"path\", \"type\"}", v);
    }
    return deferComponentRef(out, path, type, ctx);
  }
};

template <class T>
struct ViewCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static constexpr bool available = true;
  static bool read(Ref<T>& out, JsonView v, LoadContext& ctx) {
    out.reset();
    if (v.is_null()) return true;
    std::string path, type;
    if (v.is_string()) {
      path = v.string();
    } else if (v.is_object()) {
      for (JsonView m : v.children()) {
        if ((m.key() != "path" && m.key() != "type") || !m.is_string())
          return ctx.fail("a component reference takes \"path\" and \"type\" texts, not \"" + std::string(m.key()) +
                          "\"");
      }
      path = v.find("path").string();
      type = v.find("type").string();
    } else {
      return failKind(ctx, "a path or {\"path\", \"type\"}", v.type());
    }
    return deferComponentRef(out, path, type, ctx);
  }
};

}  // namespace eng
