/*
 * Shows the factors just applied to a row as labels that are placed, written and triggered in one
 * go. multis decides which labels appear and at what height, and setShow does the work for each,
 * relying on the positions and trigger hashes that start records.
 */
#include "economy/MultisShower.h"

#include "economy/IdleFloat.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "world/TextCenterer.h"

std::string MultisShower::label(float m) { return "x" + IdleFloat(m).ToString3(); }

void MultisShower::start() {
  if (eng::GameObject* s = speedPack.get()) speedPos = s->transform.rect.anchoredPosition;
  if (eng::GameObject* r = revenuePack.get()) revenuePos = r->transform.rect.anchoredPosition;
  speedHash = eng::Animator::StringToHash("speed");
  revenueHash = eng::Animator::StringToHash("revenue");
  playHash = eng::Animator::StringToHash("play");
  started_ = true;
}

void MultisShower::multis(float ms, float mr) {
  // Without this the hashes would still be 0 and the positions zero, so the labels would be
  // misplaced and no proper trigger would fire.
  if (!started_) start();  // a factor applied before the row's first frame
  const bool speed = ms != 1, revenue = mr != 1;
  if (speed && !revenue) {
    setShow(speedPack.get(), ms, speedTxt.get(), speedPos, 0, speedHash);
  } else if (!speed && revenue) {
    setShow(revenuePack.get(), mr, revenueTxt.get(), revenuePos, 0, revenueHash);
  } else if (speed && revenue) {
    setShow(speedPack.get(), ms, speedTxt.get(), speedPos, dy, speedHash);
    setShow(revenuePack.get(), mr, revenueTxt.get(), revenuePos, -dy, revenueHash);
  }
}

void MultisShower::setShow(eng::GameObject* holder, float m, eng::Text* text, eng::Vec2 position, float y, int trigger) {
  const std::string t = label(m);
  if (text) text->text = t;
  // Longer texts shift further, measured from the passed position: with dx -5, "x2" moves by -10
  // and "x2.5K" by -25.
  if (holder)
    holder->transform.rect.anchoredPosition = {position.x + dx * static_cast<float>(TextCenterer::utf16Length(t)), position.y + y};
  // The trigger also selects the animator, so the revenue label must be called with revenueHash.
  eng::Animator* a = trigger == revenueHash ? revenueAnim.get() : anim.get();
  if (a) a->SetTrigger(trigger);
  if (eng::Animator* d = darkAnim.get()) d->SetTrigger(playHash);
}

void MultisShower::animatorsEnabled(bool on) {
  for (eng::Animator* a : {anim.get(), revenueAnim.get(), darkAnim.get()})
    if (a) a->setEnabled(on);
}

void MultisShower::onEnable() { animatorsEnabled(true); }
void MultisShower::onDisable() { animatorsEnabled(false); }
