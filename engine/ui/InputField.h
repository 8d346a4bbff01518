#pragma once
// A one-line text entry. A tap focuses it; typed text (SDL text input, or Input::injectText)
// goes in, Backspace removes the last character, Return or a tap elsewhere ends the edit and
// raises onEndEdit with the text. Password fields show one '*' per character.
#include <string>

#include "engine/core/Object.h"
#include "engine/data/BoundEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace eng {

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
 public:
  enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress,
                           Password, Pin, Custom };

  ContentType contentType = ContentType::Standard;
  // Characters allowed at most; 0: no limit.
  int characterLimit = 0;
  Ref<Text> textComponent;   // shows the text (masked for passwords)
  Ref<Graphic> placeholder;  // shown while the text is empty
  BoundEvent<std::string> onValueChanged;
  BoundEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text (cut to the limit); raises onValueChanged when it changes.
  void setText(std::string value);
  void setTextWithoutNotify(std::string value);
  bool isFocused() const { return focused_; }
  // Focuses it as a tap would (selects it in the event system).
  void activateInputField();
  // Ends the edit (onEndEdit fires if it was focused).
  void deactivateInputField();
  // What the text component shows for the current text.
  std::string displayText() const;

  void update() override;
  void lateUpdate() override;
  void onDisable() override;
  void onPointerClick(PointerEventData& e) override;
  void onSelect() override;
  void onDeselect() override;

 private:
  std::string filter(std::string_view typed) const;
  std::string text_;
  bool focused_ = false;
};

}  // namespace eng
