// Reading single values of scene data: accepted forms, rejected kinds and the error text.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/data/Registry.h"

namespace {

using nlohmann::json;

TEST(FieldCodec, ColourForms) {
  struct Case {
    const char* text;
    bool ok;
    eng::Color want;
  };
  // Hex needs the '#' and six or eight digits, a list three or four numbers; without an alpha part
  // alpha is 1. In the first case 80 hex is 128, giving 128/255, about 0.502.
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
    // A failure stays in its context, so every case gets a fresh one.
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
  // Kinds are not converted: the string "3" and true are refused even though a number could be
  // made of them. 1000000000000 is too large for a 32-bit int but fine as a float.
  const Case cases[] = {
      {"3", true, true},          {"-7", true, true},          {"3.5", false, true},
      {"\"3\"", false, false},    {"true", false, false},      {"1000000000000", false, true},
      {"null", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // One context for each read, so a refused int cannot affect the float read.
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
  // The results are held in variables until the checks are done. Together they give the path
  // objects[2].v3, to which the codec adds [1] for the bad element.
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
  // Two numbers are enough for a Vec3; z becomes 0.
  ASSERT_TRUE(eng::FieldCodec<eng::Vec3>::read(v3, json::parse("[1, 2]"), ctx));
  EXPECT_EQ(v3, eng::Vec3(1, 2, 0));
  std::vector<std::string> names;
  ASSERT_TRUE(eng::FieldCodec<std::vector<std::string>>::read(names, json::parse(R"(["a", "b"])"), ctx));
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  std::array<int, 2> pair{};
  EXPECT_TRUE((eng::FieldCodec<std::array<int, 2>>::read(pair, json::parse("[4, 5]"), ctx)));
  EXPECT_EQ(pair[1], 5);
  // A fixed-size array wants exactly its number of elements, unlike the vector above.
  EXPECT_FALSE((eng::FieldCodec<std::array<int, 2>>::read(pair, json::parse("[4]"), ctx)));
  // The context above has already failed and keeps its first error, so a new one is needed to see
  // this message.
  eng::LoadContext bad("f.json");
  std::vector<int> list;
  EXPECT_FALSE(eng::FieldCodec<std::vector<int>>::read(list, json::parse("[1, false]"), bad));
  EXPECT_EQ(bad.error(), "f.json: [1]: expected an integer, got a bool");
}

}  // namespace

namespace {

struct ViewProbe : eng::Component {
  bool b = false;
  int i = 0;
  std::int64_t big = 0;
  float f = 0;
  double d = 0;
  std::string s;
  eng::Vec2 v2;
  eng::Vec3 v3;
  eng::Color c;
  eng::Ref<eng::GameObject> object;
  eng::Ref<ViewProbe> other;
  eng::BoundEvent<> onTap;
  void Tap() {}

  // Flattens the values into one string, so two probes can be compared in a single check. The
  // event shows only as its number of calls, and the two references are left out. Numbers print
  // with the stream's default six significant digits.
  std::string describe() const {
    std::ostringstream o;
    o << b << ' ' << i << ' ' << big << ' ' << f << ' ' << d << ' ' << s << ' ' << v2.x << ',' << v2.y << ' ' << v3.x
      << ',' << v3.y << ',' << v3.z << ' ' << c.r << ',' << c.g << ',' << c.b << ',' << c.a << ' '
      << onTap.persistentCalls.size();
    return o.str();
  }
};

}  // namespace

// A field read straight from a parsed file gives what the same field read from the JSON library's
// value gives: the value, or the error (references and calls: the same failure once resolved).
TEST(FieldCodec, ReadsFromAParsedFileMatchTheLibraryForm) {
  // The names repeat the member names, and the case table below picks its fields by them.
  eng::Registry::instance()
      .add<ViewProbe>("ViewProbe")
      .field("b", &ViewProbe::b)
      .field("i", &ViewProbe::i)
      .field("big", &ViewProbe::big)
      .field("f", &ViewProbe::f)
      .field("d", &ViewProbe::d)
      .field("s", &ViewProbe::s)
      .field("v2", &ViewProbe::v2)
      .field("v3", &ViewProbe::v3)
      .field("c", &ViewProbe::c)
      .field("object", &ViewProbe::object)
      .field("other", &ViewProbe::other)
      .field("onTap", &ViewProbe::onTap)
      .method("Tap", &ViewProbe::Tap);
  const eng::TypeInfo* info = eng::Registry::instance().find("ViewProbe");
  ASSERT_TRUE(info);
  // Many values sit just past a limit: 4294967296 is 2^32, 9223372036854775808 is one above the
  // 64-bit signed maximum, and 1e39 and 1e40 exceed the largest float. No outcome is written down,
  // since the test asks only that both ways of reading agree.
  const std::pair<const char*, const char*> cases[] = {
      {"b", "true"}, {"b", "1"}, {"i", "-7"}, {"i", "4294967296"}, {"i", "18446744073709551615"}, {"i", "1.5"},
      {"big", "-9223372036854775808"}, {"big", "9223372036854775808"}, {"f", "1e39"}, {"f", "2"}, {"f", "\"2\""},
      {"d", "1e300"}, {"d", "null"}, {"s", "\"r\\u00e9\""}, {"s", "[]"}, {"v2", "[1, 2]"}, {"v2", "[1]"},
      {"v2", "[1, \"x\"]"}, {"v3", "[1, 2]"}, {"v3", "[1, 2, 3, 4]"}, {"c", "\"#ff000080\""}, {"c", "\"#ff00\""},
      {"c", "[0.5, 0.25, 1]"}, {"c", "{}"}, {"object", "\"a/b\""}, {"object", "null"},
      {"object", "3"}, {"other", "\"a\""}, {"other", R"({"path": "a", "type": "ViewProbe"})"},
      {"other", R"({"path": 1})"}, {"other", R"({"kind": "x"})"}, {"other", "[]"},
      {"onTap", R"([{"target": "a", "method": "Tap"}, {"target": "b", "method": "Tap", "arg": 2}])"},
      {"onTap", R"([{"method": 3}])"}, {"onTap", R"([{"target": "a"}])"}, {"onTap", R"([{"method": "Tap", "arg": []}])"},
      {"onTap", R"([{"method": "Tap", "arg": 1e40}])"}, {"onTap", R"([{"method": "Tap", "to": 1}])"}, {"onTap", "{}"},
  };
  for (const auto& [field, text] : cases) {
    SCOPED_TRACE(std::string(field) + " = " + text);
    const eng::FieldInfo* f = info->field(field);
    ASSERT_TRUE(f && f->readView);
    // Separate probes and contexts, so neither way of reading can see what the other left behind.
    ViewProbe fromJson, fromView;
    eng::LoadContext jsonCtx("f.json"), viewCtx("f.json");
    // References and calls are only resolved after reading, so a bad path can surface in
    // resolveAll. It runs only when the read itself succeeded.
    const bool jsonOk = f->read(fromJson, json::parse(text), jsonCtx) && jsonCtx.resolveAll();
    const auto doc = eng::JsonDoc::parse(text, viewCtx);
    // The text must parse in every case: the table is about wrong values, not broken JSON. The
    // document stays in scope while the field is read from its root.
    ASSERT_TRUE(doc);
    const bool viewOk = f->readView(fromView, doc->root(), viewCtx) && viewCtx.resolveAll();
    EXPECT_EQ(viewOk, jsonOk);
    EXPECT_EQ(viewCtx.error(), jsonCtx.error());
    // Compared after failures too, so a refused value must leave the same partial result both
    // ways.
    EXPECT_EQ(fromView.describe(), fromJson.describe());
  }
  // The registry is process-wide; removing the type keeps it from showing up in other tests.
  eng::Registry::instance().remove("ViewProbe");
}
