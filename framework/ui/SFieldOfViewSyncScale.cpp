/*
 * Multiplies the scale saved in awake, not the current one, so repeated callbacks do not compound;
 * onDestroy must unregister because the callback captures this object.
 */
#include "framework/ui/SFieldOfViewSyncScale.h"

#include "engine/core/GameObject.h"
#include "framework/ui/SCameraAdjust.h"

void SFieldOfViewSyncScale::awake() { _rawScale = gameObject()->transform.localScale; }

void SFieldOfViewSyncScale::start() {
  SCameraAdjust* camera = SCameraAdjust::instance();
  if (!camera) return;
  camera->listener.OnFieldOfViewUpdate(this, [this] {
    if (SCameraAdjust* c = SCameraAdjust::instance()) gameObject()->transform.localScale = _rawScale * c->fixScale();
  });
}

void SFieldOfViewSyncScale::onDestroy() {
  if (SCameraAdjust* camera = SCameraAdjust::instance()) camera->listener.Remove(this);
}
