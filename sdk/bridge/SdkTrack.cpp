/*
 * Builds an analytics event field by field and sends it as one JSON text through Mgr. The Put
 * overloads turn their values into text and meet in the Text form, which alone changes the field
 * list. Commit clears nothing, so a second call sends the event again.
 */
#include "sdk/bridge/SdkTrack.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "sdk/bridge/Expand.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/SdkConst.h"
#include "sdk/bridge/SdkLog.h"

SdkTrack::SdkTrack(int src, std::string name) : _src(src), _name(std::move(name)) {}

SdkTrack& SdkTrack::Put(const std::string& key, const Text& value) {
  if (key.empty()) return *this;
  auto it = std::find_if(_dictionary.begin(), _dictionary.end(), [&](const auto& p) { return p.first == key; });
  if (!value) {
    // Erasing frees the key, so a later Put is accepted and lands at the end.
    if (it != _dictionary.end()) _dictionary.erase(it);
    return *this;
  }
  if (it != _dictionary.end()) {
    // Refused rather than thrown: a duplicate field must not end the caller's step.
    SdkLog::LogError(true, "SdkTrack: the key is already set: ", key);
    return *this;
  }
  _dictionary.emplace_back(key, *value);
  return *this;
}

SdkTrack& SdkTrack::Put(const std::string& key, int value) { return Put(key, Text(std::to_string(value))); }
SdkTrack& SdkTrack::Put(const std::string& key, std::int64_t value) { return Put(key, Text(std::to_string(value))); }
SdkTrack& SdkTrack::Put(const std::string& key, bool value) { return Put(key, Text(value ? "True" : "False")); }

SdkTrack& SdkTrack::Put(const KeyValues& keyValues) {
  // A refused entry does not stop the rest: {{"a","1"},{"a","2"},{"b","3"}} leaves a=1 and b=3.
  for (const auto& [k, v] : keyValues) Put(k, Text(v));
  return *this;
}

SdkTrack& SdkTrack::Put12(const Text& value1, const Text& value2) {
  // Put would take a missing value as an order to remove the key; the check keeps a field set
  // earlier.
  if (value1) Put(EbKey1, value1);
  if (value2) Put(EbKey2, value2);
  return *this;
}
SdkTrack& SdkTrack::Put12(int value1, int value2) { return Put12(Text(std::to_string(value1)), Text(std::to_string(value2))); }
SdkTrack& SdkTrack::Put12(const Text& value1, int value2) { return Put12(value1, Text(std::to_string(value2))); }
SdkTrack& SdkTrack::Put12(int value1, const Text& value2) { return Put12(Text(std::to_string(value1)), value2); }

std::string SdkTrack::ToJsonText() const {
  // The plain json type sorts its keys; the ordered one keeps them as inserted.
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j[EVENT_NAME] = _name;
  for (const auto& [k, v] : _dictionary) j[k] = v;
  return Expand::ToText(j);
}

void SdkTrack::Commit() const { Mgr::Do(SdkConst::TRACK, _src, false, ToJsonText()); }
