#pragma once
// Run-time type information of the program's own types: each type with its code module, its kind,
// its base class and the interfaces it implements. Modules and their types keep the order in which
// they were registered (the load order).
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace eng {

enum class TypeKind { Class, Interface, Value };

struct RuntimeType {
  std::string name;
  std::type_index type = typeid(void);
  std::string module;
  TypeKind kind = TypeKind::Class;
  std::optional<std::type_index> base;
  std::vector<std::type_index> interfaces;
};

class RuntimeTypes {
 public:
  // Registers a type (again: replaces nothing and is ignored).
  static void add(RuntimeType type);
  template <class T>
  static void addClass(std::string module, std::string name, std::optional<std::type_index> base = std::nullopt,
                       std::vector<std::type_index> interfaces = {}) {
    add({std::move(name), typeid(T), std::move(module), TypeKind::Class, base, std::move(interfaces)});
  }
  template <class T> static void addInterface(std::string module, std::string name) {
    add({std::move(name), typeid(T), std::move(module), TypeKind::Interface, std::nullopt, {}});
  }
  static const RuntimeType* find(std::type_index type);
  // Module names in load order.
  static std::vector<std::string> modules();
  // The module's types in its order.
  static std::vector<const RuntimeType*> types(std::string_view module);
  static void clear();
};

}  // namespace eng
