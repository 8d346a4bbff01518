#pragma once
// Opens and closes the bottom panels (GOOD, BAD and PRESTIGE lists among them) and reveals the
// rows of a list one by one as the player can afford them.
#include <vector>

#include "economy/BussinesType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Toggle;
}
class PanelMover;

class DownPanelControler : public eng::Component {
 public:
  static inline DownPanelControler* Instance = nullptr;
  static inline int togD = 2;      // the GOOD list's panel; BAD is 3, PRESTIGE 4
  static inline int curPanel = 6;  // the open bottom panel; 6 = none. Survives a scene reload.
  static constexpr int kNoPanel = 6;
  // The business list left open, so a new start shows it; cleared when the player closes it.
  static constexpr const char* kOpenPanelKey = "DownPanelOpen";

  std::vector<eng::Ref<PanelMover>> pm;  // the bottom panels' movers, by panel number
  std::vector<eng::Ref<eng::GameObject>> contents;  // the grid's contents (taken on the first frame)
  bool sameFrame = false;
  float startContentH = 412;
  std::vector<int> unlocked = {0, 0, 0};  // per list, the number of the last revealed row
  // The tab toggles by panel number. On the first frame the tab of the panel left open (before a
  // scene reload, or stored when play stopped) is switched on; a new game opens no list.
  std::vector<eng::Ref<eng::Toggle>> startToggles;

  // A bottom-panel toggle changed (from the tab's animation component). Two changes in one frame
  // (switching tabs) switch the panels at once instead of sliding them.
  void onToggleChange(bool active, int nr);
  // Panel nr's mover is shown.
  bool isOpen(int nr) const;
  // Reveals the next row of list t.
  void setUnlock(int t);
  // Adds a row's object to the hide list of its list's panel (hidden while the panel moves).
  void hideWhileMoving(BussinesType t, eng::GameObject* o);

  void awake() override;
  // Reveals the rows the loaded levels reach (runs after the grid's first frame).
  void start() override;
  // Reveals a list's next row once its last revealed row can be bought.
  void update() override;
  void onDestroy() override;

  static void resetStatics();

 private:
  PanelMover* mover(int nr) const;
  void setContentHeight(int t, float perRow);
};
