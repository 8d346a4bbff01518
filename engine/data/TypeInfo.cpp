/*
 * Finds a component type's fields and methods by name and calls methods with a converted argument.
 * callMethod has `method` choose an overload from the argument's kind, then convertArg makes the
 * value that overload receives. Lookups walk the vectors in order, so the earlier of two equal
 * entries wins.
 */
#include "engine/data/TypeInfo.h"

#include <cmath>

namespace eng {

ArgKind kindOf(const MethodArg& arg) {
  // The numbers are positions in the MethodArg variant, so reordering its alternatives means
  // changing these cases too.
  switch (arg.index()) {
    case 1: return ArgKind::Int;
    case 2: return ArgKind::Float;
    case 3: return ArgKind::Bool;
    case 4: return ArgKind::String;
    default: return ArgKind::None;
  }
}

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::Int: return "an int";
    case ArgKind::Float: return "a float";
    case ArgKind::Bool: return "a bool";
    case ArgKind::String: return "a text";
    case ArgKind::None: break;
  }
  return "no value";
}

bool convertArg(const MethodArg& in, ArgKind to, MethodArg& out) {
  const ArgKind from = kindOf(in);
  if (to == ArgKind::None) {
    out = std::monostate{};
    return true;
  }
  if (from == to) {
    out = in;
    return true;
  }
  if (from == ArgKind::None || from == ArgKind::String || to == ArgKind::String) return false;
  double v = 0;
  if (from == ArgKind::Int) v = std::get<int>(in);
  else if (from == ArgKind::Float) v = std::get<float>(in);
  else v = std::get<bool>(in) ? 1 : 0;
  if (to == ArgKind::Int) {
    // Casting a double outside int's range is undefined, hence the test. Values inside it are cut
    // toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (!std::isfinite(v) || v > 2147483647.0 || v < -2147483648.0) return false;
    out = static_cast<int>(v);
  } else if (to == ArgKind::Float) {
    out = static_cast<float>(v);
  } else {
    out = v != 0;
  }
  return true;
}

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
  for (auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

bool TypeInfo::hasMethod(std::string_view methodName) const {
  for (auto& m : methods)
    if (m.name == methodName) return true;
  return false;
}

const MethodInfo* TypeInfo::method(std::string_view methodName, ArgKind arg) const {
  const MethodInfo* convertible = nullptr;
  const MethodInfo* plain = nullptr;
  // A zero value of the kind, which shows whether two kinds convert at all. The real value can
  // still be refused: 3e9 as a float matches an int method here, and callMethod then returns
  // false.
  MethodArg probe;
  switch (arg) {
    case ArgKind::Int: probe = 0; break;
    case ArgKind::Float: probe = 0.0f; break;
    case ArgKind::Bool: probe = false; break;
    case ArgKind::String: probe = std::string(); break;
    case ArgKind::None: break;
  }
  for (auto& m : methods) {
    if (m.name != methodName) continue;
    if (m.kind == arg) return &m;
    MethodArg ignored;
    // Kept only as a candidate, because an exact match may still follow in the list.
    if (m.kind == ArgKind::None) plain = plain ? plain : &m;
    else if (!convertible && convertArg(probe, m.kind, ignored)) convertible = &m;
  }
  return convertible ? convertible : plain;
}

bool TypeInfo::callMethod(Component& target, std::string_view methodName, const MethodArg& arg) const {
  const MethodInfo* m = method(methodName, kindOf(arg));
  if (!m) return false;
  MethodArg converted;
  if (!convertArg(arg, m->kind, converted)) return false;
  m->call(target, converted);
  return true;
}

}  // namespace eng
