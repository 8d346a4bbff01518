/*
 * Collects fields in a vector and writes them out as a JSON object. The other overloads of Put and
 * Put12 turn their values into optional strings and end in the first Put, which alone appends, so
 * its empty-key and duplicate checks cover every field.
 */
#include "sdk/bridge/AdEvent.h"

#include <algorithm>

#include "sdk/bridge/Expand.h"
#include "sdk/bridge/SdkLog.h"

AdEvent& AdEvent::Put(const std::string& key, const std::optional<std::string>& value) {
  if (key.empty()) return *this;
  if (Has(key)) {
    // Refused rather than thrown: a caller's duplicate field must not end an ad show.
    SdkLog::LogError(true, "AdEvent: the key is already set: ", key);
    return *this;
  }
  _dictionary.emplace_back(key, value);
  return *this;
}

AdEvent& AdEvent::Put(const std::string& key, int value) { return Put(key, std::optional(std::to_string(value))); }
AdEvent& AdEvent::Put(const std::string& key, std::int64_t value) {
  return Put(key, std::optional(std::to_string(value)));
}
AdEvent& AdEvent::Put(const std::string& key, bool value) {
  return Put(key, std::optional<std::string>(value ? "True" : "False"));
}

AdEvent& AdEvent::Put(const KeyValues& keyValues) {
  // Fields are put one by one, so a duplicate drops only itself: pairs a=1, a=2, b=3 leave a=1 and
  // b=3.
  for (const auto& [k, v] : keyValues) Put(k, std::optional(v));
  return *this;
}

AdEvent& AdEvent::Put12(const std::optional<std::string>& value1, const std::optional<std::string>& value2) {
  // Skipped here, since Put would store a missing value and use up the key.
  if (value1) Put(ExtKey1, value1);
  if (value2) Put(ExtKey2, value2);
  return *this;
}
AdEvent& AdEvent::Put12(int value1, int value2) { return Put12(std::to_string(value1), std::to_string(value2)); }
AdEvent& AdEvent::Put12(const std::optional<std::string>& value1, int value2) {
  return Put12(value1, std::optional(std::to_string(value2)));
}
AdEvent& AdEvent::Put12(int value1, const std::optional<std::string>& value2) {
  return Put12(std::optional(std::to_string(value1)), value2);
}

bool AdEvent::Has(const std::string& key) const {
  return std::any_of(_dictionary.begin(), _dictionary.end(), [&](const auto& p) { return p.first == key; });
}

nlohmann::ordered_json AdEvent::ToJson() const {
  // Starts as an object because a default json value is null, which an event without fields would
  // otherwise print.
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [k, v] : _dictionary) {
    if (v) j[k] = *v;
    else j[k] = nullptr;
  }
  return j;
}

std::string AdEvent::ToString() const { return Expand::ToText(ToJson()); }
