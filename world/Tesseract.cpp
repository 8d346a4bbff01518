/*
 * Passes a tap on to the animator, if one is set.
 */
#include "world/Tesseract.h"

#include "engine/anim/Animator.h"

void Tesseract::shine() {
  if (eng::Animator* a = anim.get()) a->SetTrigger("shine");
}
