/*
 * Checks the random helpers in two ways: large samples compared with the expected shares, and
 * inputs that leave only one possible result. The fixture seeds the shared generator before each
 * test, so the samples are the same on every run. It also silences the console for the length of a
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/RandomUtil.h"

namespace {

class RandomUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setConsole(false);
    eng::Random::InitState(20261230);
  }
  void TearDown() override { eng::Log::setConsole(true); }
  // For a share of one half, the standard deviation over this many draws is about 0.0016, so the
  // tolerance of 0.01 used below is some six times wider.
  static constexpr int kDraws = 100'000;
};

TEST_F(RandomUtilTest, WeightedPicksFollowTheirWeightsWithinOnePercent) {
  // The weights add up to 20, so the expected shares are 0.05, 0.10, 0.35, 0 and 0.50.
  const std::vector<int> weights{1, 2, 7, 0, 10};
  std::vector<int> hits(weights.size());
  for (int i = 0; i < kDraws; ++i) ++hits[static_cast<std::size_t>(RandomUtil::RandomWeightIndex(weights))];
  for (std::size_t i = 0; i < weights.size(); ++i)
    EXPECT_NEAR(hits[i] / double(kDraws), weights[i] / 20.0, 0.01) << "index " << i;
  // The tolerance above would let about a thousand hits pass, but a zero weight must never be
  // picked.
  EXPECT_EQ(hits[3], 0);

  struct Item {
    std::string name;
    int weight;
  };
  const std::vector<Item> items{{"a", 3}, {"b", 1}};
  std::map<std::string, int> picks;
  // The result is a pointer to the chosen item, and null is possible when the weights add up to
  // zero.
  for (int i = 0; i < kDraws; ++i) ++picks[RandomUtil::GetRandomByWeight<Item>(items, [](const Item& it) { return it.weight; })->name];
  EXPECT_NEAR(picks["a"] / double(kDraws), 0.75, 0.01);
}

TEST_F(RandomUtilTest, WeightIndexEdgeCases) {
  for (int i = 0; i < 1000; ++i) {
    // A zero total falls back to index 0 instead of reporting a failure.
    EXPECT_EQ(RandomUtil::RandomWeightIndex({0, 0}), 0);
    EXPECT_EQ(RandomUtil::RandomWeightIndex({0, 5}), 1);
    EXPECT_EQ(RandomUtil::RandomWeightValue({0, 5}), 5);
  }
  // The result is 0 here too, though an empty list has no such index, so callers must check for
  // emptiness themselves.
  EXPECT_EQ(RandomUtil::RandomWeightIndex({}), 0);
  struct Item {
    int weight;
  };
  // Unlike the index form, picking an item reports a zero total with null.
  EXPECT_EQ(RandomUtil::GetRandomByWeight<Item>({{0}, {0}}, [](const Item& i) { return i.weight; }), nullptr);
  // Weights and values are parallel lists: index 1 has all the weight, so the second value comes
  // back.
  EXPECT_EQ(RandomUtil::GetRandomByWeight({0, 4}, std::vector<int>{10, 20}), 20);
  EXPECT_EQ(RandomUtil::GetRandomByWeight({0, 4}, std::vector<double>{1.5, 2.5}), 2.5);
}

TEST_F(RandomUtilTest, RangesKeepTheirBounds) {
  int seenMinFromTo = 0, seenMaxFromTo = 0, seenMaxRange = 0;
  int plus = 0;
  for (int i = 0; i < kDraws; ++i) {
    // Range leaves out its upper bound while FromTo includes it. The counters prove that the
    // outermost values, 5 for Range and -2 and 4 for FromTo, really occur.
    const int r = RandomUtil::Range(3, 6);
    EXPECT_TRUE(r >= 3 && r < 6);
    seenMaxRange += r == 5;
    const int f = RandomUtil::FromTo(-2, 4);
    EXPECT_TRUE(f >= -2 && f <= 4);
    seenMinFromTo += f == -2;
    seenMaxFromTo += f == 4;
    const float v = RandomUtil::value();
    EXPECT_TRUE(v >= 0 && v <= 1);
    const float ff = RandomUtil::FromTo(1.5f, 2.5f);
    EXPECT_TRUE(ff >= 1.5f && ff <= 2.5f);
    const int s = RandomUtil::sign();
    EXPECT_TRUE(s == 1 || s == -1);
    plus += s == 1;
  }
  EXPECT_GT(seenMaxRange, 0);
  EXPECT_GT(seenMinFromTo, 0);
  EXPECT_GT(seenMaxFromTo, 0);
  EXPECT_NEAR(plus / double(kDraws), 0.5, 0.01);
  // Equal bounds return that bound, even for Range, where the upper one is otherwise excluded.
  EXPECT_EQ(RandomUtil::Range(4, 4), 4);
  EXPECT_EQ(RandomUtil::FromTo(7, 7), 7);
}

TEST_F(RandomUtilTest, ChancesAndProbabilities) {
  int half = 0, prob = 0;
  for (int i = 0; i < kDraws; ++i) {
    half += RandomUtil::IsInChance(0.5);
    // The probability is given in parts of 10000, so 2500 means 0.25, while IsInChance takes a
    // fraction from 0 to 1.
    prob += RandomUtil::GetRandomProb(2500);
    EXPECT_TRUE(RandomUtil::IsInChance(1));
    EXPECT_FALSE(RandomUtil::IsInChance(0));
    EXPECT_TRUE(RandomUtil::GetRandomProb(10000));
    EXPECT_FALSE(RandomUtil::GetRandomProb(0));
  }
  EXPECT_NEAR(half / double(kDraws), 0.5, 0.01);
  EXPECT_NEAR(prob / double(kDraws), 0.25, 0.01);
}

TEST_F(RandomUtilTest, ShufflesArePermutationsAndAllOrdersOccur) {
  std::map<std::vector<int>, int> orders;
  // No card may keep its place, so {1, 2, 3} can only become {2, 3, 1} or {3, 1, 2}. With 6000
  // shuffles both are sure to turn up in practice.
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> cards{1, 2, 3};
    std::vector<int>& same = RandomUtil::Shuffle(cards);
    // The shuffle works in place and returns its own argument, not a copy.
    EXPECT_EQ(&same, &cards);
    std::vector<int> sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    ++orders[cards];
  }
  // A swap with an index strictly below each position: Sattolo's rule, so only the cyclic orders.
  EXPECT_EQ(orders.size(), 2u);
  std::vector<int> big(50);
  std::iota(big.begin(), big.end(), 0);
  RandomUtil::Shuffle(big);
  std::vector<int> check = big;
  std::sort(check.begin(), check.end());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(check[static_cast<std::size_t>(i)], i);
  std::vector<int> none;
  EXPECT_TRUE(RandomUtil::Shuffle(none).empty());
}

TEST_F(RandomUtilTest, SuitDataPicksTheHighestThresholdNotAbove) {
  const std::vector<int> thresholds{0, 10, 20};
  auto self = [](const int& v) { return v; };
  EXPECT_EQ(*RandomUtil::GetSuitData(thresholds, self, 15), 10);
  EXPECT_EQ(*RandomUtil::GetSuitData(thresholds, self, 20), 20);
  // A value below every threshold gets the first entry rather than null, so the result can be
  // dereferenced.
  EXPECT_EQ(*RandomUtil::GetSuitData(thresholds, self, -1), 0);
  EXPECT_EQ(*RandomUtil::GetSuitData(thresholds, [](const int& v) { return v * 1.0; }, 9.5), 0);
  struct Tier {
    int level;
    std::vector<int> weights;
  };
  const std::vector<Tier> tiers{{0, {1, 0}}, {10, {0, 1}}};
  RandomUtil::WeightArray<Tier> weightsOf = [](const Tier& t) { return t.weights; };
  // Level 12 selects the tier at 10, whose weights {0, 1} leave only the second value, 200.
  EXPECT_EQ(RandomUtil::GetRandomByWeight(tiers, [](const Tier& t) { return t.level; }, weightsOf,
                                          std::vector<int>{100, 200}, 12),
            200);
}

TEST_F(RandomUtilTest, ASeededGeneratorRepeatsItsDraws) {
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 20; ++i) v.push_back(RandomUtil::FromTo(0, 1000));
    return v;
  };
  eng::Random::InitState(5);
  const auto a = draw();
  // Seeding again restarts the sequence; without it the second draw would continue after the
  // first.
  eng::Random::InitState(5);
  EXPECT_EQ(draw(), a);
}

TEST_F(RandomUtilTest, NamedDrawsAreLoggedUnderTheirName) {
  eng::LogCapture log;
  Util::IsLog = true;
  RandomUtil::RandomWeightIndex({0, 5}, "chest");
  RandomUtil::RandomWeightIndex({0, 0}, "chest");
  RandomUtil::RandomWeightIndex({0, 5});
  EXPECT_TRUE(log.contains("chest->randomKey:"));
  // The random key varies, so only the text after it is compared.
  EXPECT_TRUE(log.contains(", totalKey:5,weightArray:0,5,index:1"));
  EXPECT_TRUE(log.contains("chest->totalKey:0"));
  // The third draw has no name and must add no line under "chest".
  EXPECT_EQ(log.countContaining("chest->"), 2);
}

}  // namespace
