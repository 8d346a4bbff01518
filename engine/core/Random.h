#pragma once
// The one shared random generator of the program. Everything that draws goes through it, so a
// test (or a replay) that seeds it gets the same draws again.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  static std::mt19937& generator();
  // Integer in [min, max); min when the range is empty.
  static int Range(int min, int max);
  // Float in [min, max].
  static float Range(float min, float max);
  // Float in [0, 1].
  static float value();
};

}  // namespace eng
