#pragma once
// Presses a button from a scene binding, as if the player had tapped it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
}

class InvokeButton : public eng::Component {
 public:
  eng::Ref<eng::Button> button;

  // Fires the button's click event (a missing button is logged).
  void invoke();
};
