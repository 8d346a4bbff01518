/*
 * Edits a text while focused. update() adds the filtered typing, applies Backspace and hands the
 * result to setText(); lateUpdate() then writes the shown form and the caret to the text
 * component. Focus starts in onSelect() and normally ends in onDeselect(), which raises onEndEdit.
 * Both return early when there is nothing to change, so clicks, selection and calls from code may
 * overlap.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace eng {

namespace {

// UTF-8 continuation bytes look like 10xxxxxx, so counting the other bytes counts the characters.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t codepoints(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if (!isContinuation(c)) ++n;
  return n;
}

// The first `limit` characters of s (whole UTF-8 sequences).
std::string cut(std::string s, int limit) {
  // A limit of 0 or below means no limit.
  if (limit <= 0) return s;
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (isContinuation(static_cast<unsigned char>(s[i]))) continue;
    // This byte starts the first character past the limit, so no sequence is split: "aéb" with
    // limit 2 is cut at byte 3.
    if (n == static_cast<std::size_t>(limit)) return s.substr(0, i);
    ++n;
  }
  return s;
}

void popCodepoint(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    // Stops once the lead byte is gone, so one Backspace removes both bytes of an "é".
    if (!isContinuation(c)) break;
  }
}

}  // namespace

void InputField::setTextWithoutNotify(std::string value) { text_ = cut(std::move(value), characterLimit); }

void InputField::setText(std::string value) {
  value = cut(std::move(value), characterLimit);
  if (value == text_) return;
  text_ = std::move(value);
  onValueChanged.invoke(text_);
}

std::string InputField::displayText() const {
  if (contentType == ContentType::Password || contentType == ContentType::Pin)
    return std::string(codepoints(text_), '*');
  return text_;
}

std::string InputField::filter(std::string_view typed) const {
  std::string out;
  for (char ch : typed) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f) continue;  // control characters never enter the text
    switch (contentType) {
      case ContentType::IntegerNumber:
      case ContentType::Pin:
        // A minus is accepted only for IntegerNumber and only as the first character, with both
        // the text and this frame's output empty.
        if (!(ch >= '0' && ch <= '9') && !(ch == '-' && contentType == ContentType::IntegerNumber && text_.empty() && out.empty())) continue;
        break;
      case ContentType::DecimalNumber:
        if (!(ch >= '0' && ch <= '9') && ch != '.' && ch != '-') continue;
        break;
      case ContentType::Alphanumeric:
        if (!std::isalnum(c)) continue;
        break;
      // Other types also let bytes from 0x80 up through, which keeps UTF-8 sequences whole.
      default:
        break;
    }
    out.push_back(ch);
  }
  return out;
}

void InputField::activateInputField() {
  if (!isInteractable()) return;
  EventSystem::current()->setSelectedGameObject(gameObject());
  onSelect();  // already selected but not focused (focus ended by Return)
}

void InputField::deactivateInputField() {
  if (!focused_) return;
  EventSystem* es = EventSystem::current();
  // Clearing the selection leads to onDeselect() through the event system. If something else is
  // selected, that selection stays and onDeselect() is called directly.
  if (es->currentSelectedGameObject() == gameObject())
    es->setSelectedGameObject(nullptr);
  else
    onDeselect();
}

void InputField::onPointerClick(PointerEventData&) {
  if (isInteractable() && !focused_) onSelect();
}

void InputField::onSelect() {
  if (!isInteractable() || focused_) return;
  focused_ = true;
  // Without SDL's video subsystem the field still takes focus; only the text input call is
  // skipped.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void InputField::onDeselect() {
  if (!focused_) return;
  focused_ = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
  onEndEdit.invoke(text_);
}

void InputField::onDisable() {
  Selectable::onDisable();
  // Disabling drops the focus without raising onEndEdit.
  if (focused_) {
    focused_ = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
  }
}

void InputField::update() {
  if (!focused_) return;
  // Typing and Backspace work on a copy, so one frame's edits raise onValueChanged at most once,
  // and not at all when they cancel out.
  std::string next = text_;
  if (!Input::inputString().empty()) next += filter(Input::inputString());
  if (Input::getKeyDown(KeyCode::Backspace)) popCodepoint(next);
  setText(std::move(next));
  if (Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::Escape)) deactivateInputField();
}

void InputField::lateUpdate() {
  Selectable::lateUpdate();
  if (Text* t = textComponent.get()) {
    std::string shown = displayText();
    // A caret blinking twice a second while focused.
    if (focused_ && static_cast<long>(Time::unscaledTime() * 2) % 2 == 0) shown += "|";
    t->text = std::move(shown);
  }
  if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty() && !focused_);
}

}  // namespace eng
