// Every kind of bad scene data fails the whole load with one error naming the file and JSON path,
// and builds nothing.
#include "tests/engine/data/DataTestSupport.h"

namespace datatest {
namespace {

// Feeds the loader scenes and templates that each hold one mistake, then checks that the load
// fails, logs a single error with the expected file and JSON path, and leaves no objects and no
// woken components. The tables drive this: a row is written to disk, loaded under a fresh log
// capture and compared by the start of its message. Separate tests cover a failed reload through
// the engine, a template that contains itself, and bad override keys.
struct BadCase {
  const char* name;
  std::string objects;  // the scene's "objects" content; empty: `raw` is the whole file
  std::string raw;
  std::string error;    // the whole error line, or its start
};

class SceneLoadErrors : public DataTest {};

TEST_F(SceneLoadErrors, EachKindGivesOneErrorAndBuildsNothing) {
  write("Prefab/Broken.json", R"({ "name": "Broken", "components": [ { "type": "Nope" } ] })");
  // Most rows put this valid object first, so the fault lies at objects[1] or later. If the loader
  // built or woke objects as it went, A would be left over and the checks below would notice.
  const std::string good = R"({ "name": "A", "components": [ { "type": "Probe" } ] })";
  const BadCase cases[] = {
      {"unknown type", good + R"(, { "name": "B", "components": [ { "type": "Nope" } ] })", "",
       R"(assets/scenes/Bad.json: objects[1].components[0]: unknown component type "Nope")"},
      {"unknown field",
       good + R"(, { "name": "B" }, { "name": "C", "children": [ { "name": "D",
           "components": [ { "type": "Probe" }, { "type": "Probe", "colour": "#ffffff" } ] } ] })",
       "", R"(assets/scenes/Bad.json: objects[2].children[0].components[1]: unknown field "colour" of Probe)"},
      {"wrong kind", good + R"(, { "name": "B", "components": [ { "type": "Probe", "number": "three" } ] })", "",
       "assets/scenes/Bad.json: objects[1].components[0].number: expected an integer, got a string"},
      {"wrong kind of node key", R"({ "name": "A", "active": 1 })", "",
       "assets/scenes/Bad.json: objects[0].active: expected a bool, got an integer"},
      {"unknown node key", R"({ "name": "A", "colour": 1 })", "",
       R"(assets/scenes/Bad.json: objects[0]: unknown key "colour" of an object)"},
      {"missing reference", good + R"(, { "name": "B", "components": [ { "type": "Probe", "target": "A/Nope" } ] })",
       "", R"(assets/scenes/Bad.json: objects[1].components[0].target: reference to a missing object "A/Nope")"},
      {"missing component reference",
       good + R"(, { "name": "B", "components": [ { "type": "Probe", "peer": { "path": "A", "type": "Other" } } ] })",
       "", R"(assets/scenes/Bad.json: objects[1].components[0].peer: object "A" has no component "Other")"},
      {"missing event method",
       good + R"(, { "name": "B", "components": [ { "type": "Probe",
           "onClick": [ { "target": "A", "method": "Nope" } ] } ] })",
       "", R"(assets/scenes/Bad.json: objects[1].components[0].onClick[0]: no component of object "A" has a method "Nope")"},
      {"event method needs an argument",
       good + R"(, { "name": "B", "components": [ { "type": "Probe",
           "onClick": [ { "target": "A", "method": "Add" } ] } ] })",
       "", R"(assets/scenes/Bad.json: objects[1].components[0].onClick[0]: method "Add" of Probe needs an int)"},
      {"missing template", good + R"(, { "template": "Prefab/Nope" })", "",
       R"(assets/scenes/Bad.json: objects[1]: missing template "Prefab/Nope")"},
      {"bad template content", good + R"(, { "template": "Prefab/Broken" })", "",
       R"(assets/Prefab/Broken.json: components[0]: unknown component type "Nope" (instance at assets/scenes/Bad.json: objects[1]))"},
      {"bad JSON", "", R"({ "objects": [ { "name": } ] })", "assets/scenes/Bad.json: bad JSON"},
      {"not a scene", "", R"({ "roots": [] })", R"(assets/scenes/Bad.json: unknown key "roots" of a scene)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows that test the file as a whole, such as broken JSON, supply the full text; for the
    // others writeScene puts the objects into a scene.
    if (c.raw.empty()) writeScene("Bad", c.objects);
    else write("scenes/Bad.json", c.raw);
    // Cleared on each pass, so a component woken by one row cannot be blamed on the next.
    awakeLog().clear();
    eng::LogCapture log;
    EXPECT_FALSE(load("Bad"));
    // Asserted and not just expected, because the next line reads the first log entry. One mistake
    // must not set off follow-up errors.
    ASSERT_EQ(log.count(eng::LogLevel::Error), 1);
    // Comparing the start lets the "bad JSON" row leave out the parser's own wording.
    EXPECT_TRUE(log.lines()[0].message.starts_with(c.error)) << log.lines()[0].message;
    EXPECT_TRUE(engine->activeScene().roots().empty());
    EXPECT_TRUE(awakeLog().empty());
  }
}

TEST_F(SceneLoadErrors, FailedSceneLoadLeavesAnEmptySceneThroughTheEngine) {
  write("scenes/index.json", R"(["Main"])");
  writeScene("Main", R"({ "name": "A", "components": [ { "type": "Probe" } ] })");
  ASSERT_TRUE(eng::SceneLoader::install(*engine));
  ASSERT_TRUE(engine->loadSceneNow("Main"));
  // The same scene is rewritten with a list where "speed" needs a number, after a good version has
  // already been loaded.
  writeScene("Main", R"({ "name": "A", "components": [ { "type": "Probe", "speed": [] } ] })");
  eng::LogCapture log;
  EXPECT_FALSE(engine->loadSceneNow("Main"));
  // The earlier A must be gone too: a failed load does not fall back to the previous scene.
  EXPECT_TRUE(engine->activeScene().roots().empty());
  // Counted before the next load, which adds an error of its own to the same capture.
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
  EXPECT_FALSE(engine->loadSceneNow("Missing"));
  EXPECT_TRUE(log.contains("assets/scenes/Missing.json: file not found"));
}

TEST_F(SceneLoadErrors, TemplateCycleIsAnErrorNotARecursion) {
  // The template lists itself as a child, so expanding it without a check would never end. The
  // message gives the chain of templates up to the repeated one.
  write("Prefab/Loop.json", R"({ "name": "L", "children": [ { "template": "Prefab/Loop" } ] })");
  writeScene("Bad", R"({ "template": "Prefab/Loop" })");
  eng::LogCapture log;
  EXPECT_FALSE(load("Bad"));
  ASSERT_EQ(log.count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(log.contains("template cycle: Prefab/Loop -> Prefab/Loop")) << log.lines()[0].message;
}

TEST_F(SceneLoadErrors, BadOverridesAreNamed) {
  write("Prefab/Row.json", R"({ "name": "Row", "components": [ { "type": "Probe" } ],
                                 "children": [ { "name": "title" } ] })");
  struct Case {
    const char* set;
    const char* error;
  };
  // A key reads "child/path:Type.field", and each row breaks one part of it: the path, the type,
  // the field, the value's kind, the missing field name, an object override's key, and last a
  // reference that leads nowhere. In ":Probe.number" the empty path means the instance root. 1.5
  // is refused for an int field and not cut down to 1.
  const Case cases[] = {
      {R"({ "nope:Probe.label": "a" })", R"(objects[0].set.nope:Probe.label: override of a missing object "nope")"},
      {R"({ "title:Probe.label": "a" })", R"(objects[0].set.title:Probe.label: object "title" has no component "Probe")"},
      {R"({ ":Probe.colour": "a" })", R"(objects[0].set.:Probe.colour: unknown field "colour" of Probe)"},
      {R"({ ":Probe.number": 1.5 })", "objects[0].set.:Probe.number: expected an integer, got a number"},
      {R"({ ":Probe": 1 })", R"(objects[0].set.:Probe: override key ":Probe" is not "child/path:Type.field")"},
      {R"({ "title": { "colour": 1 } })", R"(objects[0].set.title: unknown key "colour" of an object override)"},
      {R"({ ":Probe.target": "Nope" })", R"(objects[0].set.:Probe.target: reference to a missing object "Nope")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    // The row's text is spliced in as the whole "set" value, so it must be a complete JSON object.
    writeScene("Bad", std::string(R"({ "template": "Prefab/Row", "set": )") + c.set + " }");
    eng::LogCapture log;
    EXPECT_FALSE(load("Bad"));
    ASSERT_EQ(log.count(eng::LogLevel::Error), 1);
    // The error names the scene and the full override key, since the mistake was made there and
    // not in Row.json.
    EXPECT_TRUE(log.lines()[0].message.starts_with(std::string("assets/scenes/Bad.json: ") + c.error))
        << log.lines()[0].message;
    EXPECT_TRUE(engine->activeScene().roots().empty());
  }
}

}  // namespace
}  // namespace datatest
