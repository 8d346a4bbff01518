#pragma once
// Writes a fraction into a filled bar (its own Image's fill amount).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
}

class ProgresSetter : public eng::Component {
 public:
  eng::Ref<eng::Image> rt;  // own image, found on first use

  // Fill := fraction, kept within 0..1 (a value that is not a number reads as 0).
  void setProgres(float fraction);

 private:
  bool warned_ = false;
};
