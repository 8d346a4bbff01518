#pragma once
// Base64 texts of the settings store's records (OpenSSL's encoder). Decoding reads up to the
// first character that is not Base64 (or the padding) and also accepts a text whose padding was
// cut off.
#include <string>
#include <string_view>

struct Base64Text {
  static std::string encode(std::string_view bytes);
  static std::string decode(std::string_view text);
};
