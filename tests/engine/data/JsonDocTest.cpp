// The loaders' own JSON reader against the JSON library it stands in for: every text reads to the
// same values (kinds included), or fails with the library's own message.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/data/JsonDoc.h"
#include "engine/data/JsonText.h"
#include "engine/data/LoadContext.h"
#include "tests/support/EngineFixture.h"

namespace {

using nlohmann::json;

// Equal values of equal kinds all the way down (the library's == takes 1, 1u and 1.0 as equal).
::testing::AssertionResult sameTree(const json& a, const json& b, const std::string& where = "") {
  if (a.type() != b.type())
    return ::testing::AssertionFailure() << where << ": kind " << a.type_name() << " vs " << b.type_name();
  if (a.is_array()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << where << ": sizes differ";
    for (std::size_t i = 0; i < a.size(); ++i)
      if (auto r = sameTree(a[i], b[i], where + "[" + std::to_string(i) + "]"); !r) return r;
    return ::testing::AssertionSuccess();
  }
  if (a.is_object()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << where << ": member counts differ";
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
      if (ia.key() != ib.key()) return ::testing::AssertionFailure() << where << ": key " << ia.key() << " vs " << ib.key();
      if (auto r = sameTree(*ia, *ib, where + "." + ia.key()); !r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (a.is_number_float() && std::isnan(a.get<double>()) && std::isnan(b.get<double>())) return ::testing::AssertionSuccess();
  if (a != b) return ::testing::AssertionFailure() << where << ": " << a.dump() << " vs " << b.dump();
  return ::testing::AssertionSuccess();
}

TEST(JsonDoc, ReadsWhatTheLibraryReadsAndFailsWithItsMessage) {
  const std::string cases[] = {
      // Values, member order, the last of equal names.
      R"({"b": 1, "a": [true, false, null], "c": "x", "": {}})",
      R"({"z": 1, "a": 2, "z": 3, "m": [], "m": {"k": [1, {"z": 0, "y": 1}]}})",
      R"({"k": {"x": 1}, "k": [2]})",
      " \t\r\n[ 1 , [ ] , { } ]\n",
      // Numbers: unsigned, signed, too large for either (a float then), floats, a tiny one.
      "[0, -0, 1, -1, 18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
      "[1.5, -1.5e3, 1E+2, 2e-2, 0.1, 123456789012345678901234567890, 1e-400, 4.9e-324]",
      "[01]", "[1.]", "[.5]", "[-]", "[1e]", "[+1]", "[1e400]", "[-1e400]", "[0x10]", "[1.5.2]",
      // Strings: escapes, \u with surrogate pairs, raw UTF-8.
      R"(["a\"b\\c\/d\b\f\n\r\t", "\u00e9\u4e2d\ud83d\ude00", "\u0000", "\uFFFF"])",
      "[\"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf\"]",
      R"(["\ud800"])", R"(["\udc00"])", R"(["\ud800\u0041"])", R"(["\x"])", R"(["\u12"])", R"(["\u12g4"])",
      "[\"a\nb\"]", "[\"a\x01\"]", "[\"\xff\"]", "[\"\xc0\xaf\"]", "[\"\xe4\xb8\"]", "[\"\xed\xa0\x80\"]",
      "[\"\xf4\x90\x80\x80\"]", "[\"\xe0\x80\xaf\"]", "[\"\xf0\x80\x80\x80\"]", "[\"abc", "[\"\\",
      // Comments where space may be.
      "// c\n{ /* a */ \"a\": /**/ 1 // b\n, \"b\"/*x*/:2}", "{\"a\": 1} // end", "/* **/ [1]\r// x",
      "/* unterminated", "{\"a\": / 1}", "{\"a\":1}/", "[1 /* a */ /* b */ ]",
      // Broken structure.
      "", "   ", "{", "[", "[1,]", "{\"a\" 1}", "{\"a\":1,}", "{1: 2}", "[1] [2]", "{\"a\":1}}", "]", "truex",
      "nul", "[true false]", "{\"a\":1 \"b\":2}", "[1,,2]",
      // What the library takes and this reader leaves to it: a byte-order mark, a NUL ending the text.
      "\xEF\xBB\xBF{\"a\": 1}", std::string("{\"a\": 1}\0junk", 13), std::string("// c\0{\"a\": [2]}", 15),
      "\xEF\xBB{}",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    eng::LoadContext ctx("f.json");
    auto doc = eng::JsonDoc::parse(text, ctx);
    try {
      const json want = json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
      ASSERT_TRUE(doc) << ctx.error();
      EXPECT_TRUE(sameTree(doc->root().toJson(), want));
    } catch (const json::exception& e) {
      EXPECT_FALSE(doc);
      EXPECT_EQ(ctx.error(), "f.json: bad JSON: " + eng::jsonErrorText(e));
    }
  }
}

// Every JSON file the game ships (scenes, templates, animations, configuration) reads to the
// library's values: the hand-made cases above cannot foresee everything real data holds.
TEST(JsonDoc, EveryShippedJsonFileReadsAsTheLibraryReadsIt) {
  int files = 0;
  for (const char* folder : {"assets", "config"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pgtest::sourceDir() / folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      SCOPED_TRACE(entry.path().string());
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream buffer;
      buffer << in.rdbuf();
      const std::string text = buffer.str();
      eng::LoadContext ctx(entry.path().string());
      auto doc = eng::JsonDoc::parse(text, ctx);
      ASSERT_TRUE(doc) << ctx.error();
      EXPECT_TRUE(sameTree(doc->root().toJson(), json::parse(text, nullptr, true, /*ignore_comments=*/true)));
      ++files;
    }
  }
  EXPECT_GT(files, 50) << "the shipped files were not found";
}

TEST(JsonDoc, ViewsReadMembersInNameOrderAndMissingOnesAsNoValue) {
  eng::LoadContext ctx("f.json");
  auto doc = eng::JsonDoc::parse(R"({"rect": {"size": [576, 73]}, "name": "Row", "big": 18446744073709551615})", ctx);
  ASSERT_TRUE(doc);
  const eng::JsonView root = doc->root();
  std::string keys;
  for (eng::JsonView m : root.children()) keys += std::string(m.key()) + ",";
  EXPECT_EQ(keys, "big,name,rect,");
  EXPECT_EQ(root.find("name").string(), "Row");
  EXPECT_TRUE(root.find("big").is_number_unsigned());
  EXPECT_EQ(root.find("big").unsignedInteger(), 18446744073709551615ull);
  EXPECT_EQ(root.find("rect").find("size")[1].number(), 73);
  // Missing names, indexes past the end and reads of the wrong kind give no value, not a crash.
  EXPECT_FALSE(root.find("nothing"));
  EXPECT_FALSE(root.find("name").find("x"));
  EXPECT_FALSE(root.find("rect").find("size")[2]);
  EXPECT_TRUE(root.find("nothing").is_null());
  EXPECT_EQ(root.find("nothing").size(), 0u);
  EXPECT_EQ(root.find("name").size(), 1u);
  EXPECT_EQ(root.find("rect").string(), "");
}

TEST(JsonDoc, DeepNestingReadsWithoutRecursion) {
  const int depth = 200000;
  const std::string text = std::string(depth, '[') + "7" + std::string(depth, ']');
  eng::LoadContext ctx("f.json");
  auto doc = eng::JsonDoc::parse(text, ctx);
  ASSERT_TRUE(doc) << ctx.error();
  eng::JsonView v = doc->root();
  for (int i = 0; i < depth; ++i) {
    ASSERT_TRUE(v.is_array());
    v = v[0];
  }
  EXPECT_EQ(v.integer(), 7);
}

}  // namespace
