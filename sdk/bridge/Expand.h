#pragma once
// Small helpers for the JSON texts that travel through the key protocol.
#include <string>

#include <nlohmann/json.hpp>

class AdEvent;

class Expand {
 public:
  // The event's text, or "{}" when there is no event.
  static std::string CheckToJson(const AdEvent* adEvent);
  // The indented text (one member per line) that the builders send; invalid UTF-8 is replaced
  // rather than failing the call.
  static std::string ToText(const nlohmann::ordered_json& json);
};
