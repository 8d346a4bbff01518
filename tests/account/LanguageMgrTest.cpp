// The localisation manager: texts by key in three languages, missing keys and cells, the
// right-to-left language, the stored choice over the device language, observed views, fonts per
// language and the shipped table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "account/LanguageMgr.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/pkgui/UIContainer.h"
#include "engine/pkgui/UITextField.h"
#include "engine/store/Prefs.h"
#include "framework/util/Util.h"
#include "tests/support/EngineFixture.h"

namespace {

using Language2::LanguageMgr;
using Language2::LanguageUi;
using Language2::LanguageView;

// A '#' in textKey gives one row several keys, so "ok#confirm" is found as "ok" and as "confirm".
// The row "only_en" leaves out its French and Arabic cells on purpose, and the empty textFont
// cells mean that English and French bring no font of their own. Tests depend on the column order
// en, fr, ar.
const char* kTable = R"([
  {"textKey": "languageName", "en": "English", "fr": "Français", "ar": "العربية"},
  {"textKey": "textFont", "en": "", "fr": "", "ar": "Naskh"},
  {"textKey": "ok#confirm", "en": "OK", "fr": "D'accord", "ar": "حسنًا"},
  {"textKey": "cancel", "en": "Cancel", "fr": "Annuler", "ar": "إلغاء"},
  {"textKey": "shop.title#shop.panel.caption", "en": "Shop", "fr": "Boutique", "ar": "المتجر"},
  {"textKey": "only_en", "en": "English only"},
  {"textKey": "icon_flag", "en": "ui://Common/flag_en", "fr": "ui://Common/flag_fr", "ar": "ui://Common/flag_ar"},
  {"textKey": "dot.", "en": "dot", "fr": "point", "ar": "نقطة"}
])";

// A small view tree standing in for packaged-UI views.
class FakeView : public LanguageView {
 public:
  FakeView(Kind k, std::string n, std::string t = "") : k_(k), n_(std::move(n)), text_(std::move(t)) {}
  Kind kind() const override { return k_; }
  std::string name() const override { return n_; }
  bool isDisposed() const override { return disposed; }
  std::vector<std::shared_ptr<LanguageView>> children() const override { return kids; }
  std::string text() const override { return text_; }
  // Counts writes, so a test can tell a skipped refresh from one that writes the same text again.
  void setText(const std::string& t) override {
    text_ = t;
    ++writes;
  }
  // Prompt, icon and text share one string, so a test can check a view of whatever kind through
  // text(), and their setters all add to the write count.
  std::string promptText() const override { return text_; }
  void setPromptText(const std::string& t) override { setText(t); }
  std::string icon() const override { return text_; }
  void setIcon(const std::string& t) override { setText(t); }
  std::shared_ptr<LanguageView> heldComponent() const override { return held; }
  std::string font() const override { return fontName; }
  void reapplyTextFormat() override { ++reapplied; }
  bool isLeftAligned() const override { return !right; }
  void alignRight() override { right = true; }

  // The parent's list keeps the view alive, while the caller gets the concrete type back and can
  // read its counters and flags later.
  std::shared_ptr<FakeView> add(Kind k, std::string n, std::string t = "") {
    auto v = std::make_shared<FakeView>(k, std::move(n), std::move(t));
    kids.push_back(v);
    return v;
  }

  Kind k_;
  std::string n_, text_;
  std::vector<std::shared_ptr<LanguageView>> kids;
  // What an image loader holds is not among children(), so a walk over the tree reaches it only
  // through heldComponent().
  std::shared_ptr<LanguageView> held;
  std::string fontName;
  // Set by hand to play a disposed view; the object itself stays in memory, so its last text can
  // still be read.
  bool disposed = false, right = false;
  int writes = 0, reapplied = 0;
};

class FakeUi : public LanguageUi {
 public:
  std::string defaultFont() const override { return font; }
  void setDefaultFont(const std::string& f) override { font = f; }
  std::shared_ptr<LanguageView> root() const override { return rootView; }
  // The starting font, which has to come back when a language without a font of its own follows
  // one that has it.
  std::string font = "Base";
  std::shared_ptr<FakeView> rootView = std::make_shared<FakeView>(LanguageView::Kind::Component, "root");
};

class LanguageMgrTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The machine's own locale would otherwise decide the language in tests that make no choice. A
    // variable that was not set gets no entry in savedEnv, which is how TearDown knows to leave it
    // unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* v = std::getenv(name);
      if (v) savedEnv[name] = v;
      unsetenv(name);
    }
    savedRoot = eng::Resources::root();
    // The table is written before the resource root moves to its directory, so the first use of
    // the manager finds it there.
    std::ofstream(dir.path() / "language_config.json") << kTable;
    eng::Resources::setRoot(dir.path());
  }
  void TearDown() override {
    eng::Resources::setRoot(savedRoot);
    // Clearing comes before restoring, so a variable that only a test had set does not leak into
    // later tests.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    for (const auto& [name, v] : savedEnv) setenv(name.c_str(), v.c_str(), 1);
    EngineTest::TearDown();
  }
  // Asks for the instance on each call instead of keeping a reference, because one test replaces
  // the engine and with it the manager.
  static LanguageMgr& mgr() { return LanguageMgr::Instance(); }

  pgtest::TempDir dir;
  std::filesystem::path savedRoot;
  std::map<std::string, std::string> savedEnv;
};

TEST_F(LanguageMgrTest, KeysReadInEachOfThreeLanguages) {
  struct Case { const char* code; const char* key; const char* text; };
  const Case cases[] = {{"en", "ok", "OK"},       {"fr", "ok", "D'accord"},    {"ar", "ok", "حسنًا"},
                        {"en", "confirm", "OK"},  {"fr", "cancel", "Annuler"}, {"ar", "cancel", "إلغاء"},
                        {"fr", "shop.title", "Boutique"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.key);
    LanguageMgr::setCurLanguageKey(c.code);
    EXPECT_EQ(LanguageMgr::curLanguageKey(), c.code);
    EXPECT_EQ(mgr().GetTextByKey(c.key), c.text);
    EXPECT_EQ(LanguageMgr::GetLanguageText(c.key), c.text);
  }
  // Each pair is a language code and that language's own cell in the languageName row, in the
  // order of the table.
  EXPECT_EQ(LanguageMgr::supportTypes(),
            (std::vector<std::pair<std::string, std::string>>{{"en", "English"}, {"fr", "Français"}, {"ar", "العربية"}}));
  // The last case above left French chosen. The two switches below therefore go from fr to ar, and
  // from ar past the end of the list to en.
  EXPECT_EQ(mgr().curLanguageName(), "Français");
  EXPECT_EQ(eng::Prefs::GetString("LanguageMgr_languageKey"), "fr");
  // The test switch walks the languages in table order and wraps.
  LanguageMgr::SwitchLanguage_Test();
  EXPECT_EQ(LanguageMgr::curLanguageKey(), "ar");
  LanguageMgr::SwitchLanguage_Test();
  EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
}

TEST_F(LanguageMgrTest, AMissingKeyOrCellGivesTheKeyBackAndIsLogged) {
  // The capture has to exist before the manager is first used, because missing cells are reported
  // while the table loads, before a key is looked up.
  eng::LogCapture log;
  LanguageMgr::setCurLanguageKey("fr");
  EXPECT_TRUE(log.contains("LoadLanguageConfigError:only_en, miss:fr"));
  // Arabic is reported although French is the chosen language, so the check at load time is not
  // limited to the current one.
  EXPECT_TRUE(log.contains("LoadLanguageConfigError:only_en, miss:ar"));
  EXPECT_FALSE(log.contains("LoadLanguageConfigError:textFont")) << "the font row needs no text";

  EXPECT_EQ(mgr().GetTextByKey("nope"), std::nullopt);
  // The row exists but has no French cell. The English text is not used in its place; the lookup
  // gives nothing, just as for an unknown key.
  EXPECT_EQ(mgr().GetTextByKey("only_en"), std::nullopt);
  EXPECT_EQ(mgr().GetTextByKey(" "), std::nullopt);
  // GetTextByKey reports a miss as nullopt, while GetLanguageText and SetText fall back to the key
  // itself, so a view shows the key and not an empty text.
  EXPECT_EQ(LanguageMgr::GetLanguageText("nope"), "nope");
  // The commas in this message are full-width characters and have to match exactly.
  EXPECT_TRUE(log.contains("，key=nope，_languageKey=fr"));
  FakeView field(LanguageView::Kind::TextField, "label");
  mgr().SetText(field, "nope");
  EXPECT_EQ(field.text(), "nope");

  // An unsupported language is refused and changes nothing.
  LanguageMgr::setCurLanguageKey("de");
  EXPECT_TRUE(log.contains("GameLanguage This language is not supported: de"));
  EXPECT_EQ(LanguageMgr::curLanguageKey(), "fr");
}

TEST_F(LanguageMgrTest, ArabicIsRightToLeftAndRightAlignsLeftAlignedTexts) {
  LanguageMgr::setCurLanguageKey("fr");
  EXPECT_FALSE(mgr().IsRTLText());
  FakeView latin(LanguageView::Kind::TextField, "a");
  mgr().SetText(latin, "ok");
  EXPECT_FALSE(latin.right);

  LanguageMgr::setCurLanguageKey("ar");
  EXPECT_TRUE(mgr().IsRTLText());
  // A new view is needed here, since it must start left-aligned for the change to show.
  FakeView arabic(LanguageView::Kind::TextField, "b");
  mgr().SetText(arabic, "cancel");
  EXPECT_EQ(arabic.text(), "إلغاء");
  EXPECT_TRUE(arabic.right);
}

TEST_F(LanguageMgrTest, TheStoredChoiceWinsOverTheDeviceLanguage) {
  // Device and store disagree, and nothing calls setCurLanguageKey, so the first read of the
  // language has to settle it.
  setenv("LANG", "fr_FR.UTF-8", 1);
  eng::Prefs::SetString("LanguageMgr_languageKey", "ar");
  EXPECT_EQ(LanguageMgr::curLanguageKey(), "ar");
}

TEST_F(LanguageMgrTest, WithoutAChoiceTheDeviceLanguageIsTakenOnceAndStored) {
  struct Case { const char* lcAll; const char* lang; const char* expected; const char* type; };
  // A null lcAll leaves LC_ALL unset. German is not in the table, so it ends in the default,
  // English. In the last row "C" names no supported language, and LANG is not tried after it: the
  // French there is ignored and English results.
  const Case cases[] = {{nullptr, "fr_FR.UTF-8", "fr", "Device"},
                        {"AR_EG.UTF-8", "fr_FR.UTF-8", "ar", "Device"},  // LC_ALL first, any letter case
                        {nullptr, "de_DE.UTF-8", "en", "Default"},
                        {"C", "fr_FR.UTF-8", "en", "Default"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The old engine is destroyed first; a plain assignment would build the new one while the old
    // one was still alive.
    engine.reset();
    engine = std::make_unique<eng::Engine>();  // a fresh manager and store
    eng::Resources::setRoot(dir.path());
    for (const char* name : {"LC_ALL", "LANG"}) unsetenv(name);
    if (c.lcAll) setenv("LC_ALL", c.lcAll, 1);
    setenv("LANG", c.lang, 1);
    Util::IsLog = true;
    eng::LogCapture log;
    // This first read makes the choice, and the next two checks show that it was stored and that
    // its origin was logged once.
    EXPECT_EQ(LanguageMgr::curLanguageKey(), c.expected);
    EXPECT_EQ(eng::Prefs::GetString("LanguageMgr_languageKey"), c.expected);
    EXPECT_EQ(log.countContaining(std::string("Type=") + c.type), 1);
    setenv("LANG", "ar_SA.UTF-8", 1);  // a later device change does not move a made choice
    EXPECT_EQ(LanguageMgr::curLanguageKey(), c.expected);
  }
}

TEST_F(LanguageMgrTest, ObservedViewsFollowTheLanguageAndLeaveWhenDisposed) {
  LanguageMgr::setCurLanguageKey("en");
  auto page = std::make_shared<FakeView>(LanguageView::Kind::Component, "shop");
  // "unset" is no key in the table, so this text can only be found by its path: page "shop" and
  // child "title" give "shop.title". The caption below goes one level deeper, to
  // "shop.panel.caption".
  auto title = page->add(LanguageView::Kind::TextField, "title", "unset");
  auto panel = page->add(LanguageView::Kind::Component, "panel");
  auto caption = panel->add(LanguageView::Kind::TextField, "caption", "unset");
  // No row matches the path "shop.panel.okText", so the view's own text "ok" serves as the key.
  // The input's prompt and the flag's icon are keys in the same way.
  auto ok = panel->add(LanguageView::Kind::TextField, "okText", "ok");
  auto input = page->add(LanguageView::Kind::TextInput, "name", "cancel");
  auto flag = page->add(LanguageView::Kind::ImageLoader, "flag", "icon_flag");
  auto loader = page->add(LanguageView::Kind::ImageLoader, "holder");
  auto held = std::make_shared<FakeView>(LanguageView::Kind::Component, "inner");
  auto inner = held->add(LanguageView::Kind::TextField, "t", "confirm");
  loader->held = held;
  auto plain = page->add(LanguageView::Kind::TextField, "plain", "not a key");

  int changes = 0;
  int owner = 0;
  // The address of owner only serves as a token, by which Remove finds this callback again further
  // down.
  mgr().listener().OnLanguageChange(&owner, [&] { ++changes; });
  LanguageMgr::AddObserver(page, true);
  EXPECT_EQ(title->text(), "Shop") << "by the page's prefix and child path";
  EXPECT_EQ(caption->text(), "Shop");
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_EQ(input->text(), "Cancel");
  EXPECT_EQ(flag->text(), "ui://Common/flag_en");
  EXPECT_EQ(inner->text(), "OK");
  EXPECT_EQ(plain->text(), "not a key");
  // The six are title, caption, ok, input, flag and inner. The containers and the text without a
  // key are not observed.
  EXPECT_EQ(mgr().observedCount(), 6u);

  LanguageMgr::setCurLanguageKey("fr");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(title->text(), "Boutique");
  EXPECT_EQ(ok->text(), "D'accord");
  EXPECT_EQ(input->text(), "Annuler");
  EXPECT_EQ(flag->text(), "ui://Common/flag_fr");
  const int writes = ok->writes;
  mgr().RefreshText();  // every view is up to date: nothing is written again
  EXPECT_EQ(ok->writes, writes);

  // One view leaves by disposal and one by RemoveObserver. Both keep their French text through the
  // next switch, and the count falls from 6 to 4.
  ok->disposed = true;
  LanguageMgr::RemoveObserver(input);
  LanguageMgr::setCurLanguageKey("ar");
  EXPECT_EQ(ok->text(), "D'accord");
  EXPECT_EQ(input->text(), "Annuler");
  EXPECT_EQ(title->text(), "المتجر");
  EXPECT_EQ(mgr().observedCount(), 4u);
  mgr().listener().Remove(&owner);
  LanguageMgr::setCurLanguageKey("en");
  // The callback ran for fr and ar. The first "en" came before it was registered and the last one
  // after it was removed.
  EXPECT_EQ(changes, 2);
}

TEST_F(LanguageMgrTest, PackagedUiViewsAreTranslatedUntilDisposed) {
  LanguageMgr::setCurLanguageKey("en");
  auto page = std::make_shared<eng::pkgui::UIContainer>();
  page->name = "shop";
  auto title = std::make_shared<eng::pkgui::UITextField>();
  title->name = "title";
  auto button = std::make_shared<eng::pkgui::UITextField>();
  button->name = "button";
  // Button and input carry their keys as text and prompt, while the title has no text and is found
  // by the path "shop.title".
  button->setText("cancel");
  auto input = std::make_shared<eng::pkgui::UITextInput>();
  input->name = "input";
  input->promptText = "ok";
  page->AddChild(title);
  page->AddChild(button);
  page->AddChild(input);

  LanguageMgr::AddObserver(Language2::PkgUiView::Of(page.get()));
  EXPECT_EQ(title->text(), "Shop");
  EXPECT_EQ(button->text(), "Cancel");
  EXPECT_EQ(input->promptText, "OK");
  LanguageMgr::setCurLanguageKey("fr");
  EXPECT_EQ(title->text(), "Boutique");
  EXPECT_EQ(button->text(), "Annuler");

  // Disposed but still held by the local pointer, so its text can be read after the switch. Of the
  // three observed views, title and input remain.
  button->Dispose();
  LanguageMgr::setCurLanguageKey("ar");
  EXPECT_EQ(title->text(), "المتجر");
  EXPECT_EQ(button->text(), "Annuler") << "a disposed text is left alone";
  EXPECT_EQ(mgr().observedCount(), 2u);
  // The title is owned by the local pointer and by the page, so both must go before it is
  // destroyed. The input is still held locally and is the one view left in the count.
  title.reset();
  page.reset();  // gone entirely: its views count as disposed
  EXPECT_EQ(mgr().observedCount(), 1u);
}

TEST_F(LanguageMgrTest, TheDefaultFontFollowsTheLanguageAndComesBack) {
  auto ui = std::make_shared<FakeUi>();
  auto field = ui->rootView->add(LanguageView::Kind::TextField, "f");
  auto other = ui->rootView->add(LanguageView::Kind::TextField, "g");
  other->fontName = "Mono";
  // The UI is handed over before a language is chosen, so "Base" is in place as the font to return
  // to. French has an empty textFont cell and leaves it alone.
  mgr().SetUi(ui);
  LanguageMgr::setCurLanguageKey("fr");
  EXPECT_EQ(ui->font, "Base");
  // The fake does not take over the default font by itself, so the field is given the Arabic font
  // by hand. It then matches the new default and is reformatted once, while "Mono" matches neither
  // font.
  field->fontName = "Naskh";
  LanguageMgr::setCurLanguageKey("ar");
  EXPECT_EQ(ui->font, "Naskh");
  EXPECT_EQ(field->reapplied, 1);
  EXPECT_EQ(other->reapplied, 0) << "a text with a font of its own keeps it";
  LanguageMgr::setCurLanguageKey("en");
  EXPECT_EQ(ui->font, "Base");
}

TEST_F(LanguageMgrTest, WithoutATableOnlyEnglishIsSupported) {
  // The file goes before the manager is first used, so loading finds no table at all.
  std::filesystem::remove(dir.path() / "language_config.json");
  EXPECT_EQ(LanguageMgr::supportTypes(), (std::vector<std::pair<std::string, std::string>>{{"en", "English"}}));
  EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
  EXPECT_EQ(LanguageMgr::GetLanguageText("ok"), "ok");
}

TEST_F(LanguageMgrTest, TheShippedTableHasEveryTextInEveryLanguage) {
  // Back to the real resources before the manager is first used, so it loads the shipped table and
  // not the small one.
  eng::Resources::setRoot(savedRoot);
  Util::IsLog = true;
  eng::LogCapture log;
  const auto& types = LanguageMgr::supportTypes();
  // A lower bound, so that adding a language to the shipped table does not break the test.
  ASSERT_GE(types.size(), 3u);
  EXPECT_EQ(log.countContaining("LoadLanguageConfigError"), 0);
  LanguageMgr::setCurLanguageKey("ar");
  EXPECT_TRUE(mgr().IsRTLText());
  // value_or turns a missing text into the key, so a missing row and a row that merely repeats its
  // key both fail here.
  EXPECT_NE(mgr().GetTextByKey("common_ok").value_or("common_ok"), "common_ok");
}

}  // namespace
