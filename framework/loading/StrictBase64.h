#pragma once
// Base64 (standard alphabet, padded) through OpenSSL; decoding rejects any text that is not
// exactly that form instead of reading what it can.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct StrictBase64 {
  static std::string encode(const std::vector<std::uint8_t>& bytes);
  static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
};
