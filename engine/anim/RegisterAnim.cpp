/*
 * Exposes the animator to data: its settings as named fields, its triggers as callable methods.
 */
#include "engine/anim/RegisterAnim.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"

namespace eng {

void registerAnimComponents() {
  using Trigger = void (Animator::*)(std::string_view);
  // SetTrigger and ResetTrigger are overloaded; the casts pick the versions taking a name.
  Registry::instance()
      .add<Animator>("Animator")
      .field("controller", &Animator::controller)
      .field("speed", &Animator::speed)
      .field("unscaledTime", &Animator::unscaledTime)
      .method("SetTrigger", static_cast<Trigger>(&Animator::SetTrigger))
      .method("ResetTrigger", static_cast<Trigger>(&Animator::ResetTrigger));
}

}  // namespace eng
