#pragma once
// The packaged UI's scaling setting in a scene: the design resolution its layouts were made for.
#include "engine/core/Component.h"

namespace eng::pkgui {

class UIContentScaler : public Component {
 public:
  int designResolutionX = 1080;
  int designResolutionY = 1920;
};

}  // namespace eng::pkgui
