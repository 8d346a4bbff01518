/*
 * Sets the toast's text, then uses two nested timers to play the closing animation and destroy the
 * object.
 */
#include "framework/ui/CommonTips.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/core/SPlayer.h"
#include "framework/ui/UGUIExtensions.h"

void CommonTips::ShowTips(std::string_view msg) {
  if (eng::Text* title = UGUIExtensions::FindCom<eng::Text>(gameObject(), "bg/title"))
    title->text = std::string(msg);

  auto* animator = UGUIExtensions::FindCom<eng::Animator>(gameObject(), "bg");
  const eng::AnimationClip* open = UGUIExtensions::GetClip(animator, "TipsOpen");
  const eng::AnimationClip* close = UGUIExtensions::GetClip(animator, "TipsClose");
  if (!open || !close) return;

  // Read now, so that the timer needs no clip pointer.
  const float closeLength = close->length;
  eng::Ref<eng::Animator> anim(animator);
  eng::Ref<eng::GameObject> self(gameObject());
  // The second timer starts only when the first fires: with clips of 0.3 s and 0.2 s, TipsClose
  // plays at 2.3 s and the object goes at 2.5 s.
  SPlayer::timer().SetTimer(open->length + kShowSeconds, [anim, self, closeLength] {
    if (!self) return;  // the toast went away with its scene
    if (eng::Animator* a = anim.get()) a->Play("TipsClose");
    SPlayer::timer().SetTimer(closeLength, [self] {
      if (eng::GameObject* g = self.get()) eng::Destroy(g);
    });
  });
}
