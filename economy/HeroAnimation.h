#pragma once
// Shows the hero figure of the current job, and switches figures behind the curtain after a
// promotion (the last job's switch is at once, in the evil fog).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng
class CurtainManager;

class HeroAnimation : public eng::Component {
 public:
  static inline HeroAnimation* Instance = nullptr;
  static constexpr float switchDelay = 1.1f;  // into the curtain, when the figures change

  std::vector<eng::Ref<eng::GameObject>> animObjects;  // one figure per job
  std::vector<eng::Ref<eng::Animator>> workAnim;       // one work animator per job
  eng::Ref<CurtainManager> curtain;
  eng::Ref<eng::GameObject> evilFog;
  bool isWaiting = false;  // a switch waits for the curtain
  int toSet = 0;           // the job the waiting switch shows

  // Only figure j is active.
  void setAnim(int j);
  // A promotion to job j: behind the curtain (a second run of it when it is already closing), or
  // at once in the fog for the last job. While a switch waits only the job to show changes.
  void changeAnim(int j);
  void playCurtain();
  // The work animator of job j plays at the square root of the boost.
  void setSpeed(float speed, int job);

  void awake() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }

 private:
  eng::Routine switchLater();
};
