#pragma once
// The XXTEA cipher over bytes, texts (their UTF-8 bytes) and Base64. A key is cut or zero-padded
// to 16 bytes; encrypting appends the plain length as one more word, so n bytes become
// 4 × (⌈n/4⌉ + 1); decrypting gives no result when that length word is out of range.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

class MainTea {
 public:
  static constexpr std::uint32_t delta = 0x9E3779B9u;

  static Bytes Encrypt(const Bytes& data, const Bytes& key);
  static Bytes Encrypt(std::string_view data, const Bytes& key);
  static Bytes Encrypt(const Bytes& data, std::string_view key);
  static Bytes Encrypt(std::string_view data, std::string_view key);
  static std::string EncryptToBase64String(const Bytes& data, const Bytes& key);
  static std::string EncryptToBase64String(std::string_view data, const Bytes& key);
  static std::string EncryptToBase64String(const Bytes& data, std::string_view key);
  static std::string EncryptToBase64String(std::string_view data, std::string_view key);
  static std::optional<Bytes> Decrypt(const Bytes& data, const Bytes& key);
  static std::optional<Bytes> Decrypt(const Bytes& data, std::string_view key);
  // No result (and an error line) for a text that is not Base64 or that does not decrypt.
  static std::optional<Bytes> DecryptBase64String(std::string_view data, const Bytes& key);
  static std::optional<Bytes> DecryptBase64String(std::string_view data, std::string_view key);
  static std::optional<std::string> DecryptToString(const Bytes& data, const Bytes& key);
  static std::optional<std::string> DecryptToString(const Bytes& data, std::string_view key);
  static std::optional<std::string> DecryptBase64StringToString(std::string_view data, const Bytes& key);
  static std::optional<std::string> DecryptBase64StringToString(std::string_view data, std::string_view key);

  // The block algorithm on 32-bit words with a 4-word key; fewer than two words stay unchanged.
  static void EncryptWords(std::vector<std::uint32_t>& v, const std::uint32_t key[4]);
  static void DecryptWords(std::vector<std::uint32_t>& v, const std::uint32_t key[4]);

  static Bytes utf8(std::string_view text) { return Bytes(text.begin(), text.end()); }
};
