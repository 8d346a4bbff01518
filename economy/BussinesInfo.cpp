#include "economy/BussinesInfo.h"

#include <cmath>

#include "economy/ConstantReceiver.h"
#include "economy/ForSaleObject.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/TextWidthMover.h"

namespace {

const bool kResetRegistered = (eng::Engine::addResetHook(&BussinesInfo::resetStatics), true);

void show(const eng::Ref<eng::GameObject>& g, bool on) {
  if (eng::GameObject* o = g.get()) o->setActive(on);
}

void setText(const eng::Ref<eng::Text>& t, const std::string& s) {
  if (eng::Text* p = t.get()) p->text = s;
}

}  // namespace

void BussinesInfo::resetStatics() {
  Instance = nullptr;
  getNextUnlock = nullptr;
  getNextArray = nullptr;
  getNextSynergy = nullptr;
  getNextSynergyArray = nullptr;
  SynergyCompleted = nullptr;
}

void BussinesInfo::awake() { Instance = this; }

void BussinesInfo::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void BussinesInfo::setBar(eng::Text* text, eng::Image* image, float f) {
  if (text) text->text = std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(f) * 100.0))) + "%";
  if (image) image->fillAmount = f;
}

void BussinesInfo::fill(std::vector<eng::Ref<BusinessUnlock>>& lines, const std::vector<Milestone>& list) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (BusinessUnlock* line = lines[i].get()) {
      if (i < list.size())
        line->setUO(list[i]);
      else
        line->setEmpty();
    }
}

void BussinesInfo::showInfo(ForSaleObject* row) {
  if (!row) return;
  ConstantReceiver* tables = ConstantReceiver::Instance;
  if (eng::Image* i = icon.get())
    if (eng::Image* rowIcon = row->icon.get()) i->sprite = rowIcon->sprite;
  setText(description, tables ? tables->getDescription(row->bussinesType, row->bussinesNumber) : std::string("ave"));
  if (eng::Text* n = row->bussinesName.get()) setText(busName, n->text);
  setText(lvl, std::to_string(row->level));

  if (row->bussinesType == BussinesType::PRESTIGE) {
    show(bonusFrame, false);
    show(synergyFrame, false);
    show(bonusCompleted, false);
    show(synergyCompleted, false);
  } else {
    const std::optional<Milestone> u = getNextUnlock ? getNextUnlock(*row) : std::nullopt;
    if (u) {
      show(bonusFrame, true);
      show(bonusCompleted, false);
      setText(levelReq, std::to_string(u->level));
      if (TextWidthMover* m = bonusMulti.get()) m->setText("x " + BusinessUnlock::number(u->multi));
      if (eng::Image* i = bonusIcon.get(); i && tables) i->sprite = tables->getUpgradeIcon(u->speed);
      setBar(percentage.get(), buffor.get(), row->lastFactor);
      if (eng::Image* f = forSpecial.get()) {
        if (eng::GameObject* p = f->gameObject()->parent()) p->setActive(u->special);
        if (u->special && tables) f->sprite = tables->getIconImage(u->type, u->business);
      }
    } else {
      show(bonusFrame, false);
      show(bonusCompleted, true);
    }
    fill(busUnlocks, getNextArray ? getNextArray(*row, 4) : std::vector<Milestone>{});

    const std::optional<Milestone> s = getNextSynergy ? getNextSynergy(*row) : std::nullopt;
    if (s) {
      show(synergyFrame, true);
      show(synergyCompleted, false);
      setText(levelReqSyn, std::to_string(s->level));
      if (TextWidthMover* m = bonusMultiSyn.get()) m->setText("x " + BusinessUnlock::number(s->multi));
      if (eng::Image* i = bonusIconSyn.get(); i && tables) i->sprite = tables->getUpgradeIcon(s->speed);
      const int done = SynergyCompleted ? SynergyCompleted(*s, row->bussinesType) : 0;
      setBar(percentageSyn.get(), bufforSyn.get(), static_cast<float>(done) / 10.0f);
      setText(synergyInfo, std::string("(on all ") + (row->bussinesType == BussinesType::BAD ? "Evil" : "Good") +
                               " investments)");
    } else {
      show(synergyFrame, false);
      show(synergyCompleted, true);
    }
    fill(synUnlocks, getNextSynergyArray ? getNextSynergyArray(*row, 4) : std::vector<Milestone>{});
  }
  show(popup, true);
}

void BussinesInfo::exit() { show(popup, false); }
