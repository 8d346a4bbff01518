/*
 * Runs the library's parser with exceptions on and turns what it throws into a failure on the load
 * context.
 */
#include "engine/data/JsonText.h"

namespace eng {

std::string jsonErrorText(const std::exception& e) {
  std::string_view what = e.what();
  if (what.starts_with("[json.exception.")) {
    // Without a closing "] " the message stays whole.
    const auto end = what.find("] ");
    if (end != std::string_view::npos) what.remove_prefix(end + 2);
  }
  return std::string(what);
}

std::optional<nlohmann::json> parseJsonText(std::string_view text, LoadContext& ctx) {
  try {
    // No callback; `true` makes errors throw.
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::exception& e) {
    ctx.fail("bad JSON: " + jsonErrorText(e));
    return std::nullopt;
  }
}

}  // namespace eng
