#pragma once
// The tutorial's board: the current mission's number, instruction and progress, with its own
// show/hide animation and a content animation that marks a mission complete and loads the next.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Image;
class Text;
}  // namespace eng
class GoodbayCat;
class TutorialMission;

class TutorialBoard : public eng::Component {
 public:
  eng::Ref<eng::Animator> boardAnim;    // triggers "show", "hide"
  eng::Ref<eng::Animator> contentAnim;  // triggers "complete", "load"
  eng::Ref<eng::Text> titleText, instructionText, progressText;
  eng::Ref<eng::Image> progressFill;
  eng::Ref<GoodbayCat> gc;  // summoned once the board has gone
  float lastProgress = 0;
  // Where the board stands (its anchored y) for each bottom-panel page that may be open, by page
  // number (6: none), so that it keeps clear of what the player has to tap there. Pages past the
  // list leave the board where it is.
  std::vector<float> places;
  float v = 0;  // smoothing velocity of the move between places

  void showBoard(TutorialMission& m);
  // Title "Mission N/M", the instruction, and the progress written afresh.
  void loadInstructions(TutorialMission& m);
  void hideBoard();
  void completeMission();
  // Writes the fill and the "done/tasks" text, only when p changed.
  void applyProgress(float p);
  // End of the hide animation.
  void boardHided();

  void start() override;
  void update() override;

 private:
  // The place for the page open now; false when `places` has none for it.
  bool place(float& y) const;
  eng::Ref<TutorialMission> shown_;
};
