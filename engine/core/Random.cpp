/*
 * Draws all values from one generator, seeded from the system until InitState is called.
 */
#include "engine/core/Random.h"

namespace eng {

namespace {
std::mt19937& gen() {
  static std::mt19937 g{std::random_device{}()};
  return g;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { gen().seed(seed); }
std::mt19937& Random::generator() { return gen(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, max - 1)(gen());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // Both ends included: draw on a closed grid of 2^24 steps.
  const auto step = std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(gen());
  // A float holds every step up to 2^24 exactly.
  return min + (max - min) * (static_cast<float>(step) / static_cast<float>(1u << 24));
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace eng
