#pragma once
// A developer's component: gives every business row of all three lists a speed and revenue
// factor. Nothing calls it; its start, frame step and debug drawing do nothing.
#include <string>

#include "engine/core/Component.h"

class Tester : public eng::Component {
 public:
  std::string speedKey = "testeeng_speed_key";   // never read or written
  std::string incomeKey = "testing_income_key";  // never read or written
  bool toggle = false;

  void setMulti(float s, float r);
};
