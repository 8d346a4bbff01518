#pragma once
// The component registry: every component type registers once (in game/) with its type name, a
// factory, the fields scene data may set and the methods data may call by name:
//   Registry::instance().add<Image>("Image")
//       .field("color", &Image::color).field("sprite", &Image::sprite)
//       .method("SetVisible", &Image::SetVisible);
// Scene and template loading, and the check of every shipped file, read through it.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/data/BoundEvent.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"
#include "engine/data/TypeInfo.h"

namespace eng {

class Registry;

// Returned by Registry::add<T>; each call adds to T's field list or method table.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

  // A serialised member (of T or one of its bases), read with FieldCodec<M>.
  template <class M, class C>
  TypeBuilder& field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the registered type or a base");
    std::function<bool(Component&, JsonView, LoadContext&)> readView;
    if constexpr (ViewCodec<M>::available)
      readView = [member](Component& c, JsonView v, LoadContext& ctx) {
        return ViewCodec<M>::read(static_cast<T&>(c).*member, v, ctx);
      };
    addField(std::move(name), [member](Component& c, const nlohmann::json& v, LoadContext& ctx) {
      return FieldCodec<M>::read(static_cast<T&>(c).*member, v, ctx);
    }, std::move(readView));
    return *this;
  }
  // A field read by hand: fn(T&, const nlohmann::json&, LoadContext&) -> bool.
  template <class F>
  TypeBuilder& fieldFn(std::string name, F fn) {
    addField(std::move(name), [fn = std::move(fn)](Component& c, const nlohmann::json& v, LoadContext& ctx) {
      return static_cast<bool>(fn(static_cast<T&>(c), v, ctx));
    });
    return *this;
  }

  template <class C> TypeBuilder& method(std::string name, void (C::*fn)()) {
    return addMethod<C>(std::move(name), ArgKind::None, [fn](C& t, const MethodArg&) { (t.*fn)(); });
  }
  template <class C> TypeBuilder& method(std::string name, void (C::*fn)(int)) {
    return addMethod<C>(std::move(name), ArgKind::Int, [fn](C& t, const MethodArg& a) { (t.*fn)(std::get<int>(a)); });
  }
  template <class C> TypeBuilder& method(std::string name, void (C::*fn)(float)) {
    return addMethod<C>(std::move(name), ArgKind::Float,
                        [fn](C& t, const MethodArg& a) { (t.*fn)(std::get<float>(a)); });
  }
  template <class C> TypeBuilder& method(std::string name, void (C::*fn)(bool)) {
    return addMethod<C>(std::move(name), ArgKind::Bool,
                        [fn](C& t, const MethodArg& a) { (t.*fn)(std::get<bool>(a)); });
  }
  template <class C> TypeBuilder& method(std::string name, void (C::*fn)(std::string)) {
    return addMethod<C>(std::move(name), ArgKind::String,
                        [fn](C& t, const MethodArg& a) { (t.*fn)(std::get<std::string>(a)); });
  }
  template <class C> TypeBuilder& method(std::string name, void (C::*fn)(const std::string&)) {
    return addMethod<C>(std::move(name), ArgKind::String,
                        [fn](C& t, const MethodArg& a) { (t.*fn)(std::get<std::string>(a)); });
  }
  template <class C> TypeBuilder& method(std::string name, void (C::*fn)(std::string_view)) {
    return addMethod<C>(std::move(name), ArgKind::String,
                        [fn](C& t, const MethodArg& a) { (t.*fn)(std::get<std::string>(a)); });
  }

  // Takes over the fields and methods registered so far for base type B (registered earlier);
  // entries T already has of the same name stay T's.
  template <class B>
  TypeBuilder& inherits();

  TypeInfo& info() { return *info_; }

 private:
  void addField(std::string name, std::function<bool(Component&, const nlohmann::json&, LoadContext&)> read,
                std::function<bool(Component&, JsonView, LoadContext&)> readView = {}) {
    for (auto& f : info_->fields)
      if (f.name == name) {
        f.read = std::move(read);
        f.readView = std::move(readView);
        return;
      }
    info_->fields.push_back({std::move(name), std::move(read), std::move(readView)});
  }
  template <class C, class F>
  TypeBuilder& addMethod(std::string name, ArgKind kind, F fn) {
    static_assert(std::is_base_of_v<C, T>, "the method must belong to the registered type or a base");
    auto call = [fn = std::move(fn)](Component& c, const MethodArg& a) { fn(static_cast<T&>(c), a); };
    for (auto& m : info_->methods)
      if (m.name == name && m.kind == kind) {
        m.call = std::move(call);
        return *this;
      }
    info_->methods.push_back({std::move(name), kind, std::move(call)});
    return *this;
  }
  TypeInfo* info_;
};

class Registry {
 public:
  static Registry& instance();

  // Registers T under `typeName` (factory: make_unique<T>(), which then carries the type name).
  // Registering a name again starts its entry afresh.
  template <class T>
  TypeBuilder<T> add(std::string typeName) {
    static_assert(std::is_base_of_v<Component, T>, "only components register");
    TypeInfo& info = entry(typeName, typeid(T));
    info.create = [name = typeName]() -> std::unique_ptr<Component> {
      auto c = std::make_unique<T>();
      c->setTypeName(name);
      return c;
    };
    return TypeBuilder<T>(info);
  }

  const TypeInfo* find(std::string_view typeName) const;
  const TypeInfo* find(std::type_index type) const;
  bool has(std::string_view typeName) const { return find(typeName) != nullptr; }
  // The type info of a live component (by its registered type name); nullptr if unregistered.
  const TypeInfo* infoOf(const Component& c) const { return find(c.typeName()); }
  std::vector<std::string> names() const;
  // Drops one registration (tests that register throw-away types).
  void remove(std::string_view typeName);

 private:
  TypeInfo& entry(const std::string& typeName, std::type_index type);
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
};

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::inherits() {
  static_assert(std::is_base_of_v<B, T>, "inherits<B>() needs a base of the registered type");
  const TypeInfo* base = Registry::instance().find(std::type_index(typeid(B)));
  if (!base) {
    Log::error("Registry: " + info_->name + " inherits from a base type that is not registered yet");
    return *this;
  }
  // The base's readers cast Component& to B&, which holds for a T as well.
  for (const auto& f : base->fields) {
    bool own = false;
    for (auto& mine : info_->fields) own = own || mine.name == f.name;
    if (!own) info_->fields.push_back(f);
  }
  for (const auto& m : base->methods) {
    bool own = false;
    for (auto& mine : info_->methods) own = own || (mine.name == m.name && mine.kind == m.kind);
    if (!own) info_->methods.push_back(m);
  }
  return *this;
}

}  // namespace eng
