#include "tools/backend/BackendCerts.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace backend {
namespace {

struct X509Free {
  void operator()(X509* x) const { X509_free(x); }
};
struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Cert = std::unique_ptr<X509, X509Free>;
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

bool addExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) return false;
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
  return true;
}

Cert newCertificate(EVP_PKEY* key, const char* commonName, long serial, long days) {
  Cert cert(X509_new());
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), days * 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  return cert;
}

bool writeCert(const std::filesystem::path& p, X509* cert) {
  FILE* f = std::fopen(p.c_str(), "w");
  if (!f) return false;
  const bool ok = PEM_write_X509(f, cert) == 1;
  std::fclose(f);
  return ok;
}
bool writeKey(const std::filesystem::path& p, EVP_PKEY* key) {
  FILE* f = std::fopen(p.c_str(), "w");
  if (!f) return false;
  const bool ok = PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  std::fclose(f);
  std::filesystem::permissions(p, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  return ok;
}
Cert readCert(const std::filesystem::path& p) {
  FILE* f = std::fopen(p.c_str(), "r");
  if (!f) return nullptr;
  Cert c(PEM_read_X509(f, nullptr, nullptr, nullptr));
  std::fclose(f);
  return c;
}
Key readKey(const std::filesystem::path& p) {
  FILE* f = std::fopen(p.c_str(), "r");
  if (!f) return nullptr;
  Key k(PEM_read_PrivateKey(f, nullptr, nullptr, nullptr));
  std::fclose(f);
  return k;
}

}  // namespace

bool BackendCerts::Ensure(const std::filesystem::path& dataDir, BackendCerts& out, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  out.caFile = dataDir / "ca.pem";
  out.certFile = dataDir / "server.pem";
  out.keyFile = dataDir / "server.key";
  const auto caKeyFile = dataDir / "ca.key";

  Cert ca = readCert(out.caFile);
  Key caKey = readKey(caKeyFile);
  bool newCa = false;
  if (!ca || !caKey) {
    caKey.reset(EVP_EC_gen("P-256"));
    ca = newCertificate(caKey.get(), "Plume Gala local back-end CA", 1, 3650);
    X509_set_issuer_name(ca.get(), X509_get_subject_name(ca.get()));
    addExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    X509_sign(ca.get(), caKey.get(), EVP_sha256());
    if (!writeKey(caKeyFile, caKey.get()) || !writeCert(out.caFile, ca.get())) {
      error = "cannot write the CA in " + dataDir.string();
      return false;
    }
    newCa = true;
  }
  if (!newCa && readCert(out.certFile) && readKey(out.keyFile)) return true;

  Key key(EVP_EC_gen("P-256"));
  Cert cert = newCertificate(key.get(), "127.0.0.1", static_cast<long>(std::time(nullptr)), 365);
  X509_set_issuer_name(cert.get(), X509_get_subject_name(ca.get()));
  addExtension(cert.get(), ca.get(), NID_basic_constraints, "CA:FALSE");
  addExtension(cert.get(), ca.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  addExtension(cert.get(), ca.get(), NID_ext_key_usage, "serverAuth");
  addExtension(cert.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
  X509_sign(cert.get(), caKey.get(), EVP_sha256());
  if (!writeKey(out.keyFile, key.get()) || !writeCert(out.certFile, cert.get())) {
    error = "cannot write the server certificate in " + dataDir.string();
    return false;
  }
  return true;
}

}  // namespace backend
