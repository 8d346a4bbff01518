// The heads-up and audio templates as the game scene instantiates them.
#include <gtest/gtest.h>

#include "economy/GameWallet.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "tests/support/EngineFixture.h"
#include "world/CoinIndicator.h"
#include "world/DiamondIndicator.h"
#include "world/Fader.h"
#include "world/MusicManager.h"
#include "world/SoundsManager.h"

namespace {

// Templates are instantiated under one canvas in an engine that knows the game's components and
// runs animations. Tests then compare what the templates wired up with the static instances that
// the components publish.
class HudPrefabTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Must come before the first Instantiate, as the templates carry game components.
    registerGameComponents();
    eng::AnimationSystem::install(*engine);
    canvas = engine->createObject("Canvas");
    canvas->transform.isRect = true;
    canvas->addComponent<eng::Canvas>();
  }
  eng::GameObject* canvas = nullptr;
};

TEST_F(HudPrefabTest, CountersShowTheWalletAndPop) {
  // The capture opens before the templates are built, so errors raised while building them count
  // too.
  eng::LogCapture log;
  engine->createObject("Wallet")->addComponent<GameWallet>();
  eng::GameObject* gold = eng::Instantiate("Prefab/hud/GoldCounter", canvas);
  eng::GameObject* diamonds = eng::Instantiate("Prefab/hud/DiamondCounter", canvas);
  ASSERT_TRUE(gold && diamonds);
  GameWallet::totalGold(IdleFloat(1.5f, 2));
  GameWallet::totalDiamonds(25);
  CoinIndicator::Instance->pop();
  // One short frame is enough for both checks: the labels are redrawn, and the pop animation has
  // begun but not yet returned to idle.
  frames(1, 0.05f);
  EXPECT_EQ(gold->find("label")->getComponent<eng::Text>()->text, IdleFloat(1.5f, 2).ToString());
  EXPECT_EQ(diamonds->find("label")->getComponent<eng::Text>()->text, "25");
  EXPECT_TRUE(gold->getComponent<eng::Animator>()->isInState("Pop"));
  EXPECT_EQ(DiamondIndicator::Instance->rt.get(), diamonds);
  EXPECT_EQ(diamonds->transform.rect.anchoredPosition.x, DiamondIndicator::Instance->xin) << "at rest";
  EXPECT_EQ(log.count(eng::LogLevel::Error), 0);
  // Looks for the text and not the level, so a complaint naming an indicator fails even when it is
  // no error.
  EXPECT_EQ(log.countContaining("Indicator"), 0);
}

TEST_F(HudPrefabTest, FadePlaneFadesOutOnItsOwn) {
  eng::GameObject* fade = eng::Instantiate("Prefab/hud/FadePlane", canvas);
  ASSERT_TRUE(fade);
  ASSERT_TRUE(Fader::Instance);
  eng::GameObject* plane = fade->find("plane");
  EXPECT_EQ(Fader::Instance->plane->gameObject(), plane);
  // 5 x 0.25 s = 1.25 s. The fade lasts one second and the plane is hidden once its alpha falls
  // below 0, so four frames would leave it active at exactly 0.
  frames(5, 0.25f);
  EXPECT_FALSE(plane->activeSelf());
}

TEST_F(HudPrefabTest, AudioManagersHoldTheirSourcesInEnumerationOrderSilentUntilAsked) {
  eng::LogCapture log;
  ASSERT_TRUE(eng::Instantiate("Prefab/hud/MusicManager"));
  ASSERT_TRUE(eng::Instantiate("Prefab/hud/SoundsManager"));
  MusicManager* m = MusicManager::Instance;
  SoundsManager* s = SoundsManager::Instance;
  ASSERT_TRUE(m && s);
  // The order is part of the contract: a clip type is used as an index into sources, so XFILES
  // below starts sources[0], the main track.
  const char* music[] = {"music_main", "music_rebirth", "music_end"};
  ASSERT_EQ(m->sources.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m->sources[i]->clip->name(), music[i]);
    EXPECT_TRUE(m->sources[i]->loop);
    EXPECT_FALSE(m->sources[i]->isPlaying());
  }
  const char* sounds[] = {"buy", "coin", "levelup"};
  ASSERT_EQ(s->sources.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s->sources[i]->clip->name(), sounds[i]);
    EXPECT_FALSE(s->sources[i]->clip->isSilent()) << sounds[i] << " ships as a file";
    EXPECT_FALSE(s->sources[i]->isPlaying());
  }
  m->showMusic(MusicManager::ClipsTypes::XFILES);
  frames(2);
  EXPECT_TRUE(m->sources[0]->isPlaying());
  // Stricter than counting errors: a single warning from building the templates or starting the
  // music fails the test.
  for (const auto& line : log.lines())
    EXPECT_EQ(line.level, eng::LogLevel::Info) << line.message;
}

}  // namespace
