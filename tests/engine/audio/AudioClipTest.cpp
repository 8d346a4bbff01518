#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

class AudioClipTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::AudioClip::clearCache();
  }
  void TearDown() override {
    eng::AudioDevice::close();
    eng::AudioClip::clearCache();
    EngineTest::TearDown();
  }
};

TEST_F(AudioClipTest, LoadsTheShippedClipsWithTheirLengthsAndCachesThem) {
  struct Case {
    const char* name;
    float seconds;
  };
  // The generator's lengths (tools/gen_audio).
  const Case cases[] = {{"coin", 0.35f}, {"buy", 0.3f}, {"click", 0.06f}, {"levelup", 0.9f}, {"music_main", 8.0f},
                        {"coin.wav", 0.35f}};
  eng::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = eng::AudioClip::load(c.name);
    EXPECT_FALSE(clip->isSilent());
    EXPECT_NEAR(clip->length(), c.seconds, 1e-3);
    EXPECT_EQ(eng::AudioClip::load(c.name), clip);
  }
  EXPECT_EQ(log.count(eng::LogLevel::Error), 0);
}

TEST_F(AudioClipTest, MissingFileLogsOnceAndGivesASilentClipWithALength) {
  eng::LogCapture log;
  EXPECT_TRUE(eng::AudioClip::load("../audio/coin")->isSilent());  // only names below the folder
  log.clear();
  auto a = eng::AudioClip::load("no_such_sound");
  auto b = eng::AudioClip::load("no_such_sound");
  EXPECT_EQ(a, b);
  EXPECT_TRUE(a->isSilent());
  EXPECT_FLOAT_EQ(a->length(), eng::AudioClip::kSilentLength);
  EXPECT_EQ(log.countContaining("no_such_sound"), 1);
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);

  auto* s = engine->createObject("speaker")->addComponent<eng::AudioSource>();
  s->clip = a;
  s->Play();
  EXPECT_TRUE(s->isPlaying());  // the game's timing around the sound holds
}

TEST_F(AudioClipTest, MixerOnTheDummyDriverPlaysRealSamplesWithTheSameState) {
  ASSERT_TRUE(eng::AudioDevice::open(true));
  auto* s = engine->createObject("speaker")->addComponent<eng::AudioSource>();
  s->clip = eng::AudioClip::load("coin");
  ASSERT_NE(s->clip->chunk(), nullptr);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  frames(20, 0.02f);  // 0.4 s > 0.35 s
  EXPECT_FALSE(s->isPlaying());

  // A voice that ended no longer owns its channel once another sound took it.
  eng::Voice first = eng::AudioDevice::play(s->clip->chunk(), true, 1);
  eng::AudioDevice::stop(first);
  eng::Voice second = eng::AudioDevice::play(s->clip->chunk(), true, 1);
  ASSERT_EQ(first.channel, second.channel);
  eng::AudioDevice::stop(first);
  EXPECT_TRUE(eng::AudioDevice::sounding(second));
  eng::AudioDevice::stop(second);
}

}  // namespace
