#pragma once
// Random helpers over the program's one shared generator (eng::Random): chances, ranges, weighted
// picks, a threshold lookup and in-place shuffles. Integer ranges exclude their upper bound unless
// said otherwise. With a `name` and logging on, each operation logs its draw under that name.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/util/Util.h"

class RandomUtil {
 public:
  template <class T> using Weight = std::function<int(const T&)>;
  template <class T> using WeightD = std::function<double(const T&)>;
  template <class T> using WeightArray = std::function<std::vector<int>(const T&)>;

  // False at or below 0, true at or above 1, otherwise a draw in millionths.
  static bool IsInChance(double value);
  static int Range(int min, int max);
  // Both ends included.
  static int FromTo(int min, int max);
  static float FromTo(float min, float max);
  // +1 or -1, equally likely.
  static int sign();
  // In [0, 1].
  static float value();

  // An index drawn by weight; 0 when the weights add up to 0 or less.
  static int RandomWeightIndex(const std::vector<int>& array, std::string_view name = {});
  // The weight at the drawn index.
  static int RandomWeightValue(const std::vector<int>& array, std::string_view name = {});
  static int GetRandomByWeight(const std::vector<int>& weightArray, const std::vector<int>& ratioArray,
                               std::string_view name = {});
  static double GetRandomByWeight(const std::vector<int>& weightArray, const std::vector<double>& ratioArray,
                                  std::string_view name = {});
  // True when prob >= a draw in 1..9999.
  static bool GetRandomProb(int prob, std::string_view key = {});

  // A uniformly drawn element; T's empty value for an empty list.
  template <class T> static T ArrayRandom(const std::vector<T>& items) {
    if (items.empty()) return T{};
    return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
  }

  // The item drawn by weight, or none when the weights add up to 0 or less.
  template <class T>
  static const T* GetRandomByWeight(const std::vector<T>& items, const Weight<T>& weight, std::string_view name = {}) {
    long long total = 0;
    for (const T& item : items) total += weight(item);
    if (total <= 0) {
      log(name, "totalKey:" + std::to_string(total));
      return nullptr;
    }
    const long long r = drawInclusive(1, total);
    long long running = 0;
    for (const T& item : items) {
      running += weight(item);
      if (running >= r) {
        log(name, "randomKey:" + std::to_string(r) + ", totalKey:" + std::to_string(running));
        return &item;
      }
    }
    return nullptr;
  }

  // From the last item down: the first whose condition value is at most `condition`; the first
  // item when none is; none for an empty list.
  template <class T, class C, class F>
  static const T* GetSuitData(const std::vector<T>& items, const F& conditionFun, C condition,
                              std::string_view name = {}) {
    if (items.empty()) return nullptr;
    const T* found = &items.front();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (conditionFun(*it) <= condition) {
        found = &*it;
        break;
      }
    log(name, "condition:" + Util::ValueText(condition));
    log(name, "--result:" + Util::ValueText(*found));
    return found;
  }

  // The ratio picked by the weights of the item that the threshold lookup finds.
  template <class T, class C, class F, class R>
  static R GetRandomByWeight(const std::vector<T>& array, const F& conditionFun,
                             const WeightArray<T>& conditionArrayFun, const std::vector<R>& ratioArray, C condition,
                             std::string_view name = {}) {
    const T* suit = GetSuitData(array, conditionFun, condition, name);
    return GetRandomByWeight(suit ? conditionArrayFun(*suit) : std::vector<int>{}, ratioArray, name);
  }

  template <class T> static T RandomAorB(T a, T b) { return sign() == 1 ? std::move(a) : std::move(b); }

  // Shuffles in place (from the last index down, each swapped with one drawn below it) and
  // returns the same list.
  template <class T> static std::vector<T>& Shuffle(std::vector<T>& cards) {
    for (std::size_t i = cards.size(); i-- > 0;) {
      const std::size_t j = i == 0 ? 0 : static_cast<std::size_t>(Range(0, static_cast<int>(i)));
      std::swap(cards[i], cards[j]);
    }
    return cards;
  }

 private:
  static long long drawInclusive(long long min, long long max);
  static void log(std::string_view name, const std::string& text);
};
