#pragma once
// The job information panel: the current job beside the next one (portrait, title, description,
// salary, tokens, bonus lines); also fills the hero's own bonus lines.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class JobComponent;

class JobInfo : public eng::Component {
 public:
  static inline JobInfo* Instance = nullptr;

  eng::Ref<eng::GameObject> panel, nextLabel, rewardImage;
  eng::Ref<eng::Image> curPortrait, nextPortrait;
  eng::Ref<eng::Text> curJob, nextJob, curDescription, nextDescription, curSalary, nextSalary, curTokens, nextTokens;
  std::vector<eng::Ref<eng::Image>> curBonuses, nextBonuses;
  eng::Color bonusColor{0.2f, 0.8f, 0.3f, 1};
  eng::Color noneColor{0.6f, 0.6f, 0.6f, 1};

  void show();
  void hide();
  // One line per bonus of the job: its business (or list) icon and "+ 50% income" or
  // "- 10% business cost"; a first NONE reads "none" on a disabled line, later ones are hidden.
  // Lines beyond the job's bonuses are hidden.
  void setBonuses(const JobComponent& job, const std::vector<eng::Ref<eng::Image>>& images);

  void awake() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }

 private:
  void fillSide(const JobComponent& job, eng::Image* portrait, eng::Text* title, const std::string& prefix,
                eng::Text* description, eng::Text* salary, eng::Text* tokens,
                const std::vector<eng::Ref<eng::Image>>& lines);
};
