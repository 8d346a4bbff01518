/*
 * Checks that HttpDate::parse turns HTTP date text into UTC seconds since 1970.
 */
#include "engine/net/HttpDate.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpDateTest, ReadsTheThreeHttpDateFormsAsUtcSeconds) {
  struct Case {
    const char* text;
    // Optional because 0 is a valid answer, the epoch itself, and must differ from unreadable
    // text.
    std::optional<std::int64_t> seconds;
  } cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
      {"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
      {"Sun Nov  6 08:49:37 1994", 784111777},
      {"Thu, 01 Jan 2026 00:00:00 GMT", 1767225600},
      {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
      {"", std::nullopt},
      {"not a date", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(eng::HttpDate::parse(c.text), c.seconds);
  }
}

}  // namespace
