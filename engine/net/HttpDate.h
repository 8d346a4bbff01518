#pragma once
// Reads the dates HTTP replies carry (the "Date" header and its kin) as Unix seconds.
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

class HttpDate {
 public:
  // Unix seconds (UTC) of an HTTP date: "Sun, 06 Nov 1994 08:49:37 GMT", the older
  // "Sunday, 06-Nov-94 08:49:37 GMT" and "Sun Nov  6 08:49:37 1994". Absent when unreadable.
  static std::optional<std::int64_t> parse(std::string_view text);
};

}  // namespace eng
