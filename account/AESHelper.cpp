/*
 * Turns text into Base64 cipher text and back, and makes random alphanumeric strings. Both
 * directions share the routine crypt, told apart by a flag: encrypting runs it and then encodes,
 * decrypting decodes first and then runs it. A failure at either step comes back as an empty
 * optional. The overloads without a key take it from the current account keys at each call.
 */
#include "account/AESHelper.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "account/AccountKeys.h"
#include "account/CipherBase64.h"

namespace Encrypt {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

std::optional<std::string> crypt(bool encrypt, std::string_view in, std::string_view key, std::string_view iv) {
  // OpenSSL gets bare pointers and reads 16 bytes from each for this cipher, so a shorter key or
  // vector would be read past its end. Empty keys from a failed settings load also stop here.
  if (key.size() != 16 || iv.size() != 16) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
  // Padding can add up to one block: 5 bytes encrypt to 16, and 16 bytes to 32.
  std::string out(in.size() + 16, '\0');
  int n1 = 0, n2 = 0;
  if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n1,
                       reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1)
    return std::nullopt;
  // Writes behind the n1 bytes already there and, when decrypting, checks and strips the padding.
  // Decrypting the one block of a 5-byte text gives n1 = 0 and n2 = 5, so only the sum is the true
  // length.
  if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n1, &n2) != 1) return std::nullopt;
  out.resize(static_cast<std::size_t>(n1 + n2));
  return out;
}

}  // namespace

std::optional<std::string> AESHelper::Encrypt(std::string_view str, std::string_view iv) {
  return Encrypt(str, AccountKeys::Current().KAVEL_AES_KEY, iv);
}

std::optional<std::string> AESHelper::Encrypt(std::string_view str, std::string_view key, std::string_view iv) {
  auto bytes = crypt(true, str, key, iv);
  if (!bytes) return std::nullopt;
  return CipherBase64::Encode(*bytes);
}

std::optional<std::string> AESHelper::Decrypt(std::string_view str, std::string_view iv) {
  return Decrypt(str, AccountKeys::Current().KAVEL_AES_KEY, iv);
}

std::optional<std::string> AESHelper::Decrypt(std::string_view str, std::string_view key, std::string_view iv) {
  auto bytes = CipherBase64::Decode(str);
  if (!bytes) return std::nullopt;
  return crypt(false, *bytes, key, iv);
}

std::string AESHelper::GenerateIV(int keyLength) {
  std::string out;
  if (keyLength <= 0) return out;
  out.reserve(static_cast<std::size_t>(keyLength));
  // 62 * 4 = 248: bytes from 248 up are dropped, so every character is equally likely.
  constexpr unsigned kLimit = 248;
  unsigned char buf[64];
  // Loops because dropped bytes can leave one buffer short, and a long request needs several.
  while (out.size() < static_cast<std::size_t>(keyLength)) {
    if (RAND_bytes(buf, sizeof buf) != 1) continue;  // the system source refilling; try again
    for (unsigned char b : buf) {
      if (b >= kLimit) continue;
      // Byte 65 gives 65 % 62 = 3, the letter D; the highest byte kept, 247, gives 61, the digit
      // 9.
      out.push_back(kAlphabet[b % kAlphabet.size()]);
      if (out.size() == static_cast<std::size_t>(keyLength)) break;
    }
  }
  return out;
}

}  // namespace Encrypt
