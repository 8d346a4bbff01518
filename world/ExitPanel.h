#pragma once
// The quit question: the back key (Escape on the desktop) pressed three times in quick succession
// opens it, each press less than a second after the one before.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

class ExitPanel : public eng::Component {
 public:
  static inline ExitPanel* Instance = nullptr;
  eng::Ref<eng::GameObject> panel;
  float buf = 0;   // seconds left for the next press to count in this run
  int count = 0;   // presses in the current run

  void OnNo();   // hides the panel
  void OnYes();  // quits the game

  void awake() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }
};
