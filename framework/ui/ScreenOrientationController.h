#pragma once
// Switches the screen orientation, swaps the packaged UI's design resolution to match, and calls
// back once the screen width has changed (or after 30 frames).
#include <functional>

#include "engine/core/Component.h"

class ScreenOrientationController : public eng::Component {
 public:
  // The one controller, on a persistent object made on first use.
  static ScreenOrientationController* Instance();
  // `orientation` as the screen numbers it (3: landscape).
  void SwitchOrientation(int orientation, std::function<void()> complete);

  void awake() override;
  void update() override;
  void onDestroy() override;
  static void Reset() { _instance = nullptr; }

  std::function<void()> _complete;
  bool _waitComplete = false;
  int _width = 0;
  int _frame = 0;

 private:
  static inline ScreenOrientationController* _instance = nullptr;
};
