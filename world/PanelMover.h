#pragma once
// Slides a bottom panel between its shown and hidden heights and shows its rows only while the
// panel is in view: rows with index < `ah`, and unlockable rows up to the highest unlocked one.
// Positions are the object's local y.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

class PanelMover : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> hideObjects;  // the panel's rows
  bool isShow = false;
  float showPos = 0;         // y when shown (scene data)
  float hidePos = -740;      // y when hidden
  float startPos = -612;     // edge of the view: rows show above it; a slide in starts here
  float startV = 0;          // velocity a slide in starts with (scene data)
  float v = 0;               // smoothing velocity
  float curT = 0;            // target y
  eng::Ref<eng::GameObject> rt;  // own rect
  bool isObjectsHide = false;
  int unlocked = 0;          // index of the highest unlocked row (among the unlockable ones)
  int ah = 1;                // rows always shown before the unlockable ones

  // Slides toward the shown or hidden height; a panel showing from below the edge first jumps
  // to the edge with the start velocity.
  void showHide(bool show);
  // Moves to the shown or hidden height at once.
  void showHideImmediately(bool show);
  // Row i (among the unlockable ones) may show; it shows at once while the rows are shown.
  void unlockObject(int i);
  // Shows or hides the rows as the panel crosses the edge of the view.
  void checkObjects();

  // The hidden height and the edge of the view on this screen (lower on a screen taller than 6:11).
  float hiddenY() const;
  float edgeY() const;

  void start() override;
  void update() override;

 private:
  float y() const;
  void setY(float y);
};
