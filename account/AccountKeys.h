#pragma once
// The shared keys of the back-end protocol, read once from a build settings file of config/:
// the AES key, the fixed vector of reply data, the signing salt and the RSA public key in its
// XML form. They are never constants in code and never written to a log.
#include <filesystem>
#include <string>

struct AccountKeys {
  std::string KAVEL_AES_KEY;         // 16 characters
  std::string KAVEL_AES_INITVECTOR;  // 16 characters
  std::string SIGN_KEY;              // 15 characters
  std::string PUBLIC_KEY_RSA_XML;    // <RSAKeyValue><Modulus>..</Modulus><Exponent>..</Exponent></RSAKeyValue>

  // The loaded keys. A missing or malformed file logs one error (naming the setting, never its
  // value) and gives empty keys, with which every cipher step fails cleanly.
  static const AccountKeys& Current();
  // Where the keys are read from (default "config/account_keys.json"); clears what was loaded.
  static void SetFile(std::filesystem::path file);
  // Reads a file; false with `error` (no key value in it) when it cannot be used.
  static bool Load(const std::filesystem::path& file, AccountKeys& out, std::string& error);
};
