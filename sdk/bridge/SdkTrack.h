#pragma once
// An analytics event: a source number, an event name and string fields in insertion order,
// sent as ("track", source, false, JSON) through the key protocol.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class SdkTrack {
 public:
  static inline const std::string EbKey1 = "eb_key1";
  static inline const std::string EbKey2 = "eb_key2";
  static inline const std::string EVENT_NAME = "eventName";
  using KeyValues = std::vector<std::pair<std::string, std::string>>;
  using Text = std::optional<std::string>;

  SdkTrack(int src, std::string name);

  // An empty key is ignored; a missing value removes the key. A key the event already holds is
  // refused (logged) and the event stays as it was.
  SdkTrack& Put(const std::string& key, const Text& value);
  SdkTrack& Put(const std::string& key, const char* value) { return Put(key, Text(value)); }
  SdkTrack& Put(const std::string& key, int value);
  SdkTrack& Put(const std::string& key, std::int64_t value);
  SdkTrack& Put(const std::string& key, bool value);  // "True" / "False"
  SdkTrack& Put(const KeyValues& keyValues);
  SdkTrack& Put1(const Text& value) { return Put(EbKey1, value); }
  SdkTrack& Put1(const char* value) { return Put(EbKey1, value); }
  SdkTrack& Put1(int value) { return Put(EbKey1, value); }
  SdkTrack& Put2(const Text& value) { return Put(EbKey2, value); }
  SdkTrack& Put2(const char* value) { return Put(EbKey2, value); }
  SdkTrack& Put2(int value) { return Put(EbKey2, value); }
  // Each value is put only when it is not missing.
  SdkTrack& Put12(const Text& value1, const Text& value2);
  SdkTrack& Put12(int value1, int value2);
  SdkTrack& Put12(const Text& value1, int value2);
  SdkTrack& Put12(int value1, const Text& value2);

  // The JSON text that Commit sends: "eventName" first, then every field as text (a field named
  // "eventName" replaces the name).
  std::string ToJsonText() const;
  // Sends the event: Do("track", source, false, JSON).
  void Commit() const;

  // New events of source 512 or 513 with the two generic fields and the map; the Commit forms
  // also send them.
  template <class V1, class V2>
  static SdkTrack Track512(const std::string& name, const V1& value1, const V2& value2, const KeyValues& keyValues = {}) {
    return Make(512, name, value1, value2, keyValues);
  }
  template <class V1, class V2>
  static void Track512Commit(const std::string& name, const V1& value1, const V2& value2,
                             const KeyValues& keyValues = {}) {
    Make(512, name, value1, value2, keyValues).Commit();
  }
  template <class V1, class V2>
  static SdkTrack Track513(const std::string& name, const V1& value1, const V2& value2, const KeyValues& keyValues = {}) {
    return Make(513, name, value1, value2, keyValues);
  }
  template <class V1, class V2>
  static void Track513Commit(const std::string& name, const V1& value1, const V2& value2,
                             const KeyValues& keyValues = {}) {
    Make(513, name, value1, value2, keyValues).Commit();
  }

  int src() const { return _src; }
  const std::string& name() const { return _name; }

 private:
  template <class V> static Text AsText(const V& v) {
    if constexpr (std::is_same_v<V, int>) return std::to_string(v);
    else return Text(v);
  }
  template <class V1, class V2>
  static SdkTrack Make(int src, const std::string& name, const V1& value1, const V2& value2, const KeyValues& keyValues) {
    SdkTrack t(src, name);
    t.Put12(AsText(value1), AsText(value2));
    t.Put(keyValues);
    return t;
  }

  int _src;
  std::string _name;
  std::vector<std::pair<std::string, std::string>> _dictionary;
};
