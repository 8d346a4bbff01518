#pragma once
// One job of the hero's career, as the authors fill it in the scene. The four bonus arrays run in
// parallel: entry i of each belongs to bonus i.
#include <string>
#include <vector>

#include "economy/BussinesType.h"
#include "economy/JobBonusType.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRef.h"

class JobComponent : public eng::Component {
 public:
  std::string jobName;
  eng::SpriteRef portrait;
  float revenue = 0;         // gold per work cycle
  int tokenRevenue = 0;      // tokens per work cycle
  std::string description;
  float prestigePrice = 0;   // prestige that the promotion INTO this job costs
  std::vector<JobBonusType> bonus;
  std::vector<BussinesType> type;
  std::vector<int> bussinesNumber;
  std::vector<float> factor;
};
