// A template field that holds its template keeps it readable after the cache is emptied.
#include <gtest/gtest.h>

#include "engine/data/FieldCodec.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "tests/engine/data/DataTestSupport.h"

namespace datatest {
namespace {

class TemplateHold : public DataTest {};

TEST_F(TemplateHold, HeldTemplateOutlivesACacheClear) {
  write("Prefab/Row.json", R"({ "name": "Row", "children": [ { "name": "title" } ] })");
  std::shared_ptr<const eng::Template> held;
  eng::LoadContext ctx("scenes/x.json");
  ASSERT_TRUE(eng::FieldCodec<std::shared_ptr<const eng::Template>>::read(held, nlohmann::json("Prefab/Row"), ctx));
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held.get(), eng::Resources::loadTemplate("Prefab/Row"));  // the cache's own copy

  write("Prefab/Row.json", R"({ "name": "Changed" })");
  eng::Resources::clearCache();
  // Still the template as it was read, whole; the cache reads the file anew.
  EXPECT_EQ(held->path(), "Prefab/Row");
  EXPECT_EQ(held->node()["name"], "Row");
  EXPECT_EQ(held->node()["children"][0]["name"], "title");
  const eng::Template* fresh = eng::Resources::loadTemplate("Prefab/Row");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->node()["name"], "Changed");

  EXPECT_TRUE(eng::FieldCodec<std::shared_ptr<const eng::Template>>::read(held, nlohmann::json(nullptr), ctx));
  EXPECT_EQ(held, nullptr);
  EXPECT_FALSE(eng::FieldCodec<std::shared_ptr<const eng::Template>>::read(held, nlohmann::json("Prefab/Nope"), ctx));
  EXPECT_TRUE(ctx.failed());
}

}  // namespace
}  // namespace datatest
