#pragma once
// The authored icon picture of each row of one list.
#include <vector>

#include "economy/BussinesType.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRef.h"

class IconImages : public eng::Component {
 public:
  BussinesType type = BussinesType::GOOD;
  std::vector<eng::SpriteRef> icons;
};
