#pragma once
// Parsing JSON text for the data loaders, so every error of the JSON library (bad syntax, a number
// too large for a double, a value of the wrong kind met while reading) ends as the one load error
// "file: json.path: what" and never as an exception.
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data/LoadContext.h"

namespace eng {

// The JSON library's message without its "[json.exception.kind.N] " tag.
std::string jsonErrorText(const std::exception& e);

// Parses `text` (comments allowed); nullopt after ctx.fail("bad JSON: ...") on any error.
std::optional<nlohmann::json> parseJsonText(std::string_view text, LoadContext& ctx);

// Runs `read` (which returns false after ctx.fail) and turns any error the JSON library throws
// inside it into ctx.fail at the JSON position reached.
template <class F>
bool readGuarded(LoadContext& ctx, F&& read) {
  try {
    return read();
  } catch (const nlohmann::json::exception& e) {
    return ctx.fail(jsonErrorText(e));
  }
}

}  // namespace eng
