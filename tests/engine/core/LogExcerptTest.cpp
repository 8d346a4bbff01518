// Values from outside echoed into a log line are cut to a bounded length on a character boundary.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

TEST(LogExcerpt, LongValuesAreCutOnACharacterBoundaryAndSayTheirLength) {
  EXPECT_EQ(eng::Log::excerpt("short"), "short");
  EXPECT_EQ(eng::Log::excerpt(std::string(200, 'a')), std::string(200, 'a'));
  EXPECT_EQ(eng::Log::excerpt(std::string(5000, 'a')), std::string(200, 'a') + "... (5000 bytes)");
  // "é" is two bytes; the cut falls inside the hundredth of them and backs up before it.
  std::string accents;
  for (int i = 0; i < 150; ++i) accents += "\xc3\xa9";
  EXPECT_EQ(eng::Log::excerpt(accents, 199), accents.substr(0, 198) + "... (300 bytes)");
}

}  // namespace
