#pragma once
// The column of announcement icons on the town view, each pointing to an offer or a tip. They
// wiggle now and then to draw the eye; an icon goes, and the ones below close up, when its offer
// is taken or when the player's active play passes its end time, and it stays gone after a
// restart. One per scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

class Annoucements : public eng::Component {
 public:
  // Announcements the system completes by number.
  static constexpr int OLD_MAN = 0;
  static constexpr int FOLLOW = 3;

  static inline Annoucements* Instance = nullptr;
  std::vector<eng::Ref<eng::GameObject>> icons;
  std::vector<eng::Ref<eng::GameObject>> popUps;  // one per icon, same order
  std::vector<eng::Ref<eng::Animator>> anim;      // per icon, trigger "bait"
  int hashBait;
  // Minutes of active play, turned into seconds when the scene creates the component: when an
  // icon first shows (0: at once) and when its announcement ends.
  std::vector<float> timers;
  std::vector<float> timersOff;
  float timerMulti = 60;
  std::vector<float> yPos;  // the icons' anchored heights at the start: the column's slots
  std::vector<eng::Ref<eng::GameObject>> iconsRect;
  std::vector<bool> completed;
  std::string completeKey = "announcement_completed";
  std::vector<float> animTimers;  // seconds to each icon's next wiggle
  float minGap = 10, maxGap = 17;

  Annoucements();

  // Ends announcement i for good: its popup closes, its icon goes, the column closes up, and every
  // flag is stored.
  void complete(int i);
  // Closes announcement i's popup (the old man's offer panel a moment later).
  void exit(int i);
  // Shows announcement i's popup.
  void open(int i);
  void begin(int i);
  void patreonComic();
  // The shown icons take the column's slots from the top, in order.
  void restack();

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  eng::Routine checkLoop();
  void check();
  bool valid(int i) const { return i >= 0 && static_cast<std::size_t>(i) < icons.size(); }
  std::vector<bool> waiting_;  // shown once their on-time has passed
};
