#pragma once
// The shining cube: a tap on it (a button of the scene) makes it shine.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
}

class Tesseract : public eng::Component {
 public:
  eng::Ref<eng::Animator> anim;

  // Fires "shine" on `anim`.
  void shine();
};
