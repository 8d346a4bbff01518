#pragma once
// What the registry knows of one component type: its name, a factory, the fields scene data may
// set and the methods that buttons, toggles and animation events may call by name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonDoc.h"

namespace eng {

class Component;
class LoadContext;

// The value a called method receives: nothing, or one int, float, bool or text.
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;
enum class ArgKind { None, Int, Float, Bool, String };

ArgKind kindOf(const MethodArg& arg);
// Converts between int, float and bool; text only to text. Anything converts to None (ignored).
bool convertArg(const MethodArg& in, ArgKind to, MethodArg& out);
const char* argKindName(ArgKind kind);

struct FieldInfo {
  std::string name;
  // Reads the JSON value into the component; false after ctx.fail() on a wrong value.
  std::function<bool(Component&, const nlohmann::json&, LoadContext&)> read;
  // The same reading straight from a parsed file's value, for the field types that have one
  // (empty otherwise: the loaders hand `read` the value in the library's form).
  std::function<bool(Component&, JsonView, LoadContext&)> readView;
};

struct MethodInfo {
  std::string name;
  ArgKind kind = ArgKind::None;
  // `arg` already converted to `kind`.
  std::function<void(Component&, const MethodArg&)> call;
};

class TypeInfo {
 public:
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;  // the component carries `name` as its type name
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const FieldInfo* field(std::string_view fieldName) const;
  // The method of that name that best takes `arg` (same kind, then a convertible kind, then one
  // that takes nothing); nullptr when none fits.
  const MethodInfo* method(std::string_view methodName, ArgKind arg = ArgKind::None) const;
  bool hasMethod(std::string_view methodName) const;
  // Calls the method by name (animation events). False, and nothing called, when no overload fits.
  bool callMethod(Component& target, std::string_view methodName, const MethodArg& arg = {}) const;
};

}  // namespace eng
