#pragma once
// A store button kept for scene data: it names a product and does nothing itself.
#include <string>

#include "engine/core/Component.h"

class CustomIAPButton : public eng::Component {
 public:
  std::string ProId;
};
