/*
 * Ties a component to its owning object and forwards enabling and routine calls to the current
 * engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform; }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before waking or under an inactive object, only the flag changes; no callback runs.
  if (!owner_ || !owner_->alive_ || !owner_->activeInHierarchy() || !awoken_) return;
  if (on)
    Engine::current().enable(this);
  else
    Engine::current().disable(this);
}

void Component::startRoutine(Routine routine) { Engine::current().startRoutine(this, std::move(routine)); }
void Component::stopAllRoutines() { Engine::current().stopRoutines(this); }

}  // namespace eng
