/*
 * Labels, shows and fades the reward board, with the trigger's hash computed once in the
 * constructor.
 */
#include "world/ParcelBoard.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/TextCenterer.h"

ParcelBoard::ParcelBoard() : hashShow(eng::Animator::StringToHash("show")) {}

void ParcelBoard::setAlpha(float a) {
  for (const auto& r : images)
    if (eng::Image* i = r.get()) i->color.a = a;
  if (eng::Text* t = textImg.get()) t->color.a = a;
}

void ParcelBoard::beginAnim(std::string_view label) {
  if (TextCenterer* t = text.get()) t->setText(label);
  if (eng::Animator* a = anim.get()) a->SetTrigger(hashShow);
  // An earlier parcel's fade may have left the board nearly transparent.
  setAlpha(1);
}
