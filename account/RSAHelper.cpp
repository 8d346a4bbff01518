#include "account/RSAHelper.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <memory>

#include "account/CipherBase64.h"

namespace {

struct PkeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;

std::optional<std::string> element(std::string_view xml, std::string_view name) {
  const std::string open = "<" + std::string(name) + ">";
  const std::string close = "</" + std::string(name) + ">";
  const auto a = xml.find(open);
  if (a == std::string_view::npos) return std::nullopt;
  const auto b = xml.find(close, a + open.size());
  if (b == std::string_view::npos) return std::nullopt;
  std::string_view text = xml.substr(a + open.size(), b - a - open.size());
  while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\r' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' || text.back() == '\t'))
    text.remove_suffix(1);
  return CipherBase64::Decode(text);
}

Pkey readXmlKey(std::string_view xml) {
  const auto modulus = element(xml, "Modulus");
  const auto exponent = element(xml, "Exponent");
  if (!modulus || !exponent) return nullptr;
  BIGNUM* n = BN_bin2bn(reinterpret_cast<const unsigned char*>(modulus->data()), static_cast<int>(modulus->size()), nullptr);
  BIGNUM* e = BN_bin2bn(reinterpret_cast<const unsigned char*>(exponent->data()), static_cast<int>(exponent->size()), nullptr);
  OSSL_PARAM_BLD* bld = OSSL_PARAM_BLD_new();
  OSSL_PARAM* params = nullptr;
  EVP_PKEY* key = nullptr;
  if (n && e && bld && OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_N, n) &&
      OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_E, e) && (params = OSSL_PARAM_BLD_to_param(bld))) {
    if (EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr)) {
      if (EVP_PKEY_fromdata_init(ctx) != 1 || EVP_PKEY_fromdata(ctx, &key, EVP_PKEY_PUBLIC_KEY, params) != 1) key = nullptr;
      EVP_PKEY_CTX_free(ctx);
    }
  }
  OSSL_PARAM_free(params);
  OSSL_PARAM_BLD_free(bld);
  BN_free(n);
  BN_free(e);
  return Pkey(key);
}

}  // namespace

std::optional<std::string> RSAHelper::EncryptWithXmlKey(std::string_view xmlKey, std::string_view bytes) {
  // One parsed key is kept: every request of a run uses the same key. It is never freed, as
  // OpenSSL may be cleaned up before static destructors run.
  static std::string* cachedText = new std::string;
  static EVP_PKEY* cachedKey = nullptr;
  if (!cachedKey || *cachedText != xmlKey) {
    EVP_PKEY_free(cachedKey);
    cachedKey = readXmlKey(xmlKey).release();
    *cachedText = cachedKey ? std::string(xmlKey) : std::string();
  }
  if (!cachedKey) return std::nullopt;
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(cachedKey, nullptr);
  if (!ctx) return std::nullopt;
  std::optional<std::string> result;
  std::size_t outLen = 0;
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  if (EVP_PKEY_encrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
      EVP_PKEY_encrypt(ctx, nullptr, &outLen, in, bytes.size()) == 1) {
    std::string out(outLen, '\0');
    if (EVP_PKEY_encrypt(ctx, reinterpret_cast<unsigned char*>(out.data()), &outLen, in, bytes.size()) == 1) {
      out.resize(outLen);
      result = CipherBase64::Encode(out);
    }
  }
  EVP_PKEY_CTX_free(ctx);
  return result;
}
