#pragma once
// A scene component whose objects are hidden whenever a dialog opens (nothing shows them again).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class HideGo : public eng::Component {
 public:
  // The last HideGo the scene created; reads as null once it is destroyed.
  static inline eng::Ref<HideGo> Instance;

  std::vector<eng::Ref<eng::GameObject>> list;

  void awake() override;
  // Deactivates / activates every live object of `list`.
  void Hide();
  void Show();
};
