#pragma once
// Scene helper whose operations buttons bind: the terms of use and the privacy page.
#include "engine/core/Component.h"

class ToProtocol : public eng::Component {
 public:
  void ToTermsUse();
  void ToPrivacyCenter();
};
