/*
 * Checks the play state of a source purely by stepping frames of known length. Clips are silent
 * ones made with a chosen length, so each expectation is a sum of frame times set against that
 * length. The tests cover the end of a clip, restart, looping, one-shots, enabling and disabling,
 * and the warnings for a source that cannot play.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// The silent device: the mixer is never opened, play state runs on frame time alone.
class AudioSourceTest : public pgtest::EngineTest {
 protected:
  // The object is active, so the component is already enabled when addComponent returns, before
  // the clip is set. The source therefore comes back idle and a test starts it with Play.
  eng::AudioSource* source(float clipLength, bool loop = false) {
    auto* s = engine->createObject("speaker")->addComponent<eng::AudioSource>();
    s->clip = eng::AudioClip::silent("tone", clipLength);
    s->loop = loop;
    return s;
  }
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthThenStops) {
  auto* s = source(0.5f);
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  frames(24, 0.02f);  // 0.48 s
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.48f, 1e-4);
  // The 25th frame brings the sum to 0.5 s, the clip's length; the source stops and its position
  // goes back to 0.
  frames(1, 0.02f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0);
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheStart) {
  auto* s = source(0.5f);
  s->Play();
  frames(20, 0.02f);
  s->Play();
  frames(20, 0.02f);  // 0.8 s after the first Play, 0.4 s after the second
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.4f, 1e-4);
}

TEST_F(AudioSourceTest, LoopingPlaysUntilStopped) {
  auto* s = source(0.5f, true);
  s->Play();
  frames(100, 0.05f);  // ten lengths
  EXPECT_TRUE(s->isPlaying());
  // The position wraps at each length instead of growing to 5 s.
  EXPECT_NEAR(s->time(), 0.0f, 1e-3);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOnTopAndStopEndsThemToo) {
  auto* s = source(0.2f);
  s->PlayOneShot(eng::AudioClip::silent("chime", 1.0f), 0.5f);
  // A one-shot alone counts as playing, before Play was called.
  EXPECT_TRUE(s->isPlaying());
  s->Play();
  // 15 frames are 0.3 s: past the 0.2 s main clip, well inside the 1 s one-shot.
  frames(15, 0.02f);  // the main clip ended, the one-shot still sounds
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
  eng::GameObject* obj = engine->createObject("speaker");
  // Inactive first, so that clip and loop are in place when activation enables the source.
  obj->setActive(false);
  auto* s = obj->addComponent<eng::AudioSource>();
  s->clip = eng::AudioClip::silent("bed", 4.0f);
  s->loop = true;
  obj->setActive(true);
  EXPECT_TRUE(s->isPlaying());
  obj->setActive(false);
  EXPECT_FALSE(s->isPlaying());

  eng::LogCapture log;
  s->Play();  // an inactive source stays silent
  s->PlayOneShot(s->clip);
  EXPECT_FALSE(s->isPlaying());
  // Play and PlayOneShot were both refused, yet the warning appears once.
  EXPECT_EQ(log.countContaining("is disabled and cannot play"), 1);

  s->playOnAwake = false;
  obj->setActive(true);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutAClipWarnsOnceAndStaysSilent) {
  eng::LogCapture log;
  auto* s = engine->createObject("mute")->addComponent<eng::AudioSource>();
  s->Play();
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(log.countContaining("has no clip"), 1);
  EXPECT_TRUE(log.contains("mute"));
}

TEST_F(AudioSourceTest, ListenerVolumeIsResetBetweenEngines) {
  eng::AudioListener::volume = 0;
  // The old engine is destroyed before the next is built; assigning directly would construct the
  // new one while the old still lives.
  engine.reset();
  engine = std::make_unique<eng::Engine>();
  EXPECT_FLOAT_EQ(eng::AudioListener::volume, 1);
}

}  // namespace
