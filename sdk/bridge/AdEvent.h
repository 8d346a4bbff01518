#pragma once
// The extra fields that travel with an ad command, as string pairs kept in insertion order; the
// ad positions put their name as the first generic field.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class AdEvent {
 public:
  static inline const std::string ExtKey1 = "ext_key1";
  static inline const std::string ExtKey2 = "ext_key2";
  // Pairs of a field map, in order.
  using KeyValues = std::vector<std::pair<std::string, std::string>>;

  AdEvent() = default;

  // An empty key is ignored; a missing value is kept and written as JSON null. A key the event
  // already holds is refused (logged) and the event stays as it was.
  AdEvent& Put(const std::string& key, const std::optional<std::string>& value);
  AdEvent& Put(const std::string& key, const char* value) { return Put(key, std::optional<std::string>(value)); }
  AdEvent& Put(const std::string& key, int value);
  AdEvent& Put(const std::string& key, std::int64_t value);
  AdEvent& Put(const std::string& key, bool value);  // "True" / "False"
  AdEvent& Put(const KeyValues& keyValues);
  AdEvent& Put1(const std::optional<std::string>& value) { return Put(ExtKey1, value); }
  AdEvent& Put1(const char* value) { return Put(ExtKey1, value); }
  AdEvent& Put1(int value) { return Put(ExtKey1, value); }
  AdEvent& Put2(const std::optional<std::string>& value) { return Put(ExtKey2, value); }
  AdEvent& Put2(const char* value) { return Put(ExtKey2, value); }
  AdEvent& Put2(int value) { return Put(ExtKey2, value); }
  // Each value is put only when it is not missing.
  AdEvent& Put12(const std::optional<std::string>& value1, const std::optional<std::string>& value2);
  AdEvent& Put12(int value1, int value2);
  AdEvent& Put12(const std::optional<std::string>& value1, int value2);
  AdEvent& Put12(int value1, const std::optional<std::string>& value2);

  bool Has(const std::string& key) const;
  // Every pair in insertion order; missing values as null.
  nlohmann::ordered_json ToJson() const;
  // The indented text of ToJson(); "{}" when empty.
  std::string ToString() const;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> _dictionary;
};
