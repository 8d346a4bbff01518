// Registration: factories carry the type name, inherited tables, method lookup by argument kind.
#include <gtest/gtest.h>

#include "engine/data/Registry.h"

namespace {

// Registers two throwaway component types in the shared registry, then reaches their fields and
// methods by text name, including those a derived type takes over from its base. The methods
// append a line to calls, so one comparison at the end proves which function ran, in what order
// and with which converted argument. A second test runs the argument conversion alone.
struct Base : eng::Component {
  int hp = 0;
  std::vector<std::string> calls;
  void Hit(int n) { calls.push_back("Hit " + std::to_string(n)); }
  void Heal() { calls.push_back("Heal"); }
};
struct Derived : Base {
  float speed = 0;
  void Heal() { calls.push_back("Derived.Heal"); }
  void Rename(std::string_view s) { calls.push_back("Rename " + std::string(s)); }
};

TEST(Registry, FactoryFieldsAndInheritedTables) {
  auto& r = eng::Registry::instance();
  r.add<Base>("RegBase").field("hp", &Base::hp).method("Hit", &Base::Hit).method("Heal", &Base::Heal);
  // Heal is registered before inherits<Base>() on purpose: taking over the base table must not
  // overwrite an entry that is already there.
  r.add<Derived>("RegDerived").method("Heal", &Derived::Heal).inherits<Base>().field("speed", &Derived::speed)
      .method("Rename", &Derived::Rename);
  const eng::TypeInfo* info = r.find("RegDerived");
  ASSERT_TRUE(info);
  EXPECT_TRUE(r.has("RegBase"));
  EXPECT_FALSE(r.has("RegNone"));
  auto c = info->create();
  EXPECT_EQ(c->typeName(), "RegDerived");
  auto& d = dynamic_cast<Derived&>(*c);

  eng::LoadContext ctx("f.json");
  ASSERT_TRUE(info->field("hp"));
  EXPECT_TRUE(info->field("hp")->read(d, 12, ctx));
  EXPECT_EQ(d.hp, 12);
  EXPECT_TRUE(info->field("speed")->read(d, 0.5, ctx));
  EXPECT_FLOAT_EQ(d.speed, 0.5f);

  EXPECT_TRUE(info->callMethod(d, "Heal"));         // the derived entry stays its own
  // The fraction is cut off, not rounded: 2.9f arrives as 2 and logs "Hit 2".
  EXPECT_TRUE(info->callMethod(d, "Hit", 2.9f));    // float converts to the int overload
  EXPECT_TRUE(info->callMethod(d, "Rename", std::string("x")));
  EXPECT_FALSE(info->callMethod(d, "Rename", 3));   // no text from a number
  EXPECT_FALSE(info->callMethod(d, "Nope"));
  EXPECT_EQ(d.calls, (std::vector<std::string>{"Derived.Heal", "Hit 2", "Rename x"}));
  // The registry outlives the test, so the names are taken out again.
  r.remove("RegBase");
  r.remove("RegDerived");
  EXPECT_FALSE(r.has("RegDerived"));
}

TEST(Registry, ArgumentConversions) {
  struct Case {
    eng::MethodArg in;
    eng::ArgKind to;
    bool ok;
    eng::MethodArg out;
  };
  // Rejected rows leave the last value empty because it is not compared. 1e20f is refused since no
  // int can hold it.
  const Case cases[] = {
      {3, eng::ArgKind::Float, true, 3.0f},
      {2.7f, eng::ArgKind::Int, true, 2},
      {true, eng::ArgKind::Int, true, 1},
      {0, eng::ArgKind::Bool, true, false},
      {std::string("a"), eng::ArgKind::String, true, std::string("a")},
      {std::string("1"), eng::ArgKind::Int, false, {}},
      {5, eng::ArgKind::String, false, {}},
      {std::monostate{}, eng::ArgKind::Int, false, {}},
      {1e20f, eng::ArgKind::Int, false, {}},
      {5, eng::ArgKind::None, true, std::monostate{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.in.index()) * 10 + static_cast<int>(c.to));
    eng::MethodArg out;
    EXPECT_EQ(eng::convertArg(c.in, c.to, out), c.ok);
    if (c.ok) {
      EXPECT_EQ(out, c.out);
    }
  }
}

}  // namespace
