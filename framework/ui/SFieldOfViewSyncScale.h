#pragma once
// Scales its object by the camera fit's factor once the camera has adapted.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SFieldOfViewSyncScale : public eng::Component {
 public:
  void awake() override;
  void start() override;
  void onDestroy() override;
  eng::Vec3 _rawScale{1, 1, 1};
};
