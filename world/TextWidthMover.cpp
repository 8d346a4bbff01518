/*
 * Writes the label, then places the neighbour from its remembered position, so repeated calls do
 * not accumulate.
 */
#include "world/TextWidthMover.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

void TextWidthMover::Initialize() {
  if (!textUI) textUI = getComponent<eng::Text>();
  // Without a text init stays false, so a later call tries again.
  if (init || !textUI) return;
  init = true;
  if (eng::GameObject* g = item.get()) sPos = g->transform.rect.anchoredPosition;
  // Measured before setText writes, so growing from 40 to 55 moves the neighbour by 15 * change.
  sW = textUI->preferredWidth();
}

void TextWidthMover::setText(std::string_view t) {
  Initialize();
  eng::Text* label = textUI.get();
  if (!label) {
    if (!warned_) {
      warned_ = true;
      eng::Log::warning("TextWidthMover on \"" + gameObject()->path() + "\" has no Text to write");
    }
    return;
  }
  label->text = std::string(t);
  if (eng::GameObject* g = item.get())
    g->transform.rect.anchoredPosition = {sPos.x + (label->preferredWidth() - sW) * change, sPos.y};
}
