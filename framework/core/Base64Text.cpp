/*
 * Both directions size a buffer up front, let OpenSSL fill it and trim it to the real length.
 */
#include "framework/core/Base64Text.h"

#include <openssl/evp.h>

#include <cctype>

std::string Base64Text::encode(std::string_view bytes) {
  // Every started group of 3 bytes takes 4 characters, plus one for the terminating NUL OpenSSL
  // writes: 4 bytes need 8 + 1. The resize drops the NUL.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
  return out;
}

std::string Base64Text::decode(std::string_view text) {
  std::size_t len = 0;
  while (len < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[len]);
    if (!(std::isalnum(c) || c == '+' || c == '/')) break;
    ++len;
  }
  std::string group(text.substr(0, len));
  if (group.size() % 4 == 1) group.pop_back();  // a lone character carries no whole byte
  // The outer modulo keeps complete groups unpadded. "YWI" gets one "=", decodes to 3 bytes and is
  // trimmed to the 2 of "ab".
  const std::size_t pad = (4 - group.size() % 4) % 4;
  group.append(pad, '=');
  std::string out(group.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(group.data()), static_cast<int>(group.size()));
  if (n < 0) return {};
  out.resize(static_cast<std::size_t>(n) - pad);  // the block decoder counts padding as zero bytes
  return out;
}
