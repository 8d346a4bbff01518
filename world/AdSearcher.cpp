/*
 * Spins the loading icon every frame and switches the button between three states: ready,
 * searching and exhausted. The scene's label colour and position, captured at start, are the
 * baseline each later switch works from.
 */
#include "world/AdSearcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "world/AddManager.h"
#include "world/DogTvControler.h"

namespace {
constexpr float kSpinDegreesPerSecond = -180;
constexpr float kSearchingDrop = 11;  // the label sits lower beside the spinner
}  // namespace

void AdSearcher::start() {
  if (eng::Text* label = text.get()) {
    activeColor = label->color;
    textRect = eng::Ref<eng::GameObject>(label->gameObject());
    startPos = label->gameObject()->transform.rect.anchoredPosition;
  }
}

void AdSearcher::update() {
  // At -180 degrees a second, a frame of 0.5 s turns it by -90; scaling by the frame time keeps
  // the speed independent of frame rate.
  if (eng::GameObject* spinner = loading.get())
    spinner->transform.localEulerAngles.z += kSpinDegreesPerSecond * eng::Time::deltaTime();
}

void AdSearcher::setButton(bool ready) {
  eng::Text* label = text.get();
  eng::GameObject* spinner = loading.get();
  eng::Button* b = button.get();
  const DogTvControler* tv = DogTvControler::Instance;
  // Exhaustion outranks the ready flag. The limit is exclusive: a timer of exactly 79200 s (22
  // hours) still takes the normal path below.
  if (tv && tv->timer > AddManager::pauzeTime) {
    if (label) {
      label->text = "NO MORE ADS, TRY LATER";
      label->gameObject()->transform.rect.anchoredPosition.y = 0;
    }
    if (spinner) spinner->setActive(false);
    if (b) b->interactable = false;
    return;
  }
  if (b) b->interactable = ready;
  if (spinner) spinner->setActive(!ready);
  if (label) {
    label->color = ready ? activeColor : unactiveColor;
    label->text = ready ? "WATCH" : "SEARCHING FOR AD";
    // Computed from the stored start position, so repeated calls don't add up.
    label->gameObject()->transform.rect.anchoredPosition.y = startPos.y + (ready ? 0 : kSearchingDrop);
  }
}
