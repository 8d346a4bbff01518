/*
 * Wraps OpenSSL's block encoder and decoder; decode checks the text itself first, because
 * EVP_DecodeBlock tolerates surrounding whitespace and counts padding as data.
 */
#include "framework/loading/StrictBase64.h"

#include <openssl/evp.h>

std::string StrictBase64::encode(const std::vector<std::uint8_t>& bytes) {
  // Four characters for each started group of three bytes: 4 bytes give 4 * (6 / 3) = 8.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
  return out;
}

std::optional<std::vector<std::uint8_t>> StrictBase64::decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t pad = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    if (c == '=') {
      if (i + 2 < text.size()) return std::nullopt;  // padding only in the last two places
      ++pad;
    } else if (!alpha || pad > 0) {
      return std::nullopt;
    }
  }
  if (text.empty()) return std::vector<std::uint8_t>{};
  std::vector<std::uint8_t> out(text.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // The decoder yields whole groups of three with padding as zero bytes: "TQ==" gives n = 3, and
  // pad = 2 leaves one byte.
  out.resize(static_cast<std::size_t>(n) - pad);
  return out;
}
