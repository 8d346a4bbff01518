// The sound switch: the stored choice, its picture and the listener's global volume.
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineFixture.h"
#include "world/AudioSetter.h"
#include "world/MusicManager.h"
#include "world/SoundsManager.h"

namespace {

// Builds sound switches on a fresh engine. The choice is stored under "audiokey" the other way
// round from isOn: 0 is on and 1 is off.
class AudioSetterTest : public pgtest::EngineTest {
 protected:
  // Picture is the component that shows the on or off texture, an Image or a RawImage; the caller
  // gets it back through `picture` when it passes one.
  template <class Picture = eng::Image>
  AudioSetter* make(Picture** picture = nullptr) {
    eng::GameObject* g = engine->createObject("SoundSwitch");
    g->transform.isRect = true;
    // Inactive until both textures are set, since the switch picks its picture as it starts.
    g->setActive(false);
    auto* p = g->addComponent<Picture>();
    if (picture) *picture = p;
    auto* s = g->addComponent<AudioSetter>();
    s->onTexture = "ima/sound_on.png";
    s->offTexture = "ima/sound_off.png";
    g->setActive(true);
    frames(1);  // start
    return s;
  }
};

TEST_F(AudioSetterTest, TheStoredChoiceIsAppliedWhenTheSceneStarts) {
  struct Case {
    std::optional<int> stored;
    bool on;
  };
  // With nothing stored the sound is on, the same as for a stored 0.
  const Case cases[] = {{std::nullopt, true}, {0, true}, {1, false}};
  for (const Case& c : cases) {
    // The previous case wrote its choice back, so the store is emptied. The volume of 0.5 is
    // neither outcome, so a start that left it alone would fail.
    eng::Prefs::DeleteAll();
    eng::AudioListener::volume = 0.5f;
    if (c.stored) eng::Prefs::SetInt("audiokey", *c.stored);
    eng::Image* img = nullptr;
    AudioSetter* s = make(&img);
    // Only labels a failure; -1 stands for nothing stored.
    const int key = c.stored ? *c.stored : -1;
    EXPECT_EQ(s->isOn, c.on) << key;
    EXPECT_EQ(eng::AudioListener::volume, c.on ? 1.0f : 0.0f) << key;
    EXPECT_EQ(img->sprite.path, c.on ? "ima/sound_on.png" : "ima/sound_off.png") << key;
    EXPECT_EQ(eng::Prefs::GetInt("audiokey", -1), c.on ? 0 : 1) << "written back on start";
    engine->destroy(s->gameObject());
    frames(1);
  }
}

TEST_F(AudioSetterTest, StoredOffStartsSilentWhateverTheMusicAndSoundVolumes) {
  eng::Prefs::SetInt("audiokey", 1);
  engine->createObject("Music")->addComponent<MusicManager>();
  engine->createObject("Sounds")->addComponent<SoundsManager>();
  make();
  // Both managers go to full volume after the switch has started, and the listener's volume must
  // still stay at 0.
  MusicManager::Instance->setVolume(1);
  SoundsManager::Instance->setVolume(1);
  frames(3);
  EXPECT_EQ(eng::AudioListener::volume, 0);
}

TEST_F(AudioSetterTest, SwitchingStoresTheChoiceForTheNextStart) {
  eng::RawImage* raw = nullptr;
  AudioSetter* s = make<eng::RawImage>(&raw);
  EXPECT_TRUE(s->loadState());
  s->switchAudio(false);
  EXPECT_EQ(eng::Prefs::GetInt("audiokey"), 1);
  EXPECT_FALSE(s->loadState());
  EXPECT_EQ(eng::AudioListener::volume, 0);
  EXPECT_EQ(raw->texture.path, "ima/sound_off.png") << "a raw image shows the picture too";

  // With the first switch gone, the next one can learn the choice only from Prefs.
  engine->destroy(s->gameObject());
  frames(1);
  AudioSetter* next = make();
  EXPECT_FALSE(next->isOn);
  next->switchAudio(true);
  EXPECT_EQ(eng::Prefs::GetInt("audiokey"), 0);
  EXPECT_EQ(eng::AudioListener::volume, 1);
}

TEST_F(AudioSetterTest, AToggleSwitchFollowsTheStoredChoiceSoOneTapFlipsIt) {
  for (const bool storedOn : {false, true}) {
    eng::Prefs::SetInt("audiokey", storedOn ? 0 : 1);
    eng::GameObject* g = engine->createObject("SoundSwitch");
    g->transform.isRect = true;
    g->setActive(false);
    g->addComponent<eng::Image>();
    auto* toggle = g->addComponent<eng::Toggle>();
    auto* s = g->addComponent<AudioSetter>();
    int changes = 0;
    // Added before activation, so it would also count a change raised while the toggle is being
    // matched to the stored choice.
    toggle->onValueChanged.add([s, &changes](bool on) {
      ++changes;
      s->switchAudio(on);
    });
    g->setActive(true);
    frames(1);
    EXPECT_EQ(toggle->isOn(), storedOn);
    EXPECT_EQ(changes, 0) << "matching the stored choice raises no change";
    toggle->setIsOn(!toggle->isOn());  // what the player's tap does
    EXPECT_EQ(s->isOn, !storedOn);
    // The volume follows the flipped state: a switch stored as on is silent after the tap.
    EXPECT_EQ(eng::AudioListener::volume, storedOn ? 0.0f : 1.0f);
    engine->destroy(g);
    frames(1);
  }
}

}  // namespace
