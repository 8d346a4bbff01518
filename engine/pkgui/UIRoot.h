#pragma once
// The stage: the one container every shown packaged-UI object hangs under, sized to the design
// resolution. Made on first use; a fresh engine starts without one.
#include <memory>

#include "engine/pkgui/UIContainer.h"

namespace eng::pkgui {

class UIRoot : public UIContainer {
 public:
  static UIRoot* inst();
  // Whether one exists (without making it).
  static bool exists();
  static void reset();

  // Unscaled seconds, as the toolkit's click gates read them; the engine's by default.
  static double unscaledTime();

};

}  // namespace eng::pkgui
