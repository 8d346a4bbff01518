#pragma once
// ASCII case-insensitive comparisons for the protocol texts of the network layer (schemes,
// header names).
#include <cctype>
#include <string_view>

namespace eng {

inline bool sameNoCase(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

inline bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (!sameNoCase(text[i], prefix[i])) return false;
  return true;
}

inline bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && startsWithNoCase(a, b);
}

}  // namespace eng
