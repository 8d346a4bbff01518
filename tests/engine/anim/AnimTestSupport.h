#pragma once
// Shared pieces of the animation tests: an engine with the animation stage, a controller built
// from JSON text, and a component that records the animation events it receives.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "tests/support/EngineFixture.h"

namespace animtest {

class EventProbe : public eng::Component {
 public:
  std::vector<std::string> calls;
  std::string switchTo;  // when set, the first Hit plays this state on the animator
  bool hideOnHit = false;
  void Hit() {
    calls.push_back("Hit");
    if (!switchTo.empty()) getComponent<eng::Animator>()->Play(switchTo);
    if (hideOnHit) gameObject()->setActive(false);
  }
  void Num(int n) { calls.push_back("Num " + std::to_string(n)); }
  void Say(std::string s) { calls.push_back("Say " + s); }
};

class AnimTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::AnimationSystem::install(*engine);
    eng::Registry::instance()
        .add<EventProbe>("AnimEventProbe")
        .method("Hit", &EventProbe::Hit)
        .method("Num", &EventProbe::Num)
        .method("Say", &EventProbe::Say);
  }
  void TearDown() override {
    EngineTest::TearDown();
    eng::Registry::instance().remove("AnimEventProbe");
  }

  static std::shared_ptr<const eng::AnimatorController> controller(const std::string& json) {
    return eng::AnimatorController::parse(nlohmann::json::parse(json), "test.json");
  }
  // An object with a probe, then an animator running `ctrl`.
  eng::Animator* animated(std::shared_ptr<const eng::AnimatorController> ctrl, const char* name = "anim") {
    eng::GameObject* obj = engine->createObject(name);
    probe = obj->addComponent<EventProbe>();
    probe->setTypeName("AnimEventProbe");
    auto* a = obj->addComponent<eng::Animator>();
    a->setController(std::move(ctrl));
    return a;
  }
  EventProbe* probe = nullptr;
};

}  // namespace animtest
