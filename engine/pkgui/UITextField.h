#pragma once
// A text of the packaged UI, with template variables: "{name=default}" markers in the template
// text are replaced by the variables' values when they are flushed.
#include <map>
#include <string>
#include <string_view>

#include "engine/pkgui/UIObject.h"

namespace eng::pkgui {

class UITextField : public UIObject {
 public:
  std::string text() const override { return text_; }
  // Sets the template text and shows it with the current variables.
  void setText(std::string value) override;
  // The text with its markers, as set.
  const std::string& templateText() const { return template_; }

  void SetVar(std::string_view name, std::string value);
  const std::map<std::string, std::string, std::less<>>& templateVars() const { return vars_; }
  // Writes the variables into the shown text.
  void FlushVars();

  float fontSize = 24;
  Color color = Color::white();

 private:
  std::string template_;
  std::string text_;
  std::map<std::string, std::string, std::less<>> vars_;
};

// Texts that read simple markup, and editable texts; they behave as texts here.
class UIRichTextField : public UITextField {};
class UITextInput : public UITextField {
 public:
  std::string promptText;
};

}  // namespace eng::pkgui
