#pragma once
// Put on a button of the game screen: on its first frame the button's click opens the shop.
#include "engine/core/Component.h"

class ShopButton : public eng::Component {
 public:
  void start() override;
};
