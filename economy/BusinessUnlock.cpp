/*
 * Fills or hides one milestone line. setUO switches the line on before writing to it, so a line
 * hidden earlier by setEmpty comes back when it is reused, and widgets or tables that are absent
 * are skipped.
 */
#include "economy/BusinessUnlock.h"

#include <cstdio>

#include "economy/ConstantReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/TextWidthMover.h"

std::string BusinessUnlock::number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

void BusinessUnlock::setUO(const Milestone& u) {
  if (eng::GameObject* s = square.get()) s->setActive(true);
  if (TextWidthMover* t = bonusText.get()) t->setText("x" + number(u.multi));
  ConstantReceiver* tables = ConstantReceiver::Instance;
  if (eng::Image* i = bonusIcon.get(); i && tables) i->sprite = tables->getUpgradeIcon(u.speed);
  if (eng::Text* t = lvlText.get()) t->text = std::to_string(u.level);
  if (eng::Image* f = forIcon.get()) {
    // The parent is switched both ways, so a reused line drops the icon a special milestone left.
    if (eng::GameObject* p = f->gameObject()->parent()) p->setActive(u.special);
    if (u.special && tables) f->sprite = tables->getIconImage(u.type, u.business);
  }
}

void BusinessUnlock::setEmpty() {
  if (eng::GameObject* s = square.get()) s->setActive(false);
}
