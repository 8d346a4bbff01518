#pragma once
// Base64 texts of the settings store's records. Decoding reads up to the first character that is
// not Base64 (or the padding) and also accepts a text whose padding was cut off.
#include <string>
#include <string_view>

#include <boost/beast/core/detail/base64.hpp>

struct Base64Text {
  static std::string encode(std::string_view bytes) {
    namespace b64 = boost::beast::detail::base64;
    std::string out(b64::encoded_size(bytes.size()), '\0');
    out.resize(b64::encode(out.data(), bytes.data(), bytes.size()));
    return out;
  }

  static std::string decode(std::string_view text) {
    namespace b64 = boost::beast::detail::base64;
    // decoded_size() only covers whole groups of four; a cut last group still writes up to two
    // bytes, so room for one more group is kept.
    std::string out(b64::decoded_size(text.size()) + 3, '\0');
    out.resize(b64::decode(out.data(), text.data(), text.size()).first);
    return out;
  }
};
