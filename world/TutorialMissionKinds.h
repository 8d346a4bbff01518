#pragma once
// The seven kinds of tutorial mission, by what they count toward `tasks`.
#include "economy/BussinesType.h"
#include "engine/core/Object.h"
#include "world/TutorialMission.h"

namespace eng {
class GameObject;
}

// The hero's job index.
class MissionAdvance : public TutorialMission {
 public:
  float checkProgress() override;
};

// The level of business row `bNr` of list `bType`.
class MissionBusiness : public TutorialMission {
 public:
  BussinesType bType = BussinesType::GOOD;
  int bNr = 0;
  float checkProgress() override;
};

// The cycles of the first good business collected by tap.
class MissionGather : public TutorialMission {
 public:
  float checkProgress() override;
};

// 1 once `popup` has been shown and hidden again.
class MissionPopup : public TutorialMission {
 public:
  eng::Ref<eng::GameObject> popup;
  bool opened = false;
  float checkProgress() override;
};

// The wallet's prestige points as a whole number.
class MissionPrestige : public TutorialMission {
 public:
  float checkProgress() override;
};

// The taps on the hero, over all runs (the count is never reset).
class MissionSpeedUp : public TutorialMission {
 public:
  float checkProgress() override;
};

// 1 when the first good business has its manager (not clamped to `tasks`).
class MissionUpgrade : public TutorialMission {
 public:
  float checkProgress() override;
};
