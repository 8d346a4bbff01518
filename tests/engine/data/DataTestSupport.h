/*
 * Gives data tests a private assets folder, registered component types to load into, and shortcuts
 * to write a scene, load it and look up the result. The usual path is writeScene, load, then comp
 * on an object path. Fields and methods are reached through the names given at registration, which
 * are the names scene text uses. The asset root, type registry and awake log are process-wide, so
 * the fixture sets them before each test.
 */
#pragma once
// Component types and a fixture for the data tests: an assets folder of their own, written per test.
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "tests/support/EngineFixture.h"

namespace datatest {

// Records the order of awakes and what it saw at awake.
inline std::vector<std::string>& awakeLog() {
  // A static inside an inline function is one object for the whole program, even when several test
  // files include this header.
  static std::vector<std::string> log;
  return log;
}

// Carries fields of many kinds the loader can fill, and methods that event calls can name. Each
// method notes its call with the argument it got, so a test can check both target and value.
struct Probe : eng::Component {
  enum class Mode { Idle, Run, Stop };
  int number = 0;
  std::int64_t big = 0;
  float speed = 0;
  double precise = 0;
  bool flag = false;
  std::string label;
  eng::Color color;
  eng::Vec2 v2;
  eng::Vec3 v3;
  Mode mode = Mode::Idle;
  std::vector<int> list;
  std::array<float, 2> pair{};
  eng::Ref<eng::GameObject> target;
  eng::Ref<Probe> peer;
  std::vector<eng::Ref<eng::GameObject>> targets;
  eng::BoundEvent<> onClick;
  eng::BoundEvent<int> onValue;
  eng::BoundEvent<bool> onToggle;
  const eng::Template* row = nullptr;

  // These two are not registered, so scene data cannot set them; they only record what happened.
  std::vector<std::string> calls;
  bool targetSetAtAwake = false;

  void awake() override {
    // Gives "name", or "name:label" when the label is set, as in "door:left". A label shows up
    // only if fields are filled before awake runs.
    awakeLog().push_back(gameObject()->name + (label.empty() ? "" : ":" + label));
    targetSetAtAwake = static_cast<bool>(target);
  }
  void Ping() { calls.push_back("Ping"); }
  void Add(int n) { calls.push_back("Add " + std::to_string(n)); }
  // std::to_string prints six decimals, so 1.5 is recorded as "Scale 1.500000".
  void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
  void Say(const std::string& s) { calls.push_back("Say " + s); }
  void Toggle(bool b) { calls.push_back(std::string("Toggle ") + (b ? "on" : "off")); }
};

// Has a Ping of its own with a different record, so a test can tell which component type a call
// reached.
struct Other : eng::Component {
  std::vector<std::string> calls;
  void Ping() { calls.push_back("Other.Ping"); }
};

// Runs before every test of the fixture, so the same names are added to the registry again each
// time.
inline void registerTypes() {
  auto& r = eng::Registry::instance();
  r.add<Probe>("Probe")
      .field("number", &Probe::number)
      .field("big", &Probe::big)
      .field("speed", &Probe::speed)
      .field("precise", &Probe::precise)
      .field("flag", &Probe::flag)
      .field("label", &Probe::label)
      .field("color", &Probe::color)
      .field("v2", &Probe::v2)
      .field("v3", &Probe::v3)
      .field("mode", &Probe::mode)
      .field("list", &Probe::list)
      .field("pair", &Probe::pair)
      .field("target", &Probe::target)
      .field("peer", &Probe::peer)
      .field("targets", &Probe::targets)
      .field("onClick", &Probe::onClick)
      .field("onValue", &Probe::onValue)
      .field("onToggle", &Probe::onToggle)
      .field("row", &Probe::row)
      .method("Ping", &Probe::Ping)
      .method("Add", &Probe::Add)
      .method("Scale", &Probe::Scale)
      .method("Say", &Probe::Say)
      .method("Toggle", &Probe::Toggle);
  r.add<Other>("Other").method("Ping", &Other::Ping);
}

class DataTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Read before it is replaced, so TearDown can put back whatever root was set.
    oldRoot_ = eng::Resources::root();
    eng::Resources::setRoot(dir_.path());
    registerTypes();
    awakeLog().clear();
  }
  void TearDown() override {
    // The base goes down while the root still points at this test's folder; the old root returns
    // after that.
    EngineTest::TearDown();
    eng::Resources::setRoot(oldRoot_);
  }
  // Writes an asset file (path relative to the test's assets folder).
  void write(const std::string& rel, const std::string& text) {
    auto p = dir_.path() / rel;
    // Creates missing parent folders, so rel may name a nested path; folders that exist are left
    // alone.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // The text is what goes between the array's brackets: one object, several separated by commas,
  // or nothing.
  void writeScene(const std::string& name, const std::string& objects) {
    write("scenes/" + name + ".json", "{ \"objects\": [" + objects + "] }");
  }
  // Returns the loader's verdict and asserts nothing, so tests of broken scenes can use it as
  // well.
  bool load(const std::string& name) { return eng::SceneLoader::loadInto(*engine, name); }
  template <class T = Probe>
  T* comp(std::string_view path) {
    // Null both when the path finds no object and when the object lacks the component, so check
    // the result before using it.
    eng::GameObject* g = engine->find(path);
    return g ? g->getComponent<T>() : nullptr;
  }

 private:
  pgtest::TempDir dir_;
  std::filesystem::path oldRoot_;
};

}  // namespace datatest
