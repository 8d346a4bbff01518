#pragma once
// A restore-purchases button kept for scene data: it does nothing when it starts.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class RestoreButton : public eng::Component {
 public:
  eng::Ref<eng::GameObject> button;
};
