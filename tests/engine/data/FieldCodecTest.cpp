// Reading single values of scene data: accepted forms, rejected kinds and the error text.
#include <gtest/gtest.h>

#include "engine/data/Registry.h"

namespace {

using nlohmann::json;

TEST(FieldCodec, ColourForms) {
  struct Case {
    const char* text;
    bool ok;
    eng::Color want;
  };
  const Case cases[] = {
      {R"("#ff000080")", true, {1, 0, 0, 128 / 255.0f}},
      {R"("#00FF00")", true, {0, 1, 0, 1}},
      {"[0.25, 0.5, 0.75]", true, {0.25f, 0.5f, 0.75f, 1}},
      {"[0, 0, 0, 0.5]", true, {0, 0, 0, 0.5f}},
      {R"("#ff00")", false, {}},
      {R"("ff000000")", false, {}},
      {R"("#gg0000")", false, {}},
      {"[1, 1]", false, {}},
      {"5", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    eng::LoadContext ctx("f.json");
    eng::Color out;
    EXPECT_EQ(eng::FieldCodec<eng::Color>::read(out, json::parse(c.text), ctx), c.ok);
    EXPECT_EQ(ctx.failed(), !c.ok);
    if (c.ok) {
      EXPECT_NEAR(out.r, c.want.r, 1e-6);
      EXPECT_NEAR(out.g, c.want.g, 1e-6);
      EXPECT_NEAR(out.b, c.want.b, 1e-6);
      EXPECT_NEAR(out.a, c.want.a, 1e-6);
    }
  }
}

TEST(FieldCodec, NumbersRejectWrongKindsAndOutOfRange) {
  struct Case {
    const char* text;
    bool intOk, floatOk;
  };
  const Case cases[] = {
      {"3", true, true},          {"-7", true, true},          {"3.5", false, true},
      {"\"3\"", false, false},    {"true", false, false},      {"1000000000000", false, true},
      {"null", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    eng::LoadContext a("f.json"), b("f.json");
    int i = 0;
    float f = 0;
    EXPECT_EQ(eng::FieldCodec<int>::read(i, json::parse(c.text), a), c.intOk);
    EXPECT_EQ(eng::FieldCodec<float>::read(f, json::parse(c.text), b), c.floatOk);
  }
  eng::LoadContext ctx("f.json");
  std::int64_t big = 0;
  EXPECT_TRUE(eng::FieldCodec<std::int64_t>::read(big, json::parse("1000000000000"), ctx));
  EXPECT_EQ(big, 1000000000000);
}

TEST(FieldCodec, ErrorNamesFileAndJsonPathOfTheBadElement) {
  eng::LoadContext ctx("assets/x.json");
  auto s1 = ctx.at("objects");
  auto s2 = ctx.at(std::size_t{2});
  auto s3 = ctx.at("v3");
  eng::Vec3 v;
  EXPECT_FALSE(eng::FieldCodec<eng::Vec3>::read(v, json::parse(R"([1, "a", 3])"), ctx));
  EXPECT_EQ(ctx.error(), "assets/x.json: objects[2].v3[1]: expected a number, got a string");
  // Only the first failure is kept.
  ctx.fail("later");
  EXPECT_EQ(ctx.error(), "assets/x.json: objects[2].v3[1]: expected a number, got a string");
}

TEST(FieldCodec, ContainersAndVectors) {
  eng::LoadContext ctx("f.json");
  eng::Vec3 v3;
  ASSERT_TRUE(eng::FieldCodec<eng::Vec3>::read(v3, json::parse("[1, 2]"), ctx));
  EXPECT_EQ(v3, eng::Vec3(1, 2, 0));
  std::vector<std::string> names;
  ASSERT_TRUE(eng::FieldCodec<std::vector<std::string>>::read(names, json::parse(R"(["a", "b"])"), ctx));
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  std::array<int, 2> pair{};
  EXPECT_TRUE((eng::FieldCodec<std::array<int, 2>>::read(pair, json::parse("[4, 5]"), ctx)));
  EXPECT_EQ(pair[1], 5);
  EXPECT_FALSE((eng::FieldCodec<std::array<int, 2>>::read(pair, json::parse("[4]"), ctx)));
  eng::LoadContext bad("f.json");
  std::vector<int> list;
  EXPECT_FALSE(eng::FieldCodec<std::vector<int>>::read(list, json::parse("[1, false]"), bad));
  EXPECT_EQ(bad.error(), "f.json: [1]: expected an integer, got a bool");
}

}  // namespace
