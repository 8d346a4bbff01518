/*
 * Fills a two-sided panel from the hero's career: show looks up the job at the hero's level and
 * the one after it, and hands each to fillSide, which writes the texts and passes the bonus lines
 * on to setBonuses. setBonuses works on whatever line images it is given, so it also serves lines
 * outside this panel. The data is read only when show runs, so a level change while the panel is
 * open appears at the next show.
 */
#include "economy/JobInfo.h"

#include <algorithm>
#include <cmath>

#include "economy/Character.h"
#include "economy/ConstantReceiver.h"
#include "economy/JobComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"

namespace {

const bool kResetRegistered = (eng::Engine::addResetHook(&JobInfo::resetStatics), true);

// A line's text sits on the first child of its image object; a childless line gives null and is
// drawn without text.
eng::Text* firstChildText(eng::Image* image) {
  eng::GameObject* o = image->gameObject();
  return o->childCount() > 0 ? o->child(0)->getComponent<eng::Text>() : nullptr;
}

// Percent of a factor, rounded half to even, as a float text (1.5 → "50", 0.9 → "10").
std::string percent(float p) { return Util::ValueText(std::nearbyint(p)); }

}  // namespace

void JobInfo::awake() { Instance = this; }

void JobInfo::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void JobInfo::setBonuses(const JobComponent& job, const std::vector<eng::Ref<eng::Image>>& images) {
  if (images.size() < job.bonus.size())
    eng::Log::error("JobInfo: " + std::to_string(images.size()) + " bonus lines for the " +
                    std::to_string(job.bonus.size()) + " bonuses of " + job.jobName);
  // The shorter list ends the loop, so bonuses without a line are only logged above, not drawn.
  for (std::size_t i = 0; i < job.bonus.size() && i < images.size(); ++i) {
    eng::Image* image = images[i].get();
    if (!image) continue;
    eng::Text* label = firstChildText(image);
    const JobBonusType kind = job.bonus[i];
    if (kind == JobBonusType::NONE) {
      if (i > 0) {
        image->gameObject()->setActive(false);
      } else {
        image->setEnabled(false);
        if (label) {
          label->text = "none";
          label->color = noneColor;
        }
      }
      continue;
    }
    // Lines are reused from job to job, so both switches that an earlier NONE may have turned off
    // are put back.
    image->gameObject()->setActive(true);
    image->setEnabled(true);
    // Parallel arrays that are too short fall back to GOOD, factor 1 and number 0; a missing
    // factor on a revenue bonus thus reads "+ 0% income" instead of indexing past the end.
    const BussinesType t = i < job.type.size() ? job.type[i] : BussinesType::GOOD;
    const float f = i < job.factor.size() ? job.factor[i] : 1.0f;
    const int n = i < job.bussinesNumber.size() ? job.bussinesNumber[i] : 0;
    const ConstantReceiver& tables = ConstantReceiver::tables();
    const bool single = kind == JobBonusType::REVENUE || kind == JobBonusType::REDUCE;
    image->sprite = single ? tables.getIconImage(t, n) : tables.getBussinesIconType(t);
    if (label) {
      label->color = bonusColor;
      const bool revenue = kind == JobBonusType::REVENUE || kind == JobBonusType::ALLREVENUE;
      // Revenue is the gain above 1 and cost the saving below 1: 3 gives "+ 200% income", 0.75
      // gives "- 25% business cost".
      label->text = revenue ? "+ " + percent((f - 1) * 100) + "% income" : "- " + percent((1 - f) * 100) + "% business cost";
    }
  }
  // A line left from a job with more bonuses would show a bonus this job does not grant.
  for (std::size_t i = std::max<std::size_t>(job.bonus.size(), 1); i < images.size(); ++i)
    if (eng::Image* image = images[i].get()) image->gameObject()->setActive(false);
}

void JobInfo::fillSide(const JobComponent& job, eng::Image* portrait, eng::Text* title, const std::string& prefix,
                       eng::Text* description, eng::Text* salary, eng::Text* tokens,
                       const std::vector<eng::Ref<eng::Image>>& lines) {
  if (portrait) portrait->sprite = job.portrait;
  if (title) title->text = prefix + job.jobName;
  if (description) description->text = job.description;
  setBonuses(job, lines);
  if (salary) salary->text = Util::ValueText(job.revenue);
  if (tokens) {
    tokens->text = std::to_string(job.tokenRevenue);
    tokens->gameObject()->setActive(job.tokenRevenue > 0);
  }
}

void JobInfo::show() {
  if (eng::GameObject* p = panel.get()) p->setActive(true);
  Character* hero = Character::Instance;
  if (!hero) return;
  if (JobComponent* cur = hero->getJob(hero->level))
    fillSide(*cur, curPortrait.get(), curJob.get(), "", curDescription.get(), curSalary.get(), curTokens.get(),
             curBonuses);
  // A null result means there is no further job: the reward image then replaces the next label,
  // and the next side's widgets are not rewritten.
  JobComponent* next = hero->getJob(hero->level + 1);
  if (eng::GameObject* l = nextLabel.get()) l->setActive(next != nullptr);
  if (eng::GameObject* r = rewardImage.get()) r->setActive(next == nullptr);
  if (next)
    fillSide(*next, nextPortrait.get(), nextJob.get(), "NEXT: ", nextDescription.get(), nextSalary.get(),
             nextTokens.get(), nextBonuses);
}

void JobInfo::hide() {
  if (eng::GameObject* p = panel.get()) p->setActive(false);
}
