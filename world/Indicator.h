#pragma once
// Common base of the heads-up counters (gold, diamonds): the label, the "pop" animation and the
// bookkeeping of amounts that a delivery effect brings into the counter icon by icon.
#include <string>

#include "economy/IdleFloat.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Text;
}  // namespace eng
class ExploderItem;

class Indicator : public eng::Component {
 public:
  eng::Ref<eng::Animator> anim;
  eng::Ref<ExploderItem> exploder;  // the delivery effect bound to this counter
  int exploderItem = 0;             // kind of amount delivered: 0 big number, 1 integer
  eng::Ref<eng::Text> text;
  int hashPop;                      // id of the trigger "pop"
  int count = 0;                    // icons still to arrive
  int intPiece = 0, intBuf = 0;
  IdleFloat idlePiece{}, idleBuf{};

  Indicator();

  // Fires "pop" on the counter's animator (a counter without one logs once and stays still).
  void pop();
  // Meant to start a delivery of `amount` into this counter. The game never starts one: these
  // forms do nothing, so the buffers stay 0 and the counters show the wallet's values.
  void setExplosion(int sprite, IdleFloat amount);
  void setExplosion(int sprite, int amount);
  virtual void setExplosion(int sprite);
  // One icon of a delivery arrived: pop, count it off the buffers, end the delivery after the
  // last icon, redraw.
  void onDelivered();
  // Ends a delivery: both buffers back to 0.
  virtual void endDeliver();
  virtual void refreshText() {}

 private:
  bool warnedNoAnim_ = false;
};
