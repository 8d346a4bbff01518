#pragma once
// The bonus icons: 0 revenue, 1 speed, 2 manager and price reduction.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteRef.h"

class UpgradeIcon : public eng::Component {
 public:
  std::vector<eng::SpriteRef> sprite;
};
