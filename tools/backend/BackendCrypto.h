#pragma once
// The back-end's side of the encrypted form: unwrap the request vector with the RSA private key,
// check the signature, decrypt the body; encrypt reply data under the fixed vector.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "account/AccountKeys.h"

namespace backend {

class BackendCrypto {
 public:
  // `privateKeyPem`: the PEM text of the RSA private key whose public half the client holds.
  BackendCrypto(AccountKeys keys, std::string privateKeyPem);

  // The Base64 PKCS#1 v1.5 cipher text decrypted with the private key; null when it does not.
  std::optional<std::string> Unwrap(std::string_view wrappedBase64) const;
  // True when `sign` is the upper-case MD5 of salt + body + salt + stamp + salt.
  bool SignatureMatches(std::string_view body, std::string_view stamp, std::string_view sign) const;
  // The plain request text of an encrypted form request; null (with `why`) when any step fails.
  std::optional<std::string> OpenRequest(std::string_view body, std::string_view wrappedIv, std::string_view stamp,
                                         std::string_view sign, std::string& why) const;
  // Reply data encrypted with the shared key and the fixed vector (or another, for tests).
  std::string SealReply(std::string_view plain) const;
  std::string SealReply(std::string_view plain, std::string_view iv) const;

  const AccountKeys& keys() const { return keys_; }

 private:
  AccountKeys keys_;
  std::string privateKeyPem_;
};

}  // namespace backend
