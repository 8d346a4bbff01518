/*
 * Finds the back-end address in the SDK configuration and decides whether requests may go to it.
 * Check puts logging around IsUsable and remembers refused values in a process-wide set, so asking
 * before each request does not flood the log.
 */
#include "account/ApiHost.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/bridge/SdkConst.h"

namespace {
std::set<std::string>& reported() {
  static std::set<std::string> s;
  return s;
}
}  // namespace

std::string ApiHost::Current() {
  const auto j = nlohmann::json::parse(Sdk::GetString(SdkConst::JSON_NAME, 0, ""), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return "";
  auto it = j.find("h5_tss_url");
  return it != j.end() && it->is_string() ? it->get<std::string>() : "";
}

bool ApiHost::IsUsable(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.substr(0, scheme.size()) != scheme) return false;
  const std::string_view rest = url.substr(scheme.size());
  // The host ends at the first delimiter, or at the end of the text when there is none:
  // "host:8443/x" gives "host".
  const std::string_view host = rest.substr(0, rest.find_first_of(":/?#"));
  if (host.empty()) return false;
  for (char c : host)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'))
      return false;
  // Covers path and query as well as the host. The cast keeps bytes from 128 up from counting as
  // negative and so as control characters.
  for (char c : rest)
    if (static_cast<unsigned char>(c) <= ' ' || c == '\\' || c == '@') return false;
  // Only a colon right after the host starts a port; a later one belongs to the path. In
  // "host:8443/x" the colon is at 4 and the slash at 9, so 9 - 4 - 1 = 4 digits are taken.
  if (const auto colon = rest.find(':'); colon != std::string_view::npos && colon == host.size()) {
    const std::string_view port = rest.substr(colon + 1, rest.find_first_of("/?#", colon) - colon - 1);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
      if (c < '0' || c > '9') return false;
  }
  return true;
}

bool ApiHost::Check(std::string_view url) {
  if (IsUsable(url)) return true;
  if (reported().insert(std::string(url)).second)
    eng::Log::error("API host \"" + std::string(url) + "\" refused: it must be an https address; account requests are off");
  return false;
}

void ApiHost::ResetForTests() { reported().clear(); }
