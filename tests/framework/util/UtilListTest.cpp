/*
 * Checks Util's helpers for argument lists, list texts, membership, case-blind comparison and
 * shuffling. The argument tests read through a log capture, because a bad index or type is
 * reported as a line while the caller just gets its default. The remaining tests need no engine
 * and compare results directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/util/Util.h"
#include "tests/support/EngineFixture.h"

namespace {

// Uses the engine fixture because its test turns the global Util::IsLog off, and a new engine
// turns it on again.
class UtilArgsTest : public pgtest::EngineTest {};

TEST_F(UtilArgsTest, TryGetArgsReturnsTheElementOrTheDefault) {
  const std::vector<std::any> args = {1, std::string("s"), std::any()};
  eng::LogCapture log;
  EXPECT_EQ(Util::TryGetArgs<int>(args, 0, -1), 1);
  EXPECT_EQ(Util::TryGetArgs<std::string>(args, 1, "d"), "s");
  EXPECT_EQ(Util::TryGetArgs<int>(args, 2, -1), 0);  // an empty element: the type's empty value
  EXPECT_TRUE(log.lines().empty());

  struct Bad {
    std::vector<std::any> args;
    int index;
    const char* line;
  };
  // An empty list is reported as null before its length is considered. Types must match exactly:
  // an Int64 holding 7 is refused for an int even though the value would fit.
  const std::vector<Bad> bad = {
      {args, 3, "GetArgsException on getting index=3 >>>error index!!! args Length=3"},
      {args, -1, "GetArgsException on getting index=-1 >>>error index!!! args Length=3"},
      {{}, 0, "GetArgsException on getting index=0 >>>args is null!!! "},
      {args, 1, "GetArgsException on getting index=1 >>> args=s >>> [String] can not convert to [Int32]"},
      {{std::any(2.5)}, 0, "GetArgsException on getting index=0 >>> args=2.5 >>> [Double] can not convert to [Int32]"},
      {{std::any(std::int64_t{7})}, 0, "GetArgsException on getting index=0 >>> args=7 >>> [Int64] can not convert to [Int32]"},
  };
  for (const Bad& b : bad) {
    log.clear();
    EXPECT_EQ(Util::TryGetArgs<int>(b.args, b.index, -1), -1) << b.line;
    ASSERT_EQ(log.lines().size(), 1u) << b.line;
    EXPECT_EQ(log.lines()[0].message, b.line);
  }
  log.clear();
  EXPECT_EQ(Util::TryGetArgs<int>(nullptr, 0, 9), 9);
  EXPECT_EQ(log.lines().size(), 1u);

  // With logging off, the bad index and the wrong type still give the default but write nothing.
  Util::IsLog = false;
  log.clear();
  EXPECT_EQ(Util::TryGetArgs<int>(args, 5, -1), -1);
  EXPECT_EQ(Util::TryGetArgs<int>(args, 1, -1), -1);
  EXPECT_TRUE(log.lines().empty());
}

TEST(UtilListTest, ListTexts) {
  const std::vector<int> ints = {1, 2, 3};
  EXPECT_EQ(Util::ListToStr(ints), "[1,2,3]");
  EXPECT_EQ(Util::ListToStr(std::vector<std::string>{}), "[]");
  EXPECT_EQ(Util::ListToStr<int>(nullptr), "null");
  const std::vector<const char*> withNull = {"a", nullptr, "b"};
  // A null element becomes empty text and keeps its comma, unlike in List2ToStr below, which
  // leaves a null out altogether.
  EXPECT_EQ(Util::ListToStr(withNull), "[a,,b]");

  const std::vector<std::vector<int>> rows = {{1, 2}, {3, 4}, {5}};
  // Picks column 1 of each row. The row {5} has no such column and is skipped, leaving 2 and 4.
  EXPECT_EQ(Util::List2ToStr(rows, 1), "[2, 4]");
  EXPECT_EQ(Util::List2ToStr(rows, 0), "[1, 3, 5]");
  EXPECT_EQ(Util::List2ToStr<int>(nullptr, 0), "null");
  const std::vector<std::vector<const char*>> named = {{"x"}, {nullptr}, {"y"}};
  EXPECT_EQ(Util::List2ToStr(named, 0), "[x, y]");
}

TEST(UtilListTest, ArrayKeyAndCaseInsensitiveEquality) {
  EXPECT_TRUE(Util::HasArrayKey({4, 8, 15}, 8));
  EXPECT_FALSE(Util::HasArrayKey({4, 8, 15}, 16));
  EXPECT_FALSE(Util::HasArrayKey({}, 0));
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  // In the last pair, '[' is 91 and '{' is 123, the same gap of 32 as between 'A' and 'a'. Only
  // letters may be folded, so they must differ.
  for (const Case& c : std::vector<Case>{{"OnLogin", "onlogin", true}, {"abc", "ABC", true}, {"", "", true},
                                         {"abc", "abd", false}, {"abc", "abcd", false}, {"a[", "A{", false}})
    EXPECT_EQ(Util::EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

TEST(UtilListTest, ShuffleKeepsTheElementsAndReachesEveryOrder) {
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 600; ++i) {
    std::vector<int> v = {1, 2, 3};
    Util::Shuffle(v);
    // Sorts a copy, since the shuffled order itself is the key counted in the map.
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    ++seen[v];
  }
  // Three elements have 6 orders, about 100 hits each in 600 even shuffles, so missing one by
  // chance is practically impossible.
  EXPECT_EQ(seen.size(), 6u);
  std::vector<int> one = {7}, none;
  Util::Shuffle(one);
  Util::Shuffle(none);
  EXPECT_EQ(one, std::vector<int>{7});
}

}  // namespace
