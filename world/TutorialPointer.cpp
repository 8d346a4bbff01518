/*
 * Two flags drive the hand: activated says whether it may appear, isShow whether it is on screen.
 * show() and hide() do nothing when the state already matches, so update can call them every frame
 * and the animator still gets one trigger per change.
 */
#include "world/TutorialPointer.h"

#include "economy/DownPanelControler.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
// Far past the last sibling: the parent ends up drawn last, above what it points at.
constexpr int kOnTop = 40;
}  // namespace

void TutorialPointer::active() {
  activated = true;
  if (type == PointerType::INDEPENDENT) {
    eng::Log::info("gonna show");
    show();
  }
}

void TutorialPointer::unActive() {
  activated = false;
  hide();
}

void TutorialPointer::show() {
  if (!activated || isShow) return;
  if (eng::Animator* a = anim.get()) a->SetTrigger("show");
  isShow = true;
  if (eng::GameObject* parent = gameObject()->parent()) parent->setSiblingIndex(kOnTop);
}

void TutorialPointer::hide() {
  if (!isShow) return;
  if (eng::Animator* a = anim.get()) a->SetTrigger("hide");
  isShow = false;
}

void TutorialPointer::update() {
  if (!activated || (type != PointerType::MENU && type != PointerType::CONTENT)) return;
  const DownPanelControler* panels = DownPanelControler::Instance;
  const bool open = panels && panels->isOpen(nr);
  // MENU shows when open is false, CONTENT when it is true. Without a panel controller the page
  // counts as closed, so MENU hands show and CONTENT hands hide.
  if (open == (type == PointerType::CONTENT))
    show();
  else
    hide();
}
