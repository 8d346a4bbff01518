/*
 * Keeps one TypeInfo per registered name, for lookup by name or by C++ type.
 */
#include "engine/data/Registry.h"

namespace eng {

Registry& Registry::instance() {
  static Registry registry;
  return registry;
}

// Replaces an existing entry, so TypeInfo pointers obtained earlier for this name dangle
// afterwards.
TypeInfo& Registry::entry(const std::string& typeName, std::type_index type) {
  auto& slot = types_[typeName];
  slot = std::make_unique<TypeInfo>();
  slot->name = typeName;
  slot->type = type;
  return *slot;
}

const TypeInfo* Registry::find(std::string_view typeName) const {
  auto it = types_.find(typeName);
  return it == types_.end() ? nullptr : it->second.get();
}

// Scans in name order; a type registered under two names yields the alphabetically first.
const TypeInfo* Registry::find(std::type_index type) const {
  for (auto& [name, info] : types_)
    if (info->type == type) return info.get();
  return nullptr;
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (auto& [name, info] : types_) out.push_back(name);
  return out;
}

void Registry::remove(std::string_view typeName) {
  if (auto it = types_.find(typeName); it != types_.end()) types_.erase(it);
}

}  // namespace eng
