/*
 * Looks for the Image until one is found; while there is none, it warns once per component and
 * changes nothing.
 */
#include "world/ProgresSetter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

void ProgresSetter::setProgres(float fraction) {
  if (!rt) rt = getComponent<eng::Image>();
  eng::Image* img = rt.get();
  if (!img) {
    if (warned_) return;
    warned_ = true;
    eng::Log::warning("ProgresSetter on \"" + gameObject()->path() + "\" has no Image to fill");
    return;
  }
  // -0.2 gives 0 and 1.7 gives 1.
  img->fillAmount = fraction >= 0 ? std::min(fraction, 1.0f) : 0.0f;
}
