// The settings popup (volumes reaching the mixer, the rounding switch, the follow rewards, what a
// restart keeps) and the exit panel's back-key run.
#include "world/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/BuyAmount.h"
#include "economy/GameWallet.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/net/UrlOpener.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "world/ExitPanel.h"
#include "world/MusicManager.h"
#include "world/SoundsManager.h"

namespace {

// makeSettings hands these two colours to the popup, so expectDisplay can tell a lit bar from an
// unlit one by exact comparison.
const eng::Color kOn{1, 0.8f, 0, 1}, kOff{0.3f, 0.3f, 0.3f, 1};

// The popup is not built in SetUp: several tests must store preferences or switch to an account
// first, because a Settings object reads that state when it starts.
class SettingsTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    // The recorder keeps the addresses the follow buttons hand over in a list, which the tests
    // read back through opened().
    eng::UrlOpener::useRecorder(true);
    engine->createObject("Wallet")->addComponent<GameWallet>();
    // Two sound sources instead of one, so that a level pushed to the first source alone would
    // fail expectMixer.
    sounds = makeSources<SoundsManager>("Sounds", 2, soundSrc);
    music = makeSources<MusicManager>("Music", 1, musicSrc);
    music->showMusic(0);
    for (auto* s : soundSrc) s->Play();
  }

  // Puts n sources and their manager on one object. `out` only receives plain pointers for later
  // checks; the components belong to the engine's object.
  template <class T>
  T* makeSources(const char* name, int n, std::vector<eng::AudioSource*>& out) {
    eng::GameObject* g = engine->createObject(name);
    // Kept inactive until the sources and the manager are all attached, so nothing wakes on a
    // half-built object.
    g->setActive(false);
    for (int i = 0; i < n; ++i) {
      auto* s = g->addComponent<eng::AudioSource>();
      s->clip = eng::AudioClip::silent(std::string(name) + std::to_string(i), 600);
      // Has to be set before the object is activated. SetUp then starts the sounds by hand.
      s->playOnAwake = false;
      s->loop = true;
      out.push_back(s);
    }
    T* m = g->addComponent<T>();
    g->setActive(true);
    return m;
  }

  // Makes four images, name0 to name3. Index 0 is the off mark and 1 to 3 are the bars, so a bar's
  // index equals the lowest level that lights it.
  std::vector<eng::Ref<eng::Image>> bars(eng::GameObject* parent, const char* name) {
    std::vector<eng::Ref<eng::Image>> v;
    for (int i = 0; i < 4; ++i)
      v.emplace_back(engine->createObject(name + std::to_string(i), parent)->addComponent<eng::Image>());
    return v;
  }

  // The popup as the scene builds it, started by one frame.
  Settings* makeSettings() {
    eng::GameObject* g = engine->createObject("Settings");
    // Settings must not wake before its references, addresses and colours are filled in, hence the
    // activation at the very end.
    g->setActive(false);
    auto* s = g->addComponent<Settings>();
    s->popup = engine->createObject("popup", g);
    s->soundTextures = bars(s->popup.get(), "sound");
    s->musicTextures = bars(s->popup.get(), "music");
    s->soundText = engine->createObject("soundText", s->popup.get())->addComponent<eng::Text>();
    s->musicText = engine->createObject("musicText", s->popup.get())->addComponent<eng::Text>();
    s->roundingText = engine->createObject("roundingText", s->popup.get())->addComponent<eng::Text>();
    s->facebookBonus = engine->createObject("fbBonus", s->popup.get());
    s->facebookBonusD = engine->createObject("fbBonusD", s->popup.get());
    s->tweeterBonus = engine->createObject("twBonus", s->popup.get());
    s->tweeterBonusD = engine->createObject("twBonusD", s->popup.get());
    // The two addresses differ, so the recorded list shows which button was pressed.
    s->facebookUrl = "https://follow.example/a";
    s->tweeterUrl = "https://follow.example/b";
    s->activeColor = kOn;
    s->disableColor = kOff;
    g->setActive(true);
    frames(1);
    return s;
  }

  // Every source of a manager pushed this volume to the mixer.
  static void expectMixer(const std::vector<eng::AudioSource*>& srcs, float v, const char* what) {
    for (auto* s : srcs) EXPECT_FLOAT_EQ(s->mixerVolume(), v) << what;
  }
  // The off mark is active only at level 0, and bars 1 up to the level are lit. At level 2 the
  // mark is hidden, bars 1 and 2 have kOn and bar 3 has kOff.
  static void expectDisplay(const std::vector<eng::Ref<eng::Image>>& b, int level) {
    EXPECT_EQ(b[0]->gameObject()->activeSelf(), level == 0) << "the off mark at level " << level;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(b[i]->color, i <= level ? kOn : kOff) << "bar " << i << " at level " << level;
  }

  SoundsManager* sounds = nullptr;
  MusicManager* music = nullptr;
  std::vector<eng::AudioSource*> soundSrc, musicSrc;
};

// Walks each button once around its whole cycle. A tap lowers the level by one and OFF wraps to
// HIGH, so four taps end where they began.
TEST_F(SettingsTest, EachVolumeLevelReachesTheMixerAndTheDisplay) {
  Settings* s = makeSettings();
  frames(1);
  // First start: sound HIGH, music MEDIUM, rounding off.
  EXPECT_EQ(s->soundText->text, "Sounds:\nHIGH");
  EXPECT_EQ(s->musicText->text, "Music:\nMEDIUM");
  EXPECT_EQ(s->roundingText->text, "Rounding: OFF");
  expectMixer(soundSrc, 1.0f, "first start");
  expectMixer(musicSrc, 0.66f, "first start");
  expectDisplay(s->soundTextures, 3);
  expectDisplay(s->musicTextures, 2);

  // `level` is the number that is stored, `name` the word on the button and `volume` what the
  // mixer gets: 3 gives 1.0, 2 gives 0.66, 1 gives 0.33 and 0 gives silence.
  struct Step { int level; const char* name; float volume; };
  // The list begins at MEDIUM because the sound starts at HIGH and the first tap already moves it:
  // 3, 2, 1, 0, 3.
  const Step soundSteps[] = {{2, "MEDIUM", 0.66f}, {1, "LOW", 0.33f}, {0, "OFF", 0.0f}, {3, "HIGH", 1.0f}};
  for (const Step& st : soundSteps) {
    s->onSound();
    frames(1);
    SCOPED_TRACE(st.name);
    EXPECT_EQ(s->soundVol, st.level);
    EXPECT_EQ(s->soundText->text, std::string("Sounds:\n") + st.name);
    expectDisplay(s->soundTextures, st.level);
    expectMixer(soundSrc, st.volume, "sound");
    // The music stays at its starting level through the whole sound loop, which shows that the two
    // buttons do not share a level.
    expectMixer(musicSrc, 0.66f, "music untouched by the sound button");
    // Checked after each tap while the popup still exists: the level is stored as part of the
    // change, not when the popup goes away.
    EXPECT_EQ(eng::Prefs::GetInt("sound_key"), st.level);
  }
  // Music starts one level lower than sound, so its cycle begins at LOW and comes back to MEDIUM.
  const Step musicSteps[] = {{1, "LOW", 0.33f}, {0, "OFF", 0.0f}, {3, "HIGH", 1.0f}, {2, "MEDIUM", 0.66f}};
  for (const Step& st : musicSteps) {
    s->onMusic();
    frames(1);
    SCOPED_TRACE(st.name);
    EXPECT_EQ(s->musicText->text, std::string("Music:\n") + st.name);
    expectDisplay(s->musicTextures, st.level);
    expectMixer(musicSrc, st.volume, "music");
    EXPECT_EQ(eng::Prefs::GetInt("music_key"), st.level);
  }
  // The rule on its own, without a popup: 0 wraps up to 3, any other level shown here goes down by
  // one.
  EXPECT_EQ(Settings::nextVolume(0), 3);
  EXPECT_EQ(Settings::nextVolume(2), 1);
}

// Settings::rounding() is static and must give an answer even when no popup exists, so it is asked
// once before makeSettings.
TEST_F(SettingsTest, RoundingTellsEveryRowAndIsReadDirectly) {
  auto* amount = engine->createObject("BuyAmount")->addComponent<BuyAmount>();
  int shown = 0;
  // The lambda ignores its arguments and only counts calls. It holds `shown` by reference, so the
  // counter has to live as long as the event can fire.
  amount->OnBuyAmountChange.add([&](BuyType, const std::string&) { ++shown; });
  EXPECT_FALSE(Settings::rounding()) << "no settings: off";
  Settings* s = makeSettings();
  // The popup's start may notify the rows too. Counting again from zero makes the 1 below belong
  // to the tap alone.
  shown = 0;
  s->onRounding();
  EXPECT_TRUE(Settings::rounding());
  EXPECT_EQ(s->roundingText->text, "Rounding: ON");
  EXPECT_EQ(shown, 1) << "every row shows its price again";
  // The key must keep exactly this spelling, since a saved switch is looked up under it.
  EXPECT_EQ(eng::Prefs::GetInt("rouding_key"), 1);
  s->onRounding();
  EXPECT_FALSE(Settings::rounding());
  EXPECT_EQ(s->roundingText->text, "Rounding: OFF");
  EXPECT_EQ(eng::Prefs::GetInt("rouding_key"), 0);
}

// A restart is played by closing the preferences, destroying the popup and opening the same folder
// again for a new popup, which then has only the stored values to go by.
TEST_F(SettingsTest, TheSwitchesAndRewardsSurviveARestart) {
  pgtest::TempDir dir;
  ASSERT_TRUE(eng::Prefs::open(dir.path()));
  // With an argument the call sets the balance, without one it reads it. Starting at 10 makes the
  // expected sum 10 + 25 = 35 differ from a bare reward.
  GameWallet::totalDiamonds(10);
  Settings* s = makeSettings();
  s->onSound();  // MEDIUM
  s->onSound();  // LOW
  s->onMusic();  // LOW
  s->onRounding();
  s->onTwitter();
  eng::Prefs::reset();  // the game ends: saved and closed
  // The old popup goes as well, so the levels and flags checked below belong to a freshly started
  // object.
  engine->destroy(s->gameObject());
  frames(1);

  ASSERT_TRUE(eng::Prefs::open(dir.path()));
  Settings* again = makeSettings();
  frames(1);
  EXPECT_EQ(again->soundVol, 1);
  EXPECT_EQ(again->musicVol, 1);
  EXPECT_TRUE(again->isRounding);
  EXPECT_EQ(again->roundingText->text, "Rounding: ON");
  expectMixer(soundSrc, 0.33f, "restored sound");
  expectMixer(musicSrc, 0.33f, "restored music");
  EXPECT_TRUE(again->wasTweeter);
  EXPECT_FALSE(again->tweeterBonus->activeSelf()) << "a used button's reward marks stay hidden";
  EXPECT_FALSE(again->tweeterBonusD->activeSelf());
  EXPECT_TRUE(again->facebookBonus->activeSelf());
  // Read from the preferences, not from the wallet object: flag and diamonds have to be stored
  // together, or a restart could lose a reward already marked as taken.
  EXPECT_EQ(eng::Prefs::GetInt("walletdiamond"), 35) << "the reward was saved with its flag";
  // The wallet object was not rebuilt, so its balance is set to the stored amount by hand. A
  // second payment would then show up as 60.
  GameWallet::totalDiamonds(35);
  again->onTwitter();
  EXPECT_EQ(GameWallet::totalDiamonds(), 35) << "no second reward after a restart";
  eng::Prefs::reset();  // closed before the folder goes
}

// The first tap on a button pays 25, hides its two reward marks and closes the popup; later taps
// do nothing but hand over the address.
TEST_F(SettingsTest, EachFollowButtonPaysOnceAndOpensItsPageOnlyThroughTheOpener) {
  GameWallet::totalDiamonds(0);
  Settings* s = makeSettings();
  s->popupON();
  s->onFacebook();
  EXPECT_EQ(GameWallet::totalDiamonds(), 25);
  EXPECT_FALSE(s->popup->activeSelf()) << "the first tap closes the popup";
  EXPECT_FALSE(s->facebookBonus->activeSelf());
  EXPECT_FALSE(s->facebookBonusD->activeSelf());
  EXPECT_TRUE(s->tweeterBonus->activeSelf());
  EXPECT_EQ(eng::Prefs::GetInt("facebook_visited"), 1);
  // Opened again so that the second tap has a popup it could close.
  s->popupON();
  s->onFacebook();
  EXPECT_EQ(GameWallet::totalDiamonds(), 25) << "once per button";
  EXPECT_TRUE(s->popup->activeSelf()) << "a later tap only opens the page";
  // The address appears twice although the reward was paid once: opening the page does not depend
  // on the visited flag.
  EXPECT_EQ(eng::UrlOpener::opened(), (std::vector<std::string>{"https://follow.example/a", "https://follow.example/a"}));

  // A page the opener refuses still pays, once, and nothing else is launched.
  s->tweeterUrl = "file:///etc/passwd";
  // The capture has to exist before the taps, otherwise the refusal message would be missed.
  eng::LogCapture log;
  s->onTwitter();
  s->onTwitter();
  // 25 from the first button plus 25 from this one. Two refused taps still add the reward a single
  // time.
  EXPECT_EQ(GameWallet::totalDiamonds(), 50) << "both buttons together pay 50";
  EXPECT_EQ(eng::Prefs::GetInt("tweeter_visited"), 1);
  // Both entries come from the first button, so the refused address never got into the list.
  EXPECT_EQ(eng::UrlOpener::opened().size(), 2u);
  EXPECT_TRUE(log.contains("could not be opened"));
}

// Follows one popup through three states: account still loading, account loaded, logged out again.
// The popup is never rebuilt, so its marks must follow the wallet's grants by themselves.
TEST_F(SettingsTest, ForAnAccountTheRewardWaitsForItsBalanceAndIsPaidOnceForTheAccount) {
  eng::Prefs::SetInt("facebook_visited", 1);  // the device's own reward, taken logged out
  // Grants and diamonds both move to the account's own keys before the popup starts. With only one
  // of them switched, a flag and its payment would end up in different places.
  GameWallet::useAccountGrants("1000001", "walletgrants_1000001");
  GameWallet::useDiamondSlot("walletdiamond_1000001");
  Settings* s = makeSettings();
  EXPECT_TRUE(s->facebookBonus->activeSelf()) << "the device's reward is not the account's";
  s->popupON();
  s->onFacebook();  // the account's balance has not loaded yet
  // The tap is remembered but not paid. Before the grants are known, nobody can tell whether the
  // account has had this reward already.
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);
  EXPECT_TRUE(s->facebookBonus->activeSelf()) << "still offered";
  EXPECT_EQ(eng::UrlOpener::opened(), std::vector<std::string>{"https://follow.example/a"}) << "the page opens all the same";

  // The balance arrives: the waiting reward is paid, once; the account took the other one before.
  GameWallet::grantsLoaded({"tweeter_visited"});
  // Only the tapped reward pays: 0 + 25. The other one is in the loaded list, so its mark
  // disappears without a payment.
  EXPECT_EQ(GameWallet::totalDiamonds(), 25);
  EXPECT_FALSE(s->facebookBonus->activeSelf());
  EXPECT_FALSE(s->tweeterBonus->activeSelf());
  // Neither tap may pay now, one reward having just been paid and the other having come with the
  // loaded grants.
  s->onFacebook();
  s->onTwitter();
  EXPECT_EQ(GameWallet::totalDiamonds(), 25);

  // Logged out again: the device's own rewards count, the second one is still to be had.
  GameWallet::useDeviceGrants();
  GameWallet::useDiamondSlot("walletdiamond");
  // The device's flag set at the start of the test is valid again, while the account's tweeter
  // grant does not carry over to the device.
  EXPECT_FALSE(s->facebookBonus->activeSelf());
  EXPECT_TRUE(s->tweeterBonus->activeSelf());
}

// A level outside 0 to 3 is replaced by the first-start value, not by the nearest bound: -2
// becomes 2 for music, where clamping would give 0.
TEST_F(SettingsTest, ADamagedStoredLevelFallsBackToTheDefault) {
  // Both values must be stored before makeSettings, because the levels are read when the popup
  // starts.
  eng::Prefs::SetInt("sound_key", 9);
  eng::Prefs::SetInt("music_key", -2);
  eng::LogCapture log;
  Settings* s = makeSettings();
  EXPECT_EQ(s->soundVol, 3);
  EXPECT_EQ(s->musicVol, 2);
  EXPECT_TRUE(log.contains("\"sound_key\" = 9 is not a volume level"));
}

// --- exit panel ------------------------------------------------------------------------------

class ExitPanelTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    // Without the input system the injected back key would not reach the panel.
    eng::InputSystem::install(*engine);
  }
};

TEST_F(ExitPanelTest, ThreeQuickBackPressesOpenThePanelAndFewerDoNothing) {
  // Seconds between presses (the first press comes after a short wait).
  struct Case { const char* name; std::vector<float> gaps; bool opens; };
  // Each gap is the wait before one press, so the number of gaps is the number of presses. A pause
  // of more than a second starts the count again: after 0.5 and 1.2 the third press counts as a
  // first one.
  const Case cases[] = {
      {"once", {0.1f}, false},
      {"twice", {0.1f, 0.5f}, false},
      {"three, half a second apart", {0.1f, 0.5f, 0.5f}, true},
      {"two, a pause over a second, one more", {0.1f, 0.5f, 1.2f}, false},
      {"a pause, then three quick ones", {0.1f, 1.5f, 0.3f, 0.3f}, true},
      {"four quick ones leave it open", {0.1f, 0.2f, 0.2f, 0.2f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new panel for each case, so no presses are carried over from the case before.
    eng::GameObject* g = engine->createObject("ExitPanel");
    auto* e = g->addComponent<ExitPanel>();
    e->panel = engine->createObject("panel", g);
    e->panel->setActive(false);
    frames(1);
    for (float gap : c.gaps) {
      // Turns the gap into whole frames of 0.05 s; adding 0.5 rounds to the nearest instead of
      // cutting off. A gap of 0.5 gives 10 frames, and with the frame that handles a press the
      // presses lie 0.55 s apart.
      frames(static_cast<int>(gap / 0.05f + 0.5f), 0.05f);
      eng::Input::injectKey(eng::KeyCode::Escape);
      frames(1, 0.05f);
    }
    EXPECT_EQ(e->panel->activeSelf(), c.opens);
    // Holds in each round of the loop, so Instance must move on to the new panel after the old one
    // is destroyed.
    EXPECT_EQ(ExitPanel::Instance, e);
    if (c.opens) {
      e->OnNo();
      EXPECT_FALSE(e->panel->activeSelf());
    }
    // The extra frame lets the destruction finish before the next case creates its own panel and
    // presses keys.
    engine->destroy(g);
    frames(1);
  }
}

// Settings is given no reference to the panel, so it has to find it by itself. Showing the panel
// does not end the game; only the Yes button asks the engine to quit.
TEST_F(ExitPanelTest, TheSettingsExitButtonShowsThePanelAndYesQuits) {
  eng::GameObject* g = engine->createObject("ExitPanel");
  auto* e = g->addComponent<ExitPanel>();
  e->panel = engine->createObject("panel", g);
  e->panel->setActive(false);
  // None of the popup's fields are set here: the exit button must work without them.
  auto* s = engine->createObject("Settings")->addComponent<Settings>();
  frames(1);
  s->onExit();
  EXPECT_TRUE(e->panel->activeSelf());
  EXPECT_FALSE(engine->quitRequested());
  e->OnYes();
  EXPECT_TRUE(engine->quitRequested());
}

}  // namespace
