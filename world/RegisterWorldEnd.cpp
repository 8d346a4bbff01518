/*
 * Binds the names of the closing comic's and gift screen's fields and methods to their C++
 * members; the entries hold pointers to members, so no component object is needed while this runs.
 */
#include "world/RegisterWorldEnd.h"

#include "engine/data/Registry.h"
#include "engine/ui/Image.h"
#include "world/EndComic.h"
#include "world/EndScreen.h"

void registerWorldEnd(eng::Registry& registry) {
  registry.add<EndComic>("EndComic")
      .field("fader", &EndComic::fader)
      .field("frames", &EndComic::frames)
      .field("musicStart", &EndComic::musicStart)
      .field("fadeOut", &EndComic::fadeOut)
      .field("timers", &EndComic::timers)
      .method("run", &EndComic::run);

  // Each string is independent of the pointer beside it: renaming claimButton in the class stops
  // this from compiling, while a misspelt string still compiles.
  registry.add<EndScreen>("EndScreen")
      .field("screen", &EndScreen::screen)
      .field("claimButton", &EndScreen::claimButton)
      .field("closeButton", &EndScreen::closeButton)
      .field("bonusDiamonds", &EndScreen::bonusDiamonds)
      .field("endLevel", &EndScreen::endLevel)
      .method("checkEnd", &EndScreen::checkEnd)
      .method("onClaim", &EndScreen::onClaim)
      .method("onClose", &EndScreen::onClose)
      .method("onStartOver", &EndScreen::onStartOver);
}
