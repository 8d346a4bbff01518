#pragma once
// The intro comic: screens of panels that appear on a timetable, a tap hint once a screen is
// complete, and the way on to the game. Pictures, timetables and pages are scene data.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

// One comic page: panel i shows once the page's clock passes timers[i]; the hint after showTap.
class ComicsScreen : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> frames;
  std::vector<float> timers;  // one per panel
  float showTap = 0;
  bool isStart = false;       // the clock runs only while set
  std::vector<bool> activated;
  float time = 0;

  void start() override;
  void update() override;

  // Jumps the clock to the next panel still hidden (shown on the next frame); nothing when none.
  void push();
  // Every panel with all its images visible (alpha 1, active) or hidden (alpha 0, inactive).
  void setFrames(bool on);
  void ON() { setFrames(true); }
  void OFF() { setFrames(false); }
};

// A panel with animated parts: animator i gets "start" once the panel's own clock passes timers[i].
class ComicsFrame : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Animator>> animations;
  std::vector<float> timers;
  std::vector<bool> activated;
  std::string hash = "start";
  float time = 0;
  eng::Ref<eng::Animator> anim;  // kept for scene data; no step uses it

  void start() override;
  void update() override;
};

class ComicsManager : public eng::Component {
 public:
  static inline ComicsManager* Instance = nullptr;
  std::vector<eng::Ref<ComicsScreen>> screens;
  eng::Ref<eng::Animator> tap;  // the tap hint; its object stays hidden until the hint shows
  std::string hash = "start";
  int curScreen = 0;

  void awake() override;
  void onDestroy() override;

  void showTap();
  // Before the hint: skips to the next panel. On the hint: closes the screen and starts the next
  // one, or leaves for the game after the last.
  void onTap();
  void setScreen();

  static void resetStatics() { Instance = nullptr; }

 private:
  bool tapShowing() const;
};
