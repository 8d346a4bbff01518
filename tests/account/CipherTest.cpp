#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "account/AESHelper.h"
#include "account/AccountKeys.h"
#include "account/CipherBase64.h"
#include "account/MD5Helper.h"
#include "account/RSAHelper.h"
#include "tests/support/EngineFixture.h"
#include "tools/backend/BackendCrypto.h"

using Encrypt::AESHelper;
using Net::Encrypt::MD5Helper;

namespace {

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(MD5Helper, Rfc1321VectorsInUpperCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"a", "0CC175B9C0F1B6A831C399E269772661"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57EDF4A22BE3C955AC49DA2E2107B67A"},
  };
  for (const auto& [input, digest] : cases) EXPECT_EQ(MD5Helper::CreateMD5(input), digest) << input;
}

TEST(MD5Helper, EachNonAsciiCharacterCountsAsOneQuestionMark) {
  // "é" (two bytes) and "€" (three bytes) are one character each.
  EXPECT_EQ(MD5Helper::CreateMD5("caf\xC3\xA9 \xE2\x82\xAC"), MD5Helper::CreateMD5("caf? ?"));
}

TEST(AESHelper, RoundTripsTextsAroundTheBlockSize) {
  const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
  const std::string texts[] = {"", std::string(15, 'x'), std::string(16, 'y'), std::string(17, 'z'),
                               "Gr\xC3\xBC\xC3\x9F" "e \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x92\x8E"};
  for (const auto& text : texts) {
    const auto cipher = AESHelper::Encrypt(text, key, iv);
    ASSERT_TRUE(cipher) << text.size();
    // PKCS#7 always pads: 0 and 15 bytes take one block, 16 and 17 two.
    const auto raw = CipherBase64::Decode(*cipher);
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->size(), (text.size() / 16 + 1) * 16);
    EXPECT_EQ(AESHelper::Decrypt(*cipher, key, iv), text);
  }
}

TEST(AESHelper, KnownCipherTextOfTheStandardMode) {
  // AES-128-CBC with PKCS#7 as any other implementation writes it (openssl enc -aes-128-cbc).
  EXPECT_EQ(AESHelper::Encrypt("hello", "0123456789abcdef", "fedcba9876543210"), "e+3OsGVfOJQQaXifNkYgkQ==");
}

TEST(AESHelper, FailsCleanlyOnWrongVectorBadBase64AndBadLengths) {
  const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
  const auto cipher = AESHelper::Encrypt("{\"clientData\":{\"wallet\":{\"gem\":500}}}", key, iv);
  ASSERT_TRUE(cipher);
  const auto wrongVector = AESHelper::Decrypt(*cipher, key, "0000000000000000");
  // A wrong vector garbles the first block only, so the text never comes back whole.
  EXPECT_NE(wrongVector, AESHelper::Decrypt(*cipher, key, iv));
  EXPECT_FALSE(AESHelper::Decrypt(*cipher, "another key 1234", iv));  // bad padding
  EXPECT_FALSE(AESHelper::Decrypt("not base64!", key, iv));
  EXPECT_FALSE(AESHelper::Decrypt("", key, iv));
  EXPECT_FALSE(AESHelper::Decrypt("QUJD", key, iv));  // not a whole block
  EXPECT_FALSE(AESHelper::Encrypt("x", "short", iv));
  EXPECT_FALSE(AESHelper::Encrypt("x", key, "short"));
}

TEST(AESHelper, GenerateIVDrawsEveryAlphabetCharacterEvenly) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  EXPECT_EQ(AESHelper::GenerateIV(0), "");
  std::map<char, int> counts;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const std::string iv = AESHelper::GenerateIV(16);
    ASSERT_EQ(iv.size(), 16u);
    for (char c : iv) {
      ASSERT_NE(alphabet.find(c), std::string::npos) << c;
      ++counts[c];
    }
  }
  // 320000 draws over 62 characters: about 5161 each, with a spread of about 71. The bounds sit
  // six spreads out, so a fair generator never trips them, while a modulo bias over 256 byte
  // values would give the first eight characters about 6250.
  ASSERT_EQ(counts.size(), alphabet.size());
  for (const auto& [c, n] : counts) {
    EXPECT_GT(n, 4730) << c;
    EXPECT_LT(n, 5590) << c;
  }
}

TEST(RSAHelper, WrappedVectorUnwrapsWithTheBackEndsPrivateKey) {
  AccountKeys keys;
  std::string error;
  ASSERT_TRUE(AccountKeys::Load(pgtest::sourceDir() / "config/account_keys.json", keys, error)) << error;
  const std::string pem = readFile(pgtest::sourceDir() / "tools/backend/keys/rsa_private.pem");
  ASSERT_FALSE(pem.empty());
  const backend::BackendCrypto backEnd(keys, pem);

  const std::string iv = AESHelper::GenerateIV(16);
  const auto wrapped = RSAHelper::EncryptWithXmlKey(keys.PUBLIC_KEY_RSA_XML, iv);
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(CipherBase64::Decode(*wrapped)->size(), 64u);  // one 512-bit block
  EXPECT_EQ(backEnd.Unwrap(*wrapped), iv);
  // Random padding: the same vector wraps differently each time.
  EXPECT_NE(RSAHelper::EncryptWithXmlKey(keys.PUBLIC_KEY_RSA_XML, iv), wrapped);
}

TEST(RSAHelper, RefusesAMalformedKeyOrTooLongInput) {
  AccountKeys keys;
  std::string error;
  ASSERT_TRUE(AccountKeys::Load(pgtest::sourceDir() / "config/account_keys.json", keys, error)) << error;
  EXPECT_FALSE(RSAHelper::EncryptWithXmlKey("<RSAKeyValue><Modulus>@@</Modulus></RSAKeyValue>", "x"));
  EXPECT_FALSE(RSAHelper::EncryptWithXmlKey("", "x"));
  // PKCS#1 v1.5 leaves 64 - 11 bytes of a 512-bit block.
  EXPECT_TRUE(RSAHelper::EncryptWithXmlKey(keys.PUBLIC_KEY_RSA_XML, std::string(53, 'a')));
  EXPECT_FALSE(RSAHelper::EncryptWithXmlKey(keys.PUBLIC_KEY_RSA_XML, std::string(54, 'a')));
}

TEST(AccountKeys, RefusesKeysOfTheWrongLengthWithoutNamingTheirValues) {
  pgtest::TempDir dir;
  const auto file = dir.path() / "keys.json";
  std::ofstream(file) << R"({"KAVEL_AES_KEY": "tooShortSecret", "KAVEL_AES_INITVECTOR": "bt7VtuxsnNvR03Cx",
                            "SIGN_KEY": "PyNPN4SChw9Ei3G", "PUBLIC_KEY_RSA_XML": "<RSAKeyValue/>"})";
  AccountKeys keys;
  std::string error;
  EXPECT_FALSE(AccountKeys::Load(file, keys, error));
  EXPECT_NE(error.find("KAVEL_AES_KEY"), std::string::npos);
  EXPECT_EQ(error.find("tooShortSecret"), std::string::npos);
}

}  // namespace
