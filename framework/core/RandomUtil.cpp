/*
 * Turns draws from eng::Random into chances, signs and weighted picks. The weighted functions here
 * rest on RandomWeightIndex, which draws a point within the sum of the weights and walks the
 * running total up to it. The value and ratio lookups only map the index it returns.
 */
#include "framework/core/RandomUtil.h"

#include <random>

bool RandomUtil::IsInChance(double value) {
  if (value <= 0) return false;
  if (value >= 1) return true;
  // A value of 0.25 hits for draws 0 to 249,999. Anything under one millionth truncates to 0 and
  // never hits.
  return Range(0, 1'000'000) < static_cast<int>(value * 1'000'000);
}

int RandomUtil::Range(int min, int max) { return eng::Random::Range(min, max); }

int RandomUtil::FromTo(int min, int max) {
  if (max <= min) return min;
  return static_cast<int>(drawInclusive(min, max));
}

float RandomUtil::FromTo(float min, float max) { return eng::Random::Range(min, max); }

int RandomUtil::sign() { return Range(0, 2) == 0 ? 1 : -1; }

float RandomUtil::value() { return eng::Random::value(); }

int RandomUtil::RandomWeightIndex(const std::vector<int>& array, std::string_view name) {
  // Wider than int, so large weights cannot overflow the total.
  long long sum = 0;
  for (int w : array) sum += w;
  if (sum <= 0) {
    log(name, "totalKey:" + std::to_string(sum));
    return 0;
  }
  // Starting at 1 keeps a zero weight from being picked, even in first place. With weights 2, 0, 3
  // the running totals are 2, 2, 5: draws 1 and 2 give index 0, draws 3 to 5 give index 2.
  const long long r = drawInclusive(1, sum);
  long long running = 0;
  int index = 0;
  for (std::size_t i = 0; i < array.size(); ++i) {
    running += array[i];
    if (running >= r) {
      index = static_cast<int>(i);
      break;
    }
  }
  std::string joined;
  for (std::size_t i = 0; i < array.size(); ++i) joined += (i ? "," : "") + std::to_string(array[i]);
  // Here totalKey is the running total at the picked index, not the sum of all weights.
  log(name, "randomKey:" + std::to_string(r) + ", totalKey:" + std::to_string(running) + ",weightArray:" + joined +
                ",index:" + std::to_string(index));
  return index;
}

int RandomUtil::RandomWeightValue(const std::vector<int>& array, std::string_view name) {
  // RandomWeightIndex answers 0 for an empty list too, which would read past its end.
  if (array.empty()) return 0;
  return array[static_cast<std::size_t>(RandomWeightIndex(array, name))];
}

int RandomUtil::GetRandomByWeight(const std::vector<int>& weightArray, const std::vector<int>& ratioArray,
                                  std::string_view name) {
  // Weights adding up to 0 or less yield index 0, hence the first ratio.
  const int index = RandomWeightIndex(weightArray, name);
  // A ratio list shorter than the weights gives 0 instead of reading past its end.
  const int value = static_cast<std::size_t>(index) < ratioArray.size() ? ratioArray[static_cast<std::size_t>(index)] : 0;
  std::string joined;
  for (std::size_t i = 0; i < ratioArray.size(); ++i) joined += (i ? "," : "") + std::to_string(ratioArray[i]);
  log(name, "target:" + std::to_string(value) + "--ratioArray:" + joined + "--index:" + std::to_string(index));
  return value;
}

double RandomUtil::GetRandomByWeight(const std::vector<int>& weightArray, const std::vector<double>& ratioArray,
                                     std::string_view name) {
  const int index = RandomWeightIndex(weightArray, name);
  const double value =
      static_cast<std::size_t>(index) < ratioArray.size() ? ratioArray[static_cast<std::size_t>(index)] : 0.0;
  log(name, "target:" + Util::ValueText(value));
  return value;
}

bool RandomUtil::GetRandomProb(int prob, std::string_view key) {
  // The draw stops at 9999, so a prob of 9999 or more always succeeds and 0 never does.
  const int r = Range(1, 10000);
  Util::LogDebug(std::string(key) + "-RandomProb > ",
                 "几率:" + std::to_string(prob) + " 随机值:" + std::to_string(r) + " 总值" + std::to_string(10000));
  return prob >= r;
}

// Requires min <= max, as the standard distribution does; callers rule out empty ranges first.
long long RandomUtil::drawInclusive(long long min, long long max) {
  return std::uniform_int_distribution<long long>(min, max)(eng::Random::generator());
}

void RandomUtil::log(std::string_view name, const std::string& text) {
  // Callers build their text before this test, so the string work is spent even when nothing is
  // logged.
  if (name.empty() || !Util::IsLog) return;
  eng::Log::info(Util::ToLogMessage(name, text));
}
