#pragma once
// Base64 (standard alphabet, with padding) for the cipher texts of the back-end protocol.
// Decoding is strict: anything but a whole, well-padded Base64 text is refused.
#include <optional>
#include <string>
#include <string_view>

struct CipherBase64 {
  static std::string Encode(std::string_view bytes);
  // Null for an empty text, a length that is not a multiple of 4, a character outside the
  // alphabet, or padding anywhere but at the end.
  static std::optional<std::string> Decode(std::string_view text);
};
