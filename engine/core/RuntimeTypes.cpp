/*
 * Keeps one process-wide list of registered types in registration order and answers each query by
 * scanning it from the front. The pointers that find and types hand out lead into that list, so
 * they survive later adds but dangle after clear.
 */
#include "engine/core/RuntimeTypes.h"

#include <algorithm>
#include <deque>

namespace eng {

namespace {
std::deque<RuntimeType>& all() {
  static std::deque<RuntimeType> types;  // stable addresses
  return types;
}
}  // namespace

void RuntimeTypes::add(RuntimeType type) {
  if (find(type.type)) return;
  all().push_back(std::move(type));
}

const RuntimeType* RuntimeTypes::find(std::type_index type) {
  for (const auto& t : all())
    if (t.type == type) return &t;
  return nullptr;
}

// A module takes its place from its first type: adding types of A, B and A again gives A, B.
std::vector<std::string> RuntimeTypes::modules() {
  std::vector<std::string> out;
  for (const auto& t : all())
    if (std::find(out.begin(), out.end(), t.module) == out.end()) out.push_back(t.module);
  return out;
}

std::vector<const RuntimeType*> RuntimeTypes::types(std::string_view module) {
  std::vector<const RuntimeType*> out;
  for (const auto& t : all())
    if (t.module == module) out.push_back(&t);
  return out;
}

void RuntimeTypes::clear() { all().clear(); }

}  // namespace eng
