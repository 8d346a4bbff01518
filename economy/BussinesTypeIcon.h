#pragma once
// One icon per business list (GOOD, BAD, PRESTIGE).
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteRef.h"

class BussinesTypeIcon : public eng::Component {
 public:
  std::vector<eng::SpriteRef> icons;
};
