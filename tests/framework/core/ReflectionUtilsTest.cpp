/*
 * Checks type lookups against a small registry that is cleared and refilled before each test, and
 * the default priority, tag and message text of a presenter. The lookup tests reduce each result
 * to a list of names and compare it whole, so the order of registration in SetUp is part of what
 * they assert.
 */
#include <gtest/gtest.h>

#include "engine/core/RuntimeTypes.h"
#include "framework/core/ReflectionUtils.h"
#include "framework/core/SPresenter.h"

namespace {

struct IShop {};
struct ISave {};
struct Base {};
struct Middle : Base {};
struct Leaf : Middle {};
struct Lonely {};
struct Other : Base {};  // in another module: not a subclass answer for Base's module
struct Point {};

class ReflectionUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using eng::RuntimeTypes;
    RuntimeTypes::clear();
    RuntimeTypes::addInterface<IShop>("game", "IShop");
    RuntimeTypes::addInterface<ISave>("game", "ISave");
    RuntimeTypes::addClass<Base>("game", "Base", std::nullopt, {typeid(IShop)});
    // Leaf goes in before its base Middle, so the expected {"Leaf", "Middle"} shows registration
    // order, not inheritance order. Leaf names no interface itself and is therefore absent from
    // the IShop list, although Middle is there.
    RuntimeTypes::addClass<Leaf>("game", "Leaf", typeid(Middle));
    RuntimeTypes::addClass<Middle>("game", "Middle", typeid(Base), {typeid(IShop)});
    RuntimeTypes::addClass<Lonely>("game", "Lonely");
    // A value type with Base as its base: left out of the subclasses of Base, yet listed among the
    // implementers of IShop.
    RuntimeTypes::add({"Point", typeid(Point), "game", eng::TypeKind::Value, typeid(Base), {typeid(IShop)}});
    RuntimeTypes::addClass<Other>("plugin", "Other", typeid(Base), {typeid(IShop)});
  }
  void TearDown() override { eng::RuntimeTypes::clear(); }
  static std::vector<std::string> names(const std::vector<const eng::RuntimeType*>& types) {
    std::vector<std::string> out;
    for (auto* t : types) out.push_back(t->name);
    return out;
  }
};

TEST_F(ReflectionUtilsTest, SubclassesOfTheDefiningModuleInItsOrderThroughIntermediates) {
  EXPECT_EQ(names(ReflectionUtils::GetSubClassName(typeid(Base))), (std::vector<std::string>{"Leaf", "Middle"}));
  EXPECT_EQ(names(ReflectionUtils::GetSubClassName(typeid(Middle))), (std::vector<std::string>{"Leaf"}));
  EXPECT_TRUE(ReflectionUtils::GetSubClassName(typeid(Lonely)).empty());
  // A type that was never registered gives an empty list, not a failure.
  EXPECT_TRUE(ReflectionUtils::GetSubClassName(typeid(int)).empty());
}

TEST_F(ReflectionUtilsTest, ImplementersOfEveryModuleInLoadOrderOfAnyKind) {
  EXPECT_EQ(names(ReflectionUtils::GetIntefaceName(typeid(IShop))),
            (std::vector<std::string>{"Base", "Middle", "Point", "Other"}));
  EXPECT_TRUE(ReflectionUtils::GetIntefaceName(typeid(ISave)).empty());
}

struct Presenter : SPresenter {
  void OnInit() override {}
};

TEST(SPresenter, DefaultsAndTaggedMessages) {
  Presenter p;
  EXPECT_EQ(p.Priority(), 0);
  EXPECT_EQ(p.logTag(), "Presenter");
  EXPECT_EQ(p.ToLogMessage("a", 3), "Presenter->a, 3");
  p.setLogTag("Shop");
  EXPECT_EQ(p.ToLogMessage(), "Shop->");
}

}  // namespace
