/*
 * Encrypts and decrypts byte arrays by packing them into 32-bit words, running the block rounds in
 * place and unpacking the words again. The Encrypt and Decrypt overloads that take two Bytes do
 * this work; the others convert text to bytes or add a Base64 step around them. Packing is low
 * byte first for data and key alike, whatever the host's byte order, and both directions depend on
 * that. Failures in decrypting come back as an empty optional.
 */
#include "framework/loading/MainTea.h"

#include "engine/core/Log.h"
#include "framework/loading/StrictBase64.h"

namespace {

// Bytes 01 02 03 04 become the word 0x04030201. The zeroed buffer supplies the bytes that a short
// key lacks.
void keyWords(const Bytes& key, std::uint32_t out[4]) {
  std::uint8_t k[16] = {};
  for (std::size_t i = 0; i < 16 && i < key.size(); ++i) k[i] = key[i];
  for (int i = 0; i < 4; ++i)
    out[i] = std::uint32_t(k[4 * i]) | std::uint32_t(k[4 * i + 1]) << 8 | std::uint32_t(k[4 * i + 2]) << 16 |
             std::uint32_t(k[4 * i + 3]) << 24;
}

// Five bytes give two words, the second holding one byte and three zeros; withLength adds a third
// word with the value 5.
std::vector<std::uint32_t> toWords(const Bytes& data, bool withLength) {
  const std::size_t n = (data.size() + 3) / 4;
  std::vector<std::uint32_t> v(n + (withLength ? 1 : 0), 0);
  for (std::size_t i = 0; i < data.size(); ++i) v[i / 4] |= std::uint32_t(data[i]) << (8 * (i % 4));
  if (withLength) v[n] = static_cast<std::uint32_t>(data.size());
  return v;
}

Bytes toBytes(const std::vector<std::uint32_t>& v) {
  Bytes out(v.size() * 4);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(v[i / 4] >> (8 * (i % 4)));
  return out;
}

// Mixes a word's neighbours, y after it and z before it, with the round sum and one key word. (p &
// 3) ^ e stays within 0..3, as both parts do. Encrypting and decrypting must pass identical
// arguments for the same word and round, or the subtraction does not cancel the addition.
std::uint32_t mx(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::uint32_t p, std::uint32_t e,
                 const std::uint32_t k[4]) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

}  // namespace

void MainTea::EncryptWords(std::vector<std::uint32_t>& v, const std::uint32_t k[4]) {
  const std::size_t n = v.size();
  // Also keeps the division by n and the access to v[n - 1] valid for an empty vector.
  if (n < 2) return;
  // Short blocks get more rounds: 2 words give 32, 13 give 10, and 53 or more give 6.
  std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
  std::uint32_t sum = 0, z = v[n - 1], y;
  while (rounds-- > 0) {
    sum += delta;
    const std::uint32_t e = (sum >> 2) & 3;
    std::size_t p;
    for (p = 0; p < n - 1; ++p) {
      y = v[p + 1];
      // z takes the new value, so each word's change feeds into the next one.
      z = v[p] += mx(sum, y, z, static_cast<std::uint32_t>(p), e, k);
    }
    // The last word's following neighbour is v[0], already changed in this round. p is n - 1 here
    // and still selects the key word, which is why it is declared outside the loop.
    y = v[0];
    z = v[n - 1] += mx(sum, y, z, static_cast<std::uint32_t>(p), e, k);
  }
}

void MainTea::DecryptWords(std::vector<std::uint32_t>& v, const std::uint32_t k[4]) {
  const std::size_t n = v.size();
  if (n < 2) return;
  std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
  // Starts from the sum that encryption ended with, modulo 2^32, and steps back by delta each
  // round.
  std::uint32_t sum = rounds * delta, y = v[0], z;
  while (rounds-- > 0) {
    const std::uint32_t e = (sum >> 2) & 3;
    std::size_t p;
    // Runs from the last word to the first, the reverse of encryption. At each p, y is then the
    // restored following word and z the still encrypted preceding one, the same values that
    // encryption mixed in.
    for (p = n - 1; p > 0; --p) {
      z = v[p - 1];
      y = v[p] -= mx(sum, y, z, static_cast<std::uint32_t>(p), e, k);
    }
    z = v[n - 1];
    y = v[0] -= mx(sum, y, z, static_cast<std::uint32_t>(p), e, k);
    sum -= delta;
  }
}

Bytes MainTea::Encrypt(const Bytes& data, const Bytes& key) {
  if (data.empty()) return data;
  std::uint32_t k[4];
  keyWords(key, k);
  // The length word guarantees at least two words, so even one byte is encrypted and becomes 8
  // bytes.
  auto v = toWords(data, true);
  EncryptWords(v, k);
  return toBytes(v);
}
Bytes MainTea::Encrypt(std::string_view data, const Bytes& key) { return Encrypt(utf8(data), key); }
Bytes MainTea::Encrypt(const Bytes& data, std::string_view key) { return Encrypt(data, utf8(key)); }
Bytes MainTea::Encrypt(std::string_view data, std::string_view key) { return Encrypt(utf8(data), utf8(key)); }

std::string MainTea::EncryptToBase64String(const Bytes& data, const Bytes& key) {
  return StrictBase64::encode(Encrypt(data, key));
}
std::string MainTea::EncryptToBase64String(std::string_view data, const Bytes& key) {
  return EncryptToBase64String(utf8(data), key);
}
std::string MainTea::EncryptToBase64String(const Bytes& data, std::string_view key) {
  return EncryptToBase64String(data, utf8(key));
}
std::string MainTea::EncryptToBase64String(std::string_view data, std::string_view key) {
  return EncryptToBase64String(utf8(data), utf8(key));
}

std::optional<Bytes> MainTea::Decrypt(const Bytes& data, const Bytes& key) {
  if (data.empty()) return data;
  std::uint32_t k[4];
  keyWords(key, k);
  auto v = toWords(data, false);
  DecryptWords(v, k);
  const std::size_t n = v.size();
  const long long m = v[n - 1];
  const long long words = static_cast<long long>(n);
  // Of n words, n - 1 carry data, and the last of those holds 1 to 4 bytes; for n = 3 the length
  // must be 5 to 8. Signed arithmetic keeps the lower bound from wrapping when n is 1.
  if (m < 4 * words - 7 || m > 4 * words - 4) return std::nullopt;
  Bytes out = toBytes(v);
  // Cuts off the zero fill and the length word: with n = 3 and m = 5, 12 bytes shrink to 5.
  out.resize(static_cast<std::size_t>(m));
  return out;
}
std::optional<Bytes> MainTea::Decrypt(const Bytes& data, std::string_view key) { return Decrypt(data, utf8(key)); }

std::optional<Bytes> MainTea::DecryptBase64String(std::string_view data, const Bytes& key) {
  const auto raw = StrictBase64::decode(data);
  if (!raw) {
    eng::Log::error("MainTea.DecryptBase64String: the text is not Base64");
    return std::nullopt;
  }
  return Decrypt(*raw, key);
}
std::optional<Bytes> MainTea::DecryptBase64String(std::string_view data, std::string_view key) {
  return DecryptBase64String(data, utf8(key));
}

std::optional<std::string> MainTea::DecryptToString(const Bytes& data, const Bytes& key) {
  const auto plain = Decrypt(data, key);
  // Decrypt itself logs nothing, so the error line is written here.
  if (!plain) {
    eng::Log::error("MainTea.DecryptToString: the data does not decrypt under this key");
    return std::nullopt;
  }
  return std::string(plain->begin(), plain->end());
}
std::optional<std::string> MainTea::DecryptToString(const Bytes& data, std::string_view key) {
  return DecryptToString(data, utf8(key));
}

std::optional<std::string> MainTea::DecryptBase64StringToString(std::string_view data, const Bytes& key) {
  const auto raw = StrictBase64::decode(data);
  if (!raw) {
    eng::Log::error("MainTea.DecryptBase64StringToString: the text is not Base64");
    return std::nullopt;
  }
  return DecryptToString(*raw, key);
}
std::optional<std::string> MainTea::DecryptBase64StringToString(std::string_view data, std::string_view key) {
  return DecryptBase64StringToString(data, utf8(key));
}
