#pragma once
// The achievements info panel: its buttons show and hide it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

class AchievementInfo : public eng::Component {
 public:
  eng::Ref<eng::GameObject> panel;

  void onOpen();
  void onExit();
};
