#pragma once
// Raises the UI drag threshold on dense screens, in proportion to the dots per inch above 160.
#include "engine/core/Component.h"

class DragThresholdUtil : public eng::Component {
 public:
  void start() override;
};
