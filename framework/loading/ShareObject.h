#pragma once
// A process-wide store of named objects; entries live until removed.
#include <any>
#include <map>
#include <string>
#include <string_view>

class ShareObject {
 public:
  // Replaces what was stored under the key.
  static void Add(std::string_view key, std::any value);
  // The stored object, or an empty one.
  static std::any Get(std::string_view key);
  static bool ContainsKey(std::string_view key);
  static bool Has(std::string_view key) { return ContainsKey(key); }
  static void Remove(std::string_view key);
  static void Clear();
  static std::map<std::string, std::any, std::less<>>& objs();
};
