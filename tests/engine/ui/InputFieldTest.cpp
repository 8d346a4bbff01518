/*
 * Checks the text field's focus, typing, filtering and notifications. A tap gives the field focus,
 * injected text and keys reach it on the following frames, and Return or a tap elsewhere ends the
 * edit and reports the text. The fixture builds one field with its display text and placeholder,
 * and collects the reported texts in a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

class InputFieldTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    c = canvas();
    eng::Image* bg = image(c, "field", {0, 0}, {400, 60});
    field = bg->gameObject()->addComponent<eng::InputField>();
    shown = rect(bg->gameObject(), "text", {0, 0}, {380, 50})->addComponent<eng::Text>();
    // Keeps the display text out of raycasts, so that a tap aimed at the field does not stop at
    // it.
    shown->raycastTarget = false;
    hint = rect(bg->gameObject(), "placeholder", {0, 0}, {380, 50})->addComponent<eng::Text>();
    hint->text = "E-mail";
    field->textComponent = shown;
    field->placeholder = hint;
    field->onEndEdit.add([this](const std::string& s) { ended.push_back(s); });
    frames(1);
  }
  void type(const char* s) {
    eng::Input::injectText(s);
    frames(1);
  }
  eng::GameObject* c = nullptr;
  eng::InputField* field = nullptr;
  eng::Text* shown = nullptr;
  eng::Text* hint = nullptr;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TapFocusesTypingEntersTextReturnEndsTheEdit) {
  type("ignored");
  EXPECT_EQ(field->text(), "") << "typing goes nowhere before a tap";
  EXPECT_TRUE(hint->enabled());

  tapCanvas(288, 512);
  EXPECT_TRUE(field->isFocused());
  EXPECT_FALSE(hint->enabled());
  type("ab");
  type("cé");
  EXPECT_EQ(field->text(), "abcé");
  // é takes two bytes in UTF-8, so the text has to go from five bytes to three.
  eng::Input::injectKey(eng::KeyCode::Backspace);
  frames(2);
  EXPECT_EQ(field->text(), "abc") << "Backspace removes one whole character";
  EXPECT_TRUE(ended.empty());

  eng::Input::injectKey(eng::KeyCode::Return);
  frames(2);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
  EXPECT_EQ(shown->text, "abc");
}

TEST_F(InputFieldTest, TapElsewhereEndsTheEditOnce) {
  tapCanvas(288, 512);
  type("x");
  tapCanvas(20, 20);
  // The edit is already over by now, so this second tap must not report it again.
  tapCanvas(30, 30);
  EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
  EXPECT_EQ(eng::EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(InputFieldTest, PasswordShowsOneStarPerCharacterAndLimitCuts) {
  field->contentType = eng::InputField::ContentType::Password;
  field->characterLimit = 5;
  tapCanvas(288, 512);
  // Eight characters in nine bytes. The limit of five counts characters, so the kept pä55w is six
  // bytes long and shows five stars.
  type("pä55word");
  EXPECT_EQ(field->text(), "pä55w");
  EXPECT_EQ(field->displayText(), "*****");
  field->contentType = eng::InputField::ContentType::Standard;
  EXPECT_EQ(field->displayText(), "pä55w");
}

TEST_F(InputFieldTest, NumberFieldsKeepOnlyDigitsAndControlCharactersNeverEnter) {
  field->contentType = eng::InputField::ContentType::IntegerNumber;
  tapCanvas(288, 512);
  type("-1a2\t3");
  EXPECT_EQ(field->text(), "-123");
  // Changing the type in mid-edit keeps the focus and the text so far; the control character is
  // dropped and z is appended.
  field->contentType = eng::InputField::ContentType::Standard;
  type("\x01z");
  EXPECT_EQ(field->text(), "-123z");
}

TEST_F(InputFieldTest, ValueChangeFiresPerEditNotForTheSameText) {
  std::vector<std::string> changes;
  field->onValueChanged.add([&](const std::string& s) { changes.push_back(s); });
  field->setText("a");
  // The same text as before, so no second notification. The silent setter below does change the
  // text, yet adds none either.
  field->setText("a");
  field->setTextWithoutNotify("b");
  EXPECT_EQ(changes, (std::vector<std::string>{"a"}));
  EXPECT_EQ(field->text(), "b");
}

}  // namespace
