/*
 * Enters DogTvControler, the one type registered here, with the references and positions to be
 * filled in and the methods to be called by name. TvLightChanger.h is included as well, but that
 * type has its own entry in registerWorldTown, so both functions have to run for the two names to
 * be known.
 */
#include "world/RegisterWorldTv.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "world/DogTvControler.h"
#include "world/TvLightChanger.h"

void registerWorldTv(eng::Registry& registry) {
  // Several names differ by a letter or a suffix, such as dogAnim and dogAnimX, or timerTxt and
  // timerTxtPopUp. Keep each string beside its own pointer, since a swap between members of the
  // same type would still compile.
  registry.add<DogTvControler>("DogTvControler")
      .field("tvObject", &DogTvControler::tvObject)
      .field("dogObject", &DogTvControler::dogObject)
      .field("tvAnim", &DogTvControler::tvAnim)
      .field("dogAnim", &DogTvControler::dogAnim)
      .field("dogAnimX", &DogTvControler::dogAnimX)
      .field("button", &DogTvControler::button)
      .field("incomePopup", &DogTvControler::incomePopup)
      .field("timerTxt", &DogTvControler::timerTxt)
      .field("timerTxtPopUp", &DogTvControler::timerTxtPopUp)
      .field("lightChanger", &DogTvControler::lightChanger)
      .field("tvMultiShine", &DogTvControler::tvMultiShine)
      .field("xTol", &DogTvControler::xTol)
      .field("dogD", &DogTvControler::dogD)
      .field("tvDest", &DogTvControler::tvDest)
      .field("tvStart", &DogTvControler::tvStart)
      .field("dogRest", &DogTvControler::dogRest)
      .method("adWatched", &DogTvControler::adWatched)
      .method("goDest", &DogTvControler::goDest)
      .method("setTvAlone", &DogTvControler::setTvAlone)
      .method("sendDogBack", &DogTvControler::sendDogBack)
      .method("resetDog", &DogTvControler::resetDog)
      .method("setTvX", &DogTvControler::setTvX)
      .method("setDogX", &DogTvControler::setDogX)
      .method("openIncomeBuffPopup", &DogTvControler::openIncomeBuffPopup)
      .method("closeIncomeBuffPopup", &DogTvControler::closeIncomeBuffPopup)
      .method("onPushEnd", &DogTvControler::onPushEnd);
}
