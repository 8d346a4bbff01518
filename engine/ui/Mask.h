#pragma once
// A rect mask whose own graphic may be hidden (showMaskGraphic false): the usual viewport of a
// scrolling list. Clips like RectMask2D.
#include "engine/ui/RectMask2D.h"

namespace eng {

class Mask : public RectMask2D {
 public:
  bool showMaskGraphic = true;
};

}  // namespace eng
