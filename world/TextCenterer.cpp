/*
 * Writes the label and shifts it from its remembered starting place. The text accessors go through
 * find first, which captures that place once, so shifts replace each other instead of adding up.
 */
#include "world/TextCenterer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

bool TextCenterer::find() {
  if (!found_) {
    found_ = true;
    rc = gameObject();
    text = getComponent<eng::Text>();
    startPos = gameObject()->transform.rect.anchoredPosition;
  }
  if (!text && !warned_) {
    warned_ = true;
    eng::Log::warning("TextCenterer on \"" + gameObject()->path() + "\" has no Text to write");
  }
  return text && rc;
}

void TextCenterer::setText(std::string_view t) {
  if (!find()) return;
  text->text = std::string(t);
  // With dx 10 and startChar 1, "1234" moves the label 30 units left, while an empty text moves it
  // 10 right.
  const float shift = dx * static_cast<float>(utf16Length(t) - startChar);
  rc->transform.rect.anchoredPosition = {startPos.x - shift, startPos.y};
}

std::string TextCenterer::getText() {
  return find() ? text->text : std::string();
}

eng::Text* TextCenterer::getUItext() {
  find();
  return text.get();
}

int TextCenterer::utf16Length(std::string_view utf8) {
  int n = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    n += c >= 0xF0 ? 2 : 1;            // four-byte sequences need a surrogate pair
  }
  return n;
}
