#include "tools/backend/BackendCrypto.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "account/AESHelper.h"
#include "account/CipherBase64.h"
#include "account/MD5Helper.h"

namespace backend {

BackendCrypto::BackendCrypto(AccountKeys keys, std::string privateKeyPem)
    : keys_(std::move(keys)), privateKeyPem_(std::move(privateKeyPem)) {}

std::optional<std::string> BackendCrypto::Unwrap(std::string_view wrappedBase64) const {
  const auto cipher = CipherBase64::Decode(wrappedBase64);
  if (!cipher) return std::nullopt;
  BIO* bio = BIO_new_mem_buf(privateKeyPem_.data(), static_cast<int>(privateKeyPem_.size()));
  EVP_PKEY* key = bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
  BIO_free(bio);
  if (!key) return std::nullopt;
  std::optional<std::string> result;
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
  std::size_t outLen = 0;
  const auto* in = reinterpret_cast<const unsigned char*>(cipher->data());
  if (ctx && EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
      EVP_PKEY_decrypt(ctx, nullptr, &outLen, in, cipher->size()) == 1) {
    std::string out(outLen, '\0');
    if (EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(out.data()), &outLen, in, cipher->size()) == 1) {
      out.resize(outLen);
      result = std::move(out);
    }
  }
  EVP_PKEY_CTX_free(ctx);
  EVP_PKEY_free(key);
  return result;
}

bool BackendCrypto::SignatureMatches(std::string_view body, std::string_view stamp, std::string_view sign) const {
  const std::string& salt = keys_.SIGN_KEY;
  std::string text = salt;
  text.append(body).append(salt).append(stamp).append(salt);
  return Net::Encrypt::MD5Helper::CreateMD5(text) == sign;
}

std::optional<std::string> BackendCrypto::OpenRequest(std::string_view body, std::string_view wrappedIv,
                                                      std::string_view stamp, std::string_view sign,
                                                      std::string& why) const {
  if (!SignatureMatches(body, stamp, sign)) {
    why = "bad signature";
    return std::nullopt;
  }
  const auto iv = Unwrap(wrappedIv);
  if (!iv || iv->size() != 16) {
    why = "bad wrapped vector";
    return std::nullopt;
  }
  auto plain = Encrypt::AESHelper::Decrypt(body, keys_.KAVEL_AES_KEY, *iv);
  if (!plain) why = "body does not decrypt";
  return plain;
}

std::string BackendCrypto::SealReply(std::string_view plain) const { return SealReply(plain, keys_.KAVEL_AES_INITVECTOR); }

std::string BackendCrypto::SealReply(std::string_view plain, std::string_view iv) const {
  return Encrypt::AESHelper::Encrypt(plain, keys_.KAVEL_AES_KEY, iv).value_or(std::string());
}

}  // namespace backend
