#pragma once
// A scene component of the payment layer that does nothing on its first frame or after.
#include "engine/core/Component.h"

class RewardUpdate : public eng::Component {
 public:
  void start() override {}
  void update() override {}
};
