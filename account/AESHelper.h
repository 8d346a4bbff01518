#pragma once
// AES-128 in CBC mode with PKCS#7 padding, cipher text as Base64; and the random vector maker.
// The key and vector are texts used as their UTF-8 bytes (16 each).
#include <optional>
#include <string>
#include <string_view>

namespace Encrypt {

class AESHelper {
 public:
  // With the shared key of the build settings.
  static std::optional<std::string> Encrypt(std::string_view str, std::string_view iv);
  // Null when the key or vector is not 16 bytes long.
  static std::optional<std::string> Encrypt(std::string_view str, std::string_view key, std::string_view iv);
  static std::optional<std::string> Decrypt(std::string_view str, std::string_view iv);
  // Null for bad Base64, a wrong key or vector length, or bad padding (a wrong key or vector
  // shows as bad padding, or rarely as other bytes).
  static std::optional<std::string> Decrypt(std::string_view str, std::string_view key, std::string_view iv);
  // keyLength characters, each drawn independently and uniformly from A-Z, a-z and 0-9 with the
  // system's cryptographic random source.
  static std::string GenerateIV(int keyLength);
};

}  // namespace Encrypt
