#include "sdk/bridge/Expand.h"

#include "sdk/bridge/AdEvent.h"

std::string Expand::CheckToJson(const AdEvent* adEvent) { return adEvent ? adEvent->ToString() : "{}"; }

std::string Expand::ToText(const nlohmann::ordered_json& json) {
  return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
