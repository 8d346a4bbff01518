#pragma once
// A tab of the bottom panel: plays "Show" or "Hide" on its animator when its toggle changes and
// tells the panel controller which panel opened or closed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Toggle;
}  // namespace eng

class MyToggleAnim : public eng::Component {
 public:
  int nr = 0;  // panel number
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::Toggle> toggle;
  int showHash;  // trigger "Show"
  int hideHash;  // trigger "Hide"

  MyToggleAnim();

  // The toggle changed: animate, then report to DownPanelControler.onToggleChange(active, nr).
  void onValueChange(bool active);
  // Switches the toggle off (which reports the change when it was on).
  void close();

  // Finds its animator and toggle and listens to the toggle, unless scene data already binds
  // onValueChange to it.
  void start() override;
  void onDestroy() override;

 private:
  int listenId_ = 0;
  eng::Ref<eng::Toggle> listened_;
};
