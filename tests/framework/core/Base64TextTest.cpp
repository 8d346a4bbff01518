/*
 * Checks Base64 encoding and decoding against known pairs, then how decoding treats incomplete or
 * invalid text.
 */
#include <gtest/gtest.h>

#include "framework/core/Base64Text.h"

namespace {

TEST(Base64Text, EncodesAndDecodesTheStandardVectors) {
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Text::encode(c.bytes), c.text);
    EXPECT_EQ(Base64Text::decode(c.text), c.bytes) << c.text;
  }
}

TEST(Base64Text, ReadsTextsWithCutPaddingOrTrailingJunk) {
  // Two characters carry 12 bits: one whole byte and four spare bits, which are dropped.
  EXPECT_EQ(Base64Text::decode("Zg"), "f");
  EXPECT_EQ(Base64Text::decode("Zm8"), "fo");
  // Decoding ends at the "!", so the valid letters after it add nothing.
  EXPECT_EQ(Base64Text::decode("Zm9v!not base64"), "foo");
  EXPECT_EQ(Base64Text::decode("Zm9vY"), "foo");  // a lone last character carries no byte
  EXPECT_EQ(Base64Text::decode("%%%"), "");
}

}  // namespace
