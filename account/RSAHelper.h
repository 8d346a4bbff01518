#pragma once
// RSA encryption with PKCS#1 v1.5 padding under a public key in the XML key form
// (<RSAKeyValue><Modulus>Base64</Modulus><Exponent>Base64</Exponent></RSAKeyValue>).
#include <optional>
#include <string>
#include <string_view>

class RSAHelper {
 public:
  // The Base64 cipher text of `bytes`; null when the key does not read or the bytes are too long
  // for it. The parsed key is kept for the next call with the same key text.
  static std::optional<std::string> EncryptWithXmlKey(std::string_view xmlKey, std::string_view bytes);
};
