/*
 * Keeps type-erased values in one map, built on first use, which the other methods reach through
 * objs().
 */
#include "framework/loading/ShareObject.h"

std::map<std::string, std::any, std::less<>>& ShareObject::objs() {
  static std::map<std::string, std::any, std::less<>> objects;
  return objects;
}

void ShareObject::Add(std::string_view key, std::any value) { objs()[std::string(key)] = std::move(value); }

std::any ShareObject::Get(std::string_view key) {
  const auto it = objs().find(key);
  // Hands back a copy; a missing key and a stored empty any look alike here, and ContainsKey tells
  // them apart.
  return it == objs().end() ? std::any{} : it->second;
}

bool ShareObject::ContainsKey(std::string_view key) { return objs().find(key) != objs().end(); }

void ShareObject::Remove(std::string_view key) {
  if (const auto it = objs().find(key); it != objs().end()) objs().erase(it);
}

void ShareObject::Clear() { objs().clear(); }
