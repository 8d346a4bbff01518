/*
 * Answers type questions by filtering the registry, returning pointers to its own records. The
 * subclass query lists only the base's module and climbs each class's base chain; the interface
 * query covers all modules but checks just the interfaces recorded on each type itself.
 */
#include "framework/core/ReflectionUtils.h"

#include <algorithm>

namespace {

bool derivesFrom(const eng::RuntimeType& t, std::type_index base) {
  // Walks the base chain; a chain that loops (a registration mistake) ends the walk.
  const eng::RuntimeType* at = &t;
  // Also ends at a base that is not registered. For C under B under A, asking for A compares B
  // first, then A.
  for (int depth = 0; at && at->base && depth < 64; ++depth) {
    if (*at->base == base) return true;
    at = eng::RuntimeTypes::find(*at->base);
  }
  return false;
}

}  // namespace

std::vector<const eng::RuntimeType*> ReflectionUtils::GetSubClassName(std::type_index baseClass) {
  std::vector<const eng::RuntimeType*> out;
  const eng::RuntimeType* base = eng::RuntimeTypes::find(baseClass);
  // The module to search comes from the base's record, so an unregistered base yields an empty
  // list.
  if (!base) return out;
  for (const eng::RuntimeType* t : eng::RuntimeTypes::types(base->module))
    if (t->kind == eng::TypeKind::Class && t->type != baseClass && derivesFrom(*t, baseClass)) out.push_back(t);
  return out;
}

std::vector<const eng::RuntimeType*> ReflectionUtils::GetIntefaceName(std::type_index interfaceType) {
  std::vector<const eng::RuntimeType*> out;
  for (const std::string& module : eng::RuntimeTypes::modules())
    for (const eng::RuntimeType* t : eng::RuntimeTypes::types(module))
      if (std::find(t->interfaces.begin(), t->interfaces.end(), interfaceType) != t->interfaces.end())
        out.push_back(t);
  return out;
}
