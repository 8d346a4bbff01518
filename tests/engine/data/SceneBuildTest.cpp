// Building scenes and templates from data: values, references, bound events, template overrides,
// nesting, awake order, scenes by name and build index, asynchronous loads.
#include "tests/engine/data/DataTestSupport.h"

#include "engine/data/Template.h"

namespace datatest {
namespace {

// Writes small JSON scenes and templates, loads them through the engine and compares the resulting
// object tree, component fields and logs with what the text says. Probe components do most of the
// reporting: they hold the values read, append to calls when a bound method runs, and show up in
// awakeLog() when they wake. References and overrides are checked against objects looked up by
// path, so both building and resolving are covered. Later tests go through SceneLoader::install,
// which needs scenes/index.json written first.
class SceneBuild : public DataTest {};

TEST_F(SceneBuild, NodeKeysAndFieldValuesArrive) {
  writeScene("Main", R"(
    // comments are allowed
    { "name": "A", "tag": "Player", "active": true,
      "transform": { "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2] },
      "components": [ { "type": "Probe", "number": -4, "big": 5000000000, "speed": 1.5, "precise": 0.25,
                        "flag": true, "label": "hi", "color": "#ff000080", "v2": [1, 2], "v3": [3, 4, 5],
                        "mode": 2, "list": [1, 2, 3], "pair": [0.5, 1.5], "enabled": false } ] },
    { "name": "B", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [10, -20], "size": [30, 40] } })");
  ASSERT_TRUE(load("Main"));
  eng::GameObject* a = engine->find("A");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->tag, "Player");
  EXPECT_EQ(a->transform.localPosition, eng::Vec3(1, 2, 3));
  EXPECT_EQ(a->transform.localEulerAngles, eng::Vec3(0, 0, 90));
  // The file gives two numbers for the scale, and the third becomes 0, not 1.
  EXPECT_EQ(a->transform.localScale, eng::Vec3(2, 2, 0));
  EXPECT_FALSE(a->transform.isRect);
  Probe* p = a->getComponent<Probe>();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->typeName(), "Probe");
  EXPECT_EQ(p->number, -4);
  // 5000000000 does not fit in 32 bits, so this fails if the value passes through an int on its
  // way.
  EXPECT_EQ(p->big, 5000000000);
  EXPECT_FLOAT_EQ(p->speed, 1.5f);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "hi");
  // The last two digits of "#ff000080" are the alpha: hex 80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(p->color.a, 128 / 255.0f, 1e-6);
  // The file holds the enum as its number, 2.
  EXPECT_EQ(p->mode, Probe::Mode::Stop);
  EXPECT_EQ(p->list, (std::vector<int>{1, 2, 3}));
  EXPECT_FLOAT_EQ(p->pair[1], 1.5f);
  EXPECT_FALSE(p->enabled());
  eng::GameObject* b = engine->find("B");
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->transform.isRect);
  EXPECT_EQ(b->transform.rect.anchorMax, eng::Vec2(1, 1));
  EXPECT_EQ(b->transform.rect.anchoredPosition, eng::Vec2(10, -20));
  EXPECT_EQ(b->transform.rect.sizeDelta, eng::Vec2(30, 40));
  EXPECT_EQ(b->transform.rect.pivot, eng::Vec2(0.5f, 0.5f));  // left out: default
}

TEST_F(SceneBuild, ReferencesResolveBeforeAwakeByScenePaths) {
  // A comes first yet refers to B/C, so its references cannot be resolved while A is being read. C
  // has an Other ahead of its Probe, which checks that "peer" picks the component by the field's
  // type and not by position.
  writeScene("Main", R"(
    { "name": "A", "components": [ { "type": "Probe", "target": "B/C", "peer": "B/C",
                                      "targets": ["B", "A", "B/C"] } ] },
    { "name": "B", "children": [ { "name": "C", "components": [
        { "type": "Other" }, { "type": "Probe", "label": "c", "peer": { "path": "A", "type": "Probe" } } ] } ] })");
  ASSERT_TRUE(load("Main"));
  Probe* a = comp("A");
  Probe* c = comp("B/C");
  ASSERT_TRUE(a && c);
  EXPECT_EQ(a->target.get(), engine->find("B/C"));
  // The pointer being right after the load is not enough: Probe notes in its awake whether the
  // target was already there.
  EXPECT_TRUE(a->targetSetAtAwake);
  EXPECT_EQ(a->peer.get(), c);
  // The two peers point at each other, so no order of building the objects could satisfy both
  // without a separate resolving step.
  EXPECT_EQ(c->peer.get(), a);
  ASSERT_EQ(a->targets.size(), 3u);
  EXPECT_EQ(a->targets[0].get(), engine->find("B"));
  EXPECT_EQ(a->targets[1].get(), engine->find("A"));
  EXPECT_EQ(a->targets[2].get(), engine->find("B/C"));
}

TEST_F(SceneBuild, TemplateReferencesPointIntoTheirOwnInstance) {
  write("Prefab/Card.json", R"({ "name": "Card",
      "components": [ { "type": "Probe", "target": "bg/title", "peer": ".", "row": "Prefab/Card" } ],
      "children": [ { "name": "bg", "children": [ { "name": "title" } ] } ] })");
  // Two instances of one template under one parent: a path looked up from the scene root, or a
  // pointer shared through the template, would show up as a wrong target in one of them.
  writeScene("Main", R"({ "name": "List", "children": [ { "template": "Prefab/Card", "name": "C0" },
                                                        { "template": "Prefab/Card", "name": "C1" } ] })");
  ASSERT_TRUE(load("Main"));
  for (const char* name : {"List/C0", "List/C1"}) {
    SCOPED_TRACE(name);
    Probe* p = comp(name);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->target.get(), engine->find(std::string(name) + "/bg/title"));
    // The path "." names the object that holds the component, so the probe finds itself.
    EXPECT_EQ(p->peer.get(), p);
    ASSERT_TRUE(p->row);
    // The field "row" holds a template and not a scene object, so its text is a resource path and
    // is not looked up inside the instance.
    EXPECT_EQ(p->row->path(), "Prefab/Card");
  }
}

TEST_F(SceneBuild, BoundEventsCallPersistentCallsThenListeners) {
  // B carries both a Probe and an Other with a Ping method. Without "type" the call reaches the
  // Probe; with "type": "Other" it reaches the second component.
  writeScene("Main", R"(
    { "name": "A", "components": [ { "type": "Probe",
        "onClick": [ { "target": "B", "method": "Add", "arg": 3 },
                     { "target": "B", "method": "Ping" },
                     { "target": "B", "type": "Other", "method": "Ping" },
                     { "target": "B", "method": "Say", "arg": "hi" },
                     { "target": "B", "method": "Scale", "arg": 2 } ],
        "onValue": [ { "target": "B", "method": "Add" }, { "target": "B", "method": "Say", "arg": "const" } ],
        "onToggle": [ { "target": "B", "method": "Toggle" }, { "target": "B", "method": "Add" },
                      { "target": "B", "method": "Ping" } ] } ] },
    { "name": "B", "components": [ { "type": "Probe" }, { "type": "Other" } ] })");
  ASSERT_TRUE(load("Main"));
  Probe* a = comp("A");
  Probe* b = comp("B");
  Other* other = comp<Other>("B");
  ASSERT_TRUE(a && b && other);
  // The lambda uses b, so it is removed by its id right after the first invoke, well before B is
  // destroyed further down.
  const int listener = a->onClick.add([&] { b->calls.push_back("listener"); });
  a->onClick.invoke();
  a->onClick.remove(listener);
  // Calls from the file run in file order, ahead of the listener added in code. Scale takes a
  // float, so the integer 2 is converted and prints as 2.000000.
  EXPECT_EQ(b->calls, (std::vector<std::string>{"Add 3", "Ping", "Say hi", "Scale 2.000000", "listener"}));
  EXPECT_EQ(other->calls, (std::vector<std::string>{"Other.Ping"}));

  b->calls.clear();
  // Add has no fixed argument and receives 7, while Say keeps its "const" whatever the event
  // carries.
  a->onValue.invoke(7);  // no "arg": the event's value
  EXPECT_EQ(b->calls, (std::vector<std::string>{"Add 7", "Say const"}));

  b->calls.clear();
  // One bool serves three signatures: Toggle takes it as it is, Add gets it as the int 1, and Ping
  // takes no argument, so the value is dropped.
  a->onToggle.invoke(true);
  EXPECT_EQ(b->calls, (std::vector<std::string>{"Toggle on", "Add 1", "Ping"}));

  // A destroyed target is skipped; the rest still run.
  eng::Destroy(engine->find("B"));
  // A frame passes between the destruction and the next invoke, as it would in a running game.
  frames(1);
  int heard = 0;
  a->onClick.add([&] { ++heard; });
  a->onClick.invoke();
  EXPECT_EQ(heard, 1);
}

TEST_F(SceneBuild, RuntimePersistentCallByName) {
  writeScene("Main", R"({ "name": "A", "components": [ { "type": "Probe" } ] })");
  ASSERT_TRUE(load("Main"));
  Probe* a = comp("A");
  // The method is looked up when the call is added, so a bad name or an argument that cannot be
  // supplied is reported here by false and not at invoke time.
  EXPECT_TRUE(a->onValue.addPersistentCall(*a, "Scale"));
  EXPECT_TRUE(a->onValue.addPersistentCall(*a, "Add", 2));
  EXPECT_FALSE(a->onValue.addPersistentCall(*a, "Nope"));
  EXPECT_FALSE(a->onClick.addPersistentCall(*a, "Say"));  // needs a text, the event has none
  // Scale has no fixed argument and gets the event's 5 as a float; Add keeps its own 2. The two
  // rejected calls leave no trace in the log.
  a->onValue.invoke(5);
  EXPECT_EQ(a->calls, (std::vector<std::string>{"Scale 5.000000", "Add 2"}));
}

TEST_F(SceneBuild, TemplateInstanceOverridesAndNesting) {
  // Three layers take part: Title holds defaults, Row nests Title and overrides part of it, and
  // the scene overrides Row. The outer layer must win where both speak and leave the inner layer's
  // values alone elsewhere.
  write("Prefab/Title.json", R"({ "name": "Title", "components": [ { "type": "Probe", "label": "t" } ],
      "children": [ { "name": "text", "components": [ { "type": "Probe", "label": "default" } ] } ] })");
  write("Prefab/Row.json", R"({ "name": "Row", "rect": { "size": [100, 50], "pos": [1, 2] },
      "components": [ { "type": "Probe", "number": 1, "target": "title/text" } ],
      "children": [ { "template": "Prefab/Title", "name": "title", "set": { "text:Probe.number": 9 } },
                    { "name": "bg", "components": [ { "type": "Probe", "label": "bg" } ] } ] })");
  // In a "set" key the part before the colon is a path below the instance root, and an empty path
  // means the root itself. A key without a colon, such as "bg", addresses the object and takes
  // node keys.
  writeScene("Main", R"(
    { "name": "Canvas", "children": [
        { "template": "Prefab/Row", "name": "Row0", "rect": { "pos": [0, -73] },
          "set": { "title/text:Probe.label": "Hello", ":Probe.number": 5, "bg": { "active": false },
                   ":Probe.peer": "Canvas/Other", "title:Probe.enabled": false },
          "children": [ { "name": "extra" } ] },
        { "template": "Prefab/Row", "name": "Row1", "active": false },
        { "name": "Other", "components": [ { "type": "Probe", "label": "other" } ] } ] })");
  ASSERT_TRUE(load("Main"));
  eng::GameObject* row0 = engine->find("Canvas/Row0");
  ASSERT_TRUE(row0);
  EXPECT_EQ(row0->transform.rect.anchoredPosition, eng::Vec2(0, -73));
  EXPECT_EQ(row0->transform.rect.sizeDelta, eng::Vec2(100, 50));  // partial rect keeps the rest
  Probe* p0 = row0->getComponent<Probe>();
  EXPECT_EQ(p0->number, 5);
  // This path was written in the template, so it is resolved from the instance root.
  EXPECT_EQ(p0->target.get(), engine->find("Canvas/Row0/title/text"));
  // This path was written in the scene's override, so it is resolved from the scene and can reach
  // objects outside the instance.
  EXPECT_EQ(p0->peer.get(), comp("Canvas/Other"));
  EXPECT_EQ(comp("Canvas/Row0/title/text")->label, "Hello");
  EXPECT_EQ(comp("Canvas/Row0/title/text")->number, 9);  // the nested instance's own override
  EXPECT_FALSE(comp("Canvas/Row0/title")->enabled());
  EXPECT_FALSE(engine->find("Canvas/Row0/bg")->activeSelf());
  // The template's children, title and bg, come first; a child added by the scene is appended, so
  // "extra" has index 2.
  ASSERT_EQ(row0->childCount(), 3u);
  EXPECT_EQ(row0->child(2)->name, "extra");

  eng::GameObject* row1 = engine->find("Canvas/Row1");
  ASSERT_TRUE(row1);
  EXPECT_FALSE(row1->activeSelf());
  // Row1 comes from the same template after Row0 was overridden. Finding the defaults here shows
  // that overrides touch the instance and not the shared template.
  EXPECT_EQ(comp("Canvas/Row1/title/text")->label, "default");
  EXPECT_EQ(row1->getComponent<Probe>()->number, 1);
  EXPECT_EQ(row1->getComponent<Probe>()->target.get(), engine->find("Canvas/Row1/title/text"));
}

TEST_F(SceneBuild, OverrideReplacesATemplatesReferenceList) {
  write("Prefab/Group.json", R"({ "name": "G", "components": [ { "type": "Probe", "targets": ["a", "b", "a"] } ],
      "children": [ { "name": "a" }, { "name": "b" } ] })");
  // The override is longer than the template's list and repeats a name. Four entries must remain,
  // not seven, and duplicates must stay. The new paths are scene paths, hence "G/b" where the
  // template itself wrote "b".
  writeScene("Main", R"({ "name": "X" },
                        { "template": "Prefab/Group", "set": { ":Probe.targets": ["X", "X", "G/b", "X"] } })");
  ASSERT_TRUE(load("Main"));
  Probe* g = comp("G");
  ASSERT_TRUE(g);
  ASSERT_EQ(g->targets.size(), 4u);
  EXPECT_EQ(g->targets[0].get(), engine->find("X"));
  EXPECT_EQ(g->targets[2].get(), engine->find("G/b"));
}

TEST_F(SceneBuild, AwakeRunsInFileOrderAfterTheWholeSceneIsBuilt) {
  write("Prefab/Pair.json", R"({ "name": "P", "components": [ { "type": "Probe" } ],
      "children": [ { "name": "P1", "components": [ { "type": "Probe" } ] } ] })");
  writeScene("Main", R"(
    { "name": "A", "components": [ { "type": "Probe", "label": "1" }, { "type": "Probe", "label": "2" } ] },
    { "name": "B", "children": [ { "name": "B1", "components": [ { "type": "Probe" } ] },
                                 { "name": "B2", "active": false, "components": [ { "type": "Probe" } ] },
                                 { "name": "B3", "components": [ { "type": "Probe" } ] } ] },
    { "template": "Prefab/Pair" },
    { "name": "D", "components": [ { "type": "Probe", "target": "A" } ] })");
  ASSERT_TRUE(load("Main"));
  // Parents come before their children and siblings follow file order, with template instances in
  // their place. B2 is inactive and is missing from the log. Entries carry the label after a colon
  // where one was set, which tells A's two probes apart.
  EXPECT_EQ(awakeLog(), (std::vector<std::string>{"A:1", "A:2", "B1", "B3", "P", "P1", "D"}));
  // D refers back to A, which has woken by then.
  EXPECT_TRUE(comp("D")->targetSetAtAwake);
}

TEST_F(SceneBuild, ScenesByNameAndBuildIndexAndAsyncActivation) {
  write("scenes/index.json", R"(["Main", "Second"])");
  writeScene("Main", R"({ "name": "M" })");
  writeScene("Second", R"({ "name": "S", "components": [ { "type": "Probe" } ] })");
  ASSERT_TRUE(eng::SceneLoader::install(*engine));
  EXPECT_EQ(engine->buildIndex(), (std::vector<std::string>{"Main", "Second"}));

  // Index 1 is the second name in index.json. The result is read after a frame has run.
  engine->loadScene(1);
  frames(1);
  EXPECT_EQ(engine->activeScene().name, "Second");
  EXPECT_EQ(engine->activeScene().buildIndex, 1);
  EXPECT_TRUE(engine->find("S"));

  engine->loadScene("Main");
  frames(1);
  // Loading by name still fills in the build index from the list.
  EXPECT_EQ(engine->activeScene().buildIndex, 0);
  EXPECT_TRUE(engine->find("M"));
  EXPECT_FALSE(engine->find("S"));

  auto op = engine->loadSceneAsync("Second");
  // Activation is held back before the first frame runs; set later, the new scene could already
  // have replaced the old one.
  op->allowSceneActivation = false;
  frames(3);
  EXPECT_FALSE(op->isDone);
  EXPECT_LT(op->progress, 1.0f);
  // While activation is held, the old scene stays in place, however many frames pass in this wait.
  EXPECT_TRUE(engine->find("M"));
  op->allowSceneActivation = true;
  frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_TRUE(engine->find("S"));
  EXPECT_FALSE(engine->find("M"));
}

TEST_F(SceneBuild, BuildIndexMustBeAListOfNames) {
  write("scenes/index.json", R"(["Main", 3])");
  eng::LogCapture log;
  EXPECT_FALSE(eng::SceneLoader::install(*engine));
  // The position in the message counts from zero, so the number 3 is reported at [1].
  EXPECT_TRUE(log.contains("assets/scenes/index.json: [1]: expected a string, got an integer"));
}

TEST_F(SceneBuild, InstantiateBuildsWakesAndFailsWholly) {
  write("Prefab/Tips.json", R"({ "name": "Tips", "components": [ { "type": "Probe", "target": "bg" } ],
                                  "children": [ { "name": "bg", "components": [ { "type": "Probe" } ] } ] })");
  // The root of this template is valid and has a Probe, and the fault sits in its child. That
  // shows whether a late failure still undoes the part that was fine.
  write("Prefab/Bad.json", R"({ "name": "Bad", "components": [ { "type": "Probe" } ],
                                 "children": [ { "name": "x", "components": [ { "type": "Probe", "target": "y" } ] } ] })");
  eng::GameObject* parent = eng::CreateObject("Parent");
  const eng::Template* tips = eng::Resources::loadTemplate("Prefab/Tips");
  ASSERT_TRUE(tips);
  EXPECT_EQ(eng::Resources::loadTemplate("Prefab/Tips"), tips);  // parsed once
  eng::GameObject* g = eng::Instantiate(*tips, parent);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->parent(), parent);
  // No frame has run since Instantiate, so the objects wake inside the call.
  EXPECT_EQ(awakeLog(), (std::vector<std::string>{"Tips", "bg"}));
  EXPECT_EQ(g->getComponent<Probe>()->target.get(), g->find("bg"));

  // Emptied so that the check below speaks for the failed calls alone.
  awakeLog().clear();
  eng::LogCapture log;
  EXPECT_EQ(eng::Instantiate("Prefab/Bad", parent), nullptr);
  EXPECT_EQ(eng::Instantiate("Prefab/Missing", parent), nullptr);
  // The one child is the Tips instance from before; neither failure leaves an object behind.
  EXPECT_EQ(parent->childCount(), 1u);
  EXPECT_TRUE(awakeLog().empty());
  ASSERT_EQ(log.count(eng::LogLevel::Error), 2);
  EXPECT_EQ(log.lines()[0].message,
            R"(assets/Prefab/Bad.json: children[0].components[0].target: reference to a missing object "y")");
  EXPECT_TRUE(log.lines()[1].message.starts_with(R"(missing template "Prefab/Missing")"));
}

TEST_F(SceneBuild, CheckValidatesWithoutWaking) {
  write("Prefab/Ok.json", R"({ "name": "Ok", "components": [ { "type": "Probe", "target": "." } ] })");
  writeScene("Main", R"({ "template": "Prefab/Ok" }, { "name": "B", "components": [ { "type": "Probe", "target": "Ok" } ] })");
  writeScene("Bad", R"({ "name": "B", "components": [ { "type": "Probe", "target": "Nope" } ] })");
  std::string error;
  // The paths given to check are relative to the assets folder and keep their extension, unlike
  // the names used for loading templates.
  EXPECT_TRUE(eng::SceneLoader::check("Prefab/Ok.json", error)) << error;
  EXPECT_TRUE(eng::SceneLoader::check("scenes/Main.json", error)) << error;
  EXPECT_FALSE(eng::SceneLoader::check("scenes/Bad.json", error));
  EXPECT_EQ(error, R"(assets/scenes/Bad.json: objects[0].components[0].target: reference to a missing object "Nope")");
  EXPECT_FALSE(eng::SceneLoader::check("scenes/None.json", error));

  write("scenes/index.json", R"(["Main"])");
  write("Prefab/Sub/Broken.json", R"({ "name": "x", "colour": 1 })");
  // The result has one line for each failing file, in the order the folders are given, with
  // subfolders searched too. The valid files and the index in the scenes folder add nothing.
  EXPECT_EQ(eng::SceneLoader::checkAll({"scenes", "Prefab"}),
            (std::vector<std::string>{
                R"(assets/scenes/Bad.json: objects[0].components[0].target: reference to a missing object "Nope")",
                R"(assets/Prefab/Sub/Broken.json: unknown key "colour" of an object)"}));
  // Although whole trees were checked, no component woke and the active scene stayed empty.
  EXPECT_TRUE(awakeLog().empty());
  EXPECT_TRUE(engine->activeScene().roots().empty());
}

}  // namespace
}  // namespace datatest

namespace datatest {
namespace {

// The two texts differ in one letter and have equal length, so a cache that compared file sizes
// alone would hand back the first scene and A would be found again.
TEST_F(SceneBuild, ReloadSeesAnEditedFileOfTheSameSize) {
  write("scenes/index.json", R"(["Main"])");
  ASSERT_TRUE(eng::SceneLoader::install(*engine));
  writeScene("Main", R"({ "name": "A" })");
  ASSERT_TRUE(engine->loadSceneNow("Main"));
  ASSERT_TRUE(engine->find("A"));
  writeScene("Main", R"({ "name": "B" })");
  ASSERT_TRUE(engine->loadSceneNow("Main"));
  EXPECT_TRUE(engine->find("B"));
  EXPECT_FALSE(engine->find("A"));
}

}  // namespace
}  // namespace datatest
