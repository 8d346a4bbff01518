#pragma once
// Questions about the program's own types, answered from the engine's run-time type registry.
#include <typeindex>
#include <vector>

#include "engine/core/RuntimeTypes.h"

class ReflectionUtils {
 public:
  // Every class of the module that defines `baseClass` deriving from it, directly or through
  // other classes, in the module's order; the class itself is not listed.
  static std::vector<const eng::RuntimeType*> GetSubClassName(std::type_index baseClass);
  // For every module in load order, every type of it that implements `interfaceType`.
  static std::vector<const eng::RuntimeType*> GetIntefaceName(std::type_index interfaceType);
};
