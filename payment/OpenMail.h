#pragma once
// Put on a control of the scene: its Open shows the reward history, or the sign-up guide or the
// login dialog when nobody is logged in.
#include "engine/core/Component.h"

class OpenMail : public eng::Component {
 public:
  void Open();
};
