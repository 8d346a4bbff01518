/*
 * Plays the counter's pop and keeps the books of a delivery: each arrival takes one piece off the
 * buffer that exploderItem selects, and the last one clears both.
 */
#include "world/Indicator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

Indicator::Indicator() : hashPop(eng::Animator::StringToHash("pop")) {}

void Indicator::pop() {
  if (eng::Animator* a = anim.get()) {
    a->SetTrigger(hashPop);
    return;
  }
  if (!warnedNoAnim_) {
    warnedNoAnim_ = true;
    eng::Log::warning("Indicator on \"" + gameObject()->path() + "\" has no animator to pop");
  }
}

void Indicator::setExplosion(int, IdleFloat) {}
void Indicator::setExplosion(int, int) {}
void Indicator::setExplosion(int) {}

void Indicator::onDelivered() {
  pop();
  count -= 1;
  if (exploderItem == 1)
    intBuf -= intPiece;
  else
    idleBuf = idleBuf - idlePiece;
  // Clearing at the end drops any remainder that equal pieces leave, and it comes before
  // refreshText so that the redraw sees the final buffers.
  if (count <= 0) endDeliver();
  refreshText();
}

void Indicator::endDeliver() {
  intBuf = 0;
  idleBuf = IdleFloat();
}
