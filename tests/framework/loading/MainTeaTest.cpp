/*
 * Checks the XXTEA cipher on three levels: the bare word cipher against known vectors, the byte
 * form with its length word and key padding, and the Base64 form. Most checks go there and back
 * again with the same key; the rest feed in wrong keys, bad lengths or broken text and expect an
 * empty result instead of an exception. XXTEA at the end must be interchangeable with MainTea.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/loading/MainTea.h"
#include "framework/loading/XXTEA.h"

namespace {

// Writes the low byte of each word first, so 0x08040201 becomes "01020408". The buffer holds two
// digits and the terminator.
std::string hexOf(const std::vector<std::uint32_t>& words) {
  std::string out;
  char buf[3];
  for (auto w : words)
    for (int i = 0; i < 4; ++i) {
      std::snprintf(buf, sizeof buf, "%02x", (w >> (8 * i)) & 0xffu);
      out += buf;
    }
  return out;
}

// Published XXTEA vectors (key and block as bytes, words little-endian).
struct Vector {
  std::uint32_t key[4];
  std::vector<std::uint32_t> plain;
  const char* cipher;
};
const Vector kVectors[] = {
    {{0, 0, 0, 0}, {0, 0}, "ab043705808c5d57"},
    {{0x08040201, 0x80402010, 0xf8fcfeff, 0x80c0e0f0}, {0, 0}, "d1e78be2c746728a"},
    {{0xb979379e, 0xe973979b, 0x9e3779b9, 0x5651696b}, {0xffffffff, 0xffffffff}, "67ed0ea8e8973fc5"},
};

TEST(MainTea, BlockCipherMatchesPublishedVectorsAndInverts) {
  for (const auto& v : kVectors) {
    // A copy, because the cipher works in place and the plain words are needed again for the
    // comparison.
    auto words = v.plain;
    MainTea::EncryptWords(words, v.key);
    EXPECT_EQ(hexOf(words), v.cipher);
    MainTea::DecryptWords(words, v.key);
    EXPECT_EQ(words, v.plain);
  }
  // XXTEA mixes each word with its neighbours and needs at least two, so a single word comes back
  // unchanged.
  std::vector<std::uint32_t> one{42};
  MainTea::EncryptWords(one, kVectors[1].key);
  EXPECT_EQ(one, std::vector<std::uint32_t>{42});
}

TEST(MainTea, LengthWordFramingAndRoundTrip) {
  const Bytes five{1, 2, 3, 4, 5};
  const Bytes cipher = MainTea::Encrypt(five, std::string_view("secret"));
  // Five bytes are padded to eight and the length word adds four, which makes 12; the length lets
  // Decrypt drop the padding again.
  EXPECT_EQ(cipher.size(), 12u);
  EXPECT_EQ(MainTea::Decrypt(cipher, std::string_view("secret")), five);
  // A wrong key may give no result or other bytes, so the comparison is made on the optional and
  // accepts both.
  EXPECT_NE(MainTea::Decrypt(cipher, std::string_view("other")), std::optional<Bytes>(five));
  // Empty input gets no length word and stays empty both ways; Decrypt reports it as empty bytes,
  // not as a failure.
  EXPECT_TRUE(MainTea::Encrypt(Bytes{}, std::string_view("k")).empty());
  EXPECT_EQ(MainTea::Decrypt(Bytes{}, std::string_view("k")), Bytes{});
  EXPECT_EQ(MainTea::DecryptToString(MainTea::Encrypt(std::string_view("héllo"), std::string_view("k")),
                                     std::string_view("k")),
            "héllo");
}

TEST(MainTea, KeysAreCutOrPaddedToSixteenBytes) {
  const Bytes data = MainTea::utf8("payload");
  // The characters after the sixteenth have no effect.
  EXPECT_EQ(MainTea::Encrypt(data, std::string_view("0123456789abcdefXYZW")),
            MainTea::Encrypt(data, std::string_view("0123456789abcdef")));
  EXPECT_EQ(MainTea::Encrypt(data, Bytes{'a', 'b', 'c'}),
            MainTea::Encrypt(data, Bytes{'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(MainTea, LengthWordOutOfRangeGivesNoResult) {
  // Eight bytes that decrypt to a length word far beyond the data.
  std::vector<std::uint32_t> words{7, 1000};
  std::uint32_t key[4] = {1, 2, 3, 4};
  // The last word is the length: 1000 cannot fit, as only the four bytes of the first word come
  // before it.
  MainTea::EncryptWords(words, key);
  Bytes raw;
  for (auto w : words)
    for (int i = 0; i < 4; ++i) raw.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
  // The same key as the four words above, as bytes with the low byte first.
  const Bytes keyBytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0};
  EXPECT_FALSE(MainTea::Decrypt(raw, keyBytes).has_value());
  eng::LogCapture log;
  EXPECT_FALSE(MainTea::DecryptToString(raw, keyBytes).has_value());
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
}

TEST(MainTea, Base64FormsAndTextsThatAreNotBase64) {
  const std::string b64 = MainTea::EncryptToBase64String(std::string_view("coins"), std::string_view("key"));
  EXPECT_EQ(MainTea::DecryptBase64StringToString(b64, std::string_view("key")), "coins");
  EXPECT_EQ(MainTea::DecryptBase64String(b64, std::string_view("key")), MainTea::utf8("coins"));
  // Keeps the expected errors off the console while the capture still counts them. The switch is
  // global, so it is turned on again at the end.
  eng::Log::setConsole(false);
  eng::LogCapture log;
  EXPECT_FALSE(MainTea::DecryptBase64String("not base64!", std::string_view("key")).has_value());
  // These letters all belong to the Base64 alphabet, but three of them do not make a full group of
  // four.
  EXPECT_FALSE(MainTea::DecryptBase64StringToString("abc", std::string_view("key")).has_value());
  EXPECT_EQ(log.count(eng::LogLevel::Error), 2);
  eng::Log::setConsole(true);
}

TEST(XXTEA, BehavesExactlyAsMainTea) {
  const Bytes data = MainTea::utf8("same");
  EXPECT_EQ(XXTEA::Encrypt(data, std::string_view("k")), MainTea::Encrypt(data, std::string_view("k")));
  // Encrypts with one class and decrypts with the other, so the two must agree on framing and key
  // handling.
  EXPECT_EQ(XXTEA::DecryptBase64StringToString(MainTea::EncryptToBase64String(data, std::string_view("k")),
                                               std::string_view("k")),
            "same");
}

}  // namespace
