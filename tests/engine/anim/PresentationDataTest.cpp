// Animator, audio source and physics components built from template data, as scenes use them.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace {

// The folders come first because an ofstream does not create them. The stream is a temporary, so
// the file is flushed and closed when the statement ends and can be read straight after.
void writeFile(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

class PresentationDataTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The templates name their components by "type" strings, so the types are registered before
    // anything is instantiated.
    eng::registerAnimComponents();
    eng::registerAudioComponents();
    eng::registerPhysicsComponents();
    eng::AnimationSystem::install(*engine);
    eng::PhysicsSystem::install(*engine);
    const auto root = dir.path() / "assets";
    std::filesystem::create_directories(root / "audio");
    // The file name gives the template its clip name: "ping" stands for audio/ping.wav under the
    // temporary root.
    std::filesystem::copy_file(pgtest::sourceDir() / "assets" / "audio" / "click.wav", root / "audio" / "ping.wav");
    // The controller refers to the clip file by path, but its state refers to the clip by the
    // "name" inside that file. The comment in the JSON has to be accepted too.
    writeFile(root / "anim" / "Spin.json", R"({
      // a face that turns once every two seconds
      "clips": [ "anim/clips/Turn" ],
      "states": [ { "name": "Turning", "clip": "Turn" } ] })");
    writeFile(root / "anim" / "clips" / "Turn.json", R"({
      "name": "Turn", "length": 2, "loop": true,
      "tracks": [ { "path": "face", "property": "rotation", "keys": [[0, 0], [2, 360]] } ] })");
    writeFile(root / "Prefab" / "Toy.json", R"({
      "name": "Toy",
      "components": [
        { "type": "Animator", "controller": "anim/Spin" },
        { "type": "AudioSource", "clip": "ping", "loop": true },
        { "type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "velocity": [1, 0] },
        { "type": "CircleCollider2D", "radius": 0.5 } ],
      "children": [ { "name": "face" } ] })");
    eng::Resources::setRoot(root);
    // Cached clips outlive a change of root, so the cache is emptied here and again in TearDown to
    // keep clips of one root out of tests that use the other.
    eng::AudioClip::clearCache();
  }
  void TearDown() override {
    eng::Resources::setRoot(pgtest::sourceDir() / "assets");
    eng::AudioClip::clearCache();
    EngineTest::TearDown();
  }
  pgtest::TempDir dir;
};

TEST_F(PresentationDataTest, TemplateBuildsWorkingAnimatorSourceAndBody) {
  eng::LogCapture log;
  eng::GameObject* toy = eng::Instantiate("Prefab/Toy");
  ASSERT_NE(toy, nullptr) << (log.lines().empty() ? "" : log.lines()[0].message);
  auto* anim = toy->getComponent<eng::Animator>();
  auto* audio = toy->getComponent<eng::AudioSource>();
  auto* rb = toy->getComponent<eng::Rigidbody2D>();
  ASSERT_TRUE(anim && audio && rb);

  EXPECT_TRUE(anim->isInState("Turning"));
  EXPECT_TRUE(audio->isPlaying());  // plays on awake
  EXPECT_FALSE(audio->clip->isSilent());
  EXPECT_NEAR(audio->clip->length(), 0.06f, 1e-3);

  // 25 frames of 0.02 s make 0.5 s: a quarter of the two-second turn gives 90 degrees, and a
  // velocity of 1 without gravity gives 0.5 units. The sound lasts about 0.06 s, so it can still
  // be playing only because it loops.
  frames(25, 0.02f);
  EXPECT_NEAR(toy->find("face")->transform.localEulerAngles.z, 90, 1e-2);
  EXPECT_NEAR(toy->transform.localPosition.x, 0.5f, 1e-3);
  EXPECT_TRUE(audio->isPlaying());  // looping
  EXPECT_NEAR(toy->getComponent<eng::CircleCollider2D>()->fixture()->GetShape()->m_radius, 0.5f, 1e-6);
  EXPECT_EQ(log.count(eng::LogLevel::Error) + log.count(eng::LogLevel::Warning), 0);
}

}  // namespace
