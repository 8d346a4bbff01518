// Music fades, sound effects and the pooled player with its cross-fades.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/GameManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"
#include "world/AudioManager.h"
#include "world/MusicManager.h"
#include "world/SoundsManager.h"

namespace {

// makeManager() keeps each source in srcs in the order added, so srcs[i] is the source the manager
// reaches by index i, and a test can watch it without going through the manager.
class AudioTest : public pgtest::EngineTest {
 protected:
  // An object with one silent source per clip, in order, none playing on its own.
  template <class T>
  T* makeManager(const char* name, int count, float clipLength = 600) {
    eng::GameObject* g = engine->createObject(name);
    // Inactive until the sources and the manager are added, so the manager wakes with its sources
    // already on the object.
    g->setActive(false);
    for (int i = 0; i < count; ++i) {
      auto* s = g->addComponent<eng::AudioSource>();
      s->clip = eng::AudioClip::silent(std::string(name) + std::to_string(i), clipLength);
      // With this off, a source found playing was started by the manager.
      s->playOnAwake = false;
      s->loop = true;
      srcs.push_back(s);
    }
    T* m = g->addComponent<T>();
    g->setActive(true);
    return m;
  }
  std::vector<eng::AudioSource*> srcs;
};

using MusicTest = AudioTest;

TEST_F(MusicTest, ShowFadesInAtPointSixPerSecondAndLeavesThePreviousTrackPlaying) {
  MusicManager* m = makeManager<MusicManager>("Music", 3);
  EXPECT_EQ(MusicManager::Instance, m);
  ASSERT_EQ(m->sources.size(), 3u);
  m->showMusic(MusicManager::ClipsTypes::XFILES);
  EXPECT_TRUE(srcs[0]->isPlaying());
  EXPECT_EQ(srcs[0]->volume, 0);
  // 4 x 0.25 s x 0.6 = 0.6. After 1.75 s the sum would be 1.05, so the volume is set to the target
  // itself and the fade ends.
  frames(4, 0.25f);
  EXPECT_NEAR(srcs[0]->volume, 0.6f, 1e-5f);
  EXPECT_TRUE(m->isShowing);
  frames(2, 0.25f);  // 1.5 s: 0.9
  EXPECT_TRUE(m->isShowing);
  frames(1, 0.25f);  // past 1 2/3 s: exactly the target
  EXPECT_EQ(srcs[0]->volume, 1);
  EXPECT_FALSE(m->isShowing);

  m->showMusic(MusicManager::ClipsTypes::REINCARNATION);
  EXPECT_EQ(m->curClip, 1);
  frames(2, 0.25f);
  EXPECT_TRUE(srcs[0]->isPlaying()) << "showing a track does not stop the one before";
  EXPECT_EQ(srcs[0]->volume, 1);
  EXPECT_NEAR(srcs[1]->volume, 0.3f, 1e-5f);
}

TEST_F(MusicTest, FadeInEndsAtOnceAtVolumeZeroAndAfterSetVolume) {
  MusicManager* m = makeManager<MusicManager>("Music", 3);
  // The target is 0, so the fade has nothing to climb. The track is started all the same and plays
  // silently, ready for a later change of volume.
  m->setVolume(0);  // music OFF
  m->showMusic(0);
  frames(1);
  EXPECT_FALSE(m->isShowing) << "the fade in ends in its first frame";
  EXPECT_EQ(srcs[0]->volume, 0);
  EXPECT_TRUE(srcs[0]->isPlaying());

  m->setVolume(1);
  m->showMusic(2);
  frames(1, 0.25f);
  EXPECT_NEAR(srcs[2]->volume, 0.15f, 1e-5f);
  // Landing on the target ends the fade in: the next frame neither climbs further nor starts again
  // from 0.15.
  m->setVolume(0.66f);
  EXPECT_EQ(srcs[2]->volume, 0.66f) << "the current track jumps to the new volume";
  frames(1, 0.25f);
  EXPECT_EQ(srcs[2]->volume, 0.66f);
  EXPECT_FALSE(m->isShowing);
}

TEST_F(MusicTest, HideFadesOutAndStopsAndCancelsAFadeInOfTheSameTrack) {
  MusicManager* m = makeManager<MusicManager>("Music", 3);
  m->showMusic(0);
  frames(2, 0.25f);  // 0.3
  // Both fades now work on track 0: each frame takes 0.15 off and then puts 0.15 back, so neither
  // reaches its end.
  m->hideMusic();
  EXPECT_EQ(m->hideClip, 0);
  frames(8, 0.25f);
  EXPECT_NEAR(srcs[0]->volume, 0.3f, 1e-5f) << "fade out first, then fade in: the volume holds";
  EXPECT_TRUE(m->isHiding);
  EXPECT_TRUE(m->isShowing);

  m->isShowing = false;  // only the fade out left
  frames(1, 0.25f);
  EXPECT_NEAR(srcs[0]->volume, 0.15f, 1e-5f);
  EXPECT_TRUE(srcs[0]->isPlaying());
  // 0.3 s x 0.6 = 0.18, more than the 0.15 left, so the volume reaches 0 and the source is
  // stopped.
  frames(1, 0.3f);
  EXPECT_FALSE(m->isHiding);
  EXPECT_FALSE(srcs[0]->isPlaying()) << "stopped at volume 0";
}

TEST_F(MusicTest, SwapFadesTheCurrentTrackOutAndTheOtherIn) {
  MusicManager* m = makeManager<MusicManager>("Music", 3);
  m->showMusic(0);
  // Two seconds, longer than the 1 2/3 s of a full fade, so the swap starts from full volume.
  frames(8, 0.25f);
  m->swapMusic(0);
  EXPECT_FALSE(m->isHiding) << "the same track: nothing to do";
  m->swapMusic(1);
  EXPECT_EQ(m->hideClip, 0);
  EXPECT_EQ(m->curClip, 1);
  frames(8, 0.25f);
  EXPECT_FALSE(srcs[0]->isPlaying());
  EXPECT_EQ(srcs[1]->volume, 1);
}

TEST_F(MusicTest, TheSaveCycleStartsTheMainTrackAndMissingTracksAreReported) {
  MusicManager* m = makeManager<MusicManager>("Music", 2);
  eng::LogCapture log;
  m->showMusic(MusicManager::ClipsTypes::REINCARNATION);
  EXPECT_EQ(m->curClip, 1);
  EXPECT_TRUE(srcs[1]->isPlaying());
  engine->createObject("Manager")->addComponent<GameManager>();
  frames(1);  // the save cycle's start shows the main track
  EXPECT_EQ(m->curClip, 0);
  EXPECT_TRUE(srcs[0]->isPlaying());
  // Index 2 does not exist here. The request is reported and curClip keeps 0, so later frames
  // never index past the two sources.
  m->showMusic(MusicManager::ClipsTypes::END_COMIC);  // this scene has only two tracks
  EXPECT_TRUE(log.contains("no music source 2"));
  EXPECT_EQ(m->curClip, 0);
  frames(5);  // and nothing breaks on later frames
}

// --- effects --------------------------------------------------------------------------------

using SoundsTest = AudioTest;

TEST_F(SoundsTest, EffectsPlayFromTheStartAndShareOneVolume) {
  SoundsManager* s = makeManager<SoundsManager>("Sounds", 3, 1.0f);
  // makeManager() makes looping sources; a looping effect would never end and the restart check
  // below would prove nothing.
  for (auto* src : srcs) src->loop = false;
  EXPECT_EQ(SoundsManager::Instance, s);
  s->play(SoundsManager::ClipsTypes::CASH_WITHDRAW);
  EXPECT_TRUE(srcs[1]->isPlaying());
  frames(3, 0.25f);
  // 0.75 s have passed. Without a restart the one-second clip would be over after another 0.5 s.
  s->play(1);  // again: from the start
  frames(2, 0.25f);
  EXPECT_TRUE(srcs[1]->isPlaying()) << "restarted, so 0.5 s into a 1 s clip";
  EXPECT_NEAR(srcs[1]->time(), 0.5f, 1e-4f);

  s->playBuyButton();
  EXPECT_TRUE(srcs[0]->isPlaying());
  s->setVolume(0.33f);
  for (auto* src : srcs) EXPECT_EQ(src->volume, 0.33f);

  eng::LogCapture log;
  s->play(7);
  EXPECT_TRUE(log.contains("no sound source 7"));
}

// --- pooled player --------------------------------------------------------------------------

class PooledTest : public AudioTest {
 protected:
  AudioManager* make() {
    eng::GameObject* g = engine->createObject("Audio");
    g->setActive(false);
    AudioManager* a = g->addComponent<AudioManager>();
    // play() takes an index into this list. Clip 0 is short enough to end within a test, while the
    // 60 s ones keep playing until stopped.
    a->audios = {eng::AudioClip::silent("fart", 0.5f), eng::AudioClip::silent("menu", 60),
                 eng::AudioClip::silent("game", 60)};
    g->setActive(true);
    return a;
  }
};

TEST_F(PooledTest, SourcesAreReusedOnlyWhenFreeAndOneShotsSkipLoopingOnes) {
  AudioManager* a = make();
  a->play(0);
  a->play(0);
  ASSERT_EQ(a->sources.size(), 2u) << "the first source still plays";
  // 0.75 s is past the half second of clip 0, so both sources are free again.
  frames(3, 0.25f);  // both one-shots are over
  a->play(0);
  EXPECT_EQ(a->sources.size(), 2u);
  a->play(1, true);  // a loop may take a free one-shot source
  EXPECT_EQ(a->sources.size(), 2u);
  // Marks this one-shot source as looping and frees it. With the other treated the same way below,
  // two sources are free but neither may serve a one-shot, so a third is made.
  a->sources[1]->loop = true;
  a->sources[1]->Stop();
  frames(3, 0.25f);
  a->sources[0]->loop = true;  // now every free source is a looping one
  a->sources[0]->Stop();
  a->play(0);
  EXPECT_EQ(a->sources.size(), 3u) << "a one-shot never takes a looping source";
  EXPECT_FALSE(a->sources[2]->loop);

  eng::LogCapture log;
  a->play(9);
  EXPECT_TRUE(log.contains("no clip 9"));
}

TEST_F(PooledTest, CrossFadeFadesOutStartsAfterTheDelayAndRisesToFull) {
  AudioManager* a = make();
  a->play(1, true);
  eng::AudioSource* menu = a->sources[0].get();
  frames(1, 0.25f);
  // Fade out over 1 s, wait 0.5 s, then rise over 1 s. The call itself advances the cross-fade by
  // the last frame's 0.25 s, so the times noted below run 0.25 s ahead of the frames added after
  // it.
  a->playFromTo(1, 2, 1.0f, 0.5f, 1.0f);
  ASSERT_EQ(a->sources.size(), 2u);
  eng::AudioSource* game = a->sources[1].get();
  EXPECT_TRUE(game->loop);
  EXPECT_FALSE(game->isPlaying()) << "waits for the delay";
  EXPECT_EQ(menu->volume, 0.75f) << "ticked once at once";
  frames(1, 0.25f);  // 0.5 s: not past the delay yet
  EXPECT_FALSE(game->isPlaying());
  frames(1, 0.25f);  // 0.75 s: started
  EXPECT_TRUE(game->isPlaying());
  // Counted from the end of the delay: (0.75 - 0.5) / 1 = 0.25.
  EXPECT_NEAR(game->volume, 0.25f, 1e-5f);
  frames(2, 0.25f);  // 1.25 s: outgoing over
  EXPECT_FALSE(menu->isPlaying());
  frames(1, 0.25f);  // 1.5 s: full
  EXPECT_EQ(game->volume, 1);
  EXPECT_TRUE(a->transitions.empty());
}

TEST_F(PooledTest, CrossFadeWithoutDelayOrOutgoingSourceStillStartsTheNewClip) {
  AudioManager* a = make();
  // No source is made for the missing outgoing clip. With a delay of 0 just the rise is left, and
  // two frames of 0.25 s complete its 0.5 s.
  a->playFromTo(1, 2, 0.5f, 0, 0.5f);  // nothing plays clip 1
  ASSERT_EQ(a->sources.size(), 1u);
  eng::AudioSource* game = a->sources[0].get();
  EXPECT_FALSE(a->transitions.empty());
  frames(1, 0.25f);
  EXPECT_TRUE(game->isPlaying());
  frames(1, 0.25f);
  EXPECT_EQ(game->volume, 1);
  EXPECT_TRUE(a->transitions.empty());
}

}  // namespace
