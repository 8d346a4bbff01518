#pragma once
// A pointing hand of the tutorial (also used by the first-diamond tip): shown and hidden through
// its animator, and, while activated, kept in step with the bottom panel it watches.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

class TutorialPointer : public eng::Component {
 public:
  enum class PointerType {
    INDEPENDENT = 0,  // shown as soon as its mission is set up
    MENU = 1,         // shown while the bottom-panel page `nr` is closed
    CONTENT = 2,      // shown while that page is open
    POPUP = 3,        // shown once its mission has run for its show time
  };

  eng::Ref<eng::Animator> anim;  // triggers "show" and "hide"
  PointerType type = PointerType::INDEPENDENT;
  int nr = 0;                     // the bottom-panel page MENU and CONTENT pointers watch
  eng::Ref<eng::GameObject> popup;  // scene data; no step reads it
  bool activated = false;
  bool isShow = false;

  // Starts watching; an INDEPENDENT pointer shows at once.
  void active();
  // Stops watching and hides.
  void unActive();
  // Only when activated and not shown: fires "show" and brings its parent above its siblings.
  void show();
  // Only when shown.
  void hide();

  void update() override;
};
