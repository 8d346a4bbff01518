#pragma once
// Windows that light up one by one as night falls and go dark as day breaks, driven by four
// animation events of its animator: when the lights come on about 15 % of the windows stay as
// they were; when they go off every lit window is dark by the end.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
}

class WindowsLighter : public eng::Component {
 public:
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::GameObject> container;  // its children are the windows
  std::vector<eng::Ref<eng::GameObject>> windows;
  std::vector<bool> isWaiting;
  std::vector<float> buf;
  float delay = 0.16f;  // longest wait of a window, at animation speed 1
  bool check = false;

  // Lights coming on: most windows wait a moment, then toggle.
  void onStart();
  // Every window still waiting is shown.
  void onStartEnd();
  // Lights going off: every shown window waits a moment, then toggles.
  void onEnd();
  // Every window still waiting is hidden.
  void onEndEnd();

  void start() override;
  void update() override;

 private:
  float longestWait() const;
  void settle(bool shown);
};
