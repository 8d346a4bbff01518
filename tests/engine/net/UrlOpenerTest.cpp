/*
 * Checks which addresses open accepts, what it logs when it refuses one, and how it starts the
 * launcher. The first two tests switch on a recorder, so accepted addresses land in a list. The
 * launch tests leave the recorder off and put a script named xdg-open first on PATH, then read
 * back the arguments it was given. Recorder and PATH are both process-wide, so each TearDown puts
 * its own back before the next test runs.
 */
#include "engine/net/UrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::UrlOpener;

class UrlOpenerTest : public pgtest::EngineTest {
 protected:
  void TearDown() override {
    // A recorder left on would make the launch tests record addresses instead of starting the
    // script.
    UrlOpener::useRecorder(false);
    pgtest::EngineTest::TearDown();
  }
};

TEST_F(UrlOpenerTest, RefusesAnythingButHttpAndHttpsWithAWarning) {
  UrlOpener::useRecorder(true);
  // The entry with an explicit length of 25 keeps its embedded NUL: 20 characters of address, the
  // NUL, then "tail". Built from the bare literal it would end at 20 characters and be an ordinary
  // address.
  const std::string refused[] = {
      "",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "JavaScript:alert(1)",
      "data:text/html,<b>hi</b>",
      "mailto:someone@example.com",
      "ftp://example.com/file",
      "-https://example.com",
      "--help",
      " https://example.com",
      "https://example.com/\nSecond-Line",
      "https://example.com/\r",
      "https://exa\tmple.com",
      std::string("https://example.com/\0tail", 25),
      "https://example.com/\x7f",
      "http:",
      "http://",
      "https:///path-without-host",
      "example.com",
  };
  for (const auto& url : refused) {
    SCOPED_TRACE(url);
    // A fresh capture for each address makes the count of one warning apply to that address alone.
    eng::LogCapture log;
    EXPECT_FALSE(UrlOpener::open(url));
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("Refused to open"));
  }
  EXPECT_TRUE(UrlOpener::opened().empty());
}

TEST_F(UrlOpenerTest, RecorderKeepsAcceptedAddressesInOrderWithoutLaunching) {
  UrlOpener::useRecorder(true);
  const std::vector<std::string> accepted = {
      "https://example.com/privacy",
      "HTTP://Example.com/terms?lang=en#top",
      "https://example.com/a b",  // spaces are the browser's business, not a shell's
  };
  eng::LogCapture log;
  for (const auto& url : accepted) EXPECT_TRUE(UrlOpener::open(url)) << url;
  EXPECT_FALSE(UrlOpener::open("file:///x"));
  EXPECT_EQ(UrlOpener::opened(), accepted);
  EXPECT_EQ(log.count(eng::LogLevel::Warning), 1);
  // Switching the recorder on again empties its list, so a test can start over without switching
  // it off first.
  UrlOpener::useRecorder(true);
  EXPECT_TRUE(UrlOpener::opened().empty());
}

// Runs open against a stand-in xdg-open that writes its arguments to a file.
class UrlLaunchTest : public UrlOpenerTest {
 protected:
  void SetUp() override {
    UrlOpenerTest::SetUp();
    const char* path = std::getenv("PATH");
    savedPath = path ? path : "";
    out = dir.path() / "args.txt";
    const auto bin = dir.path() / "bin";
    std::filesystem::create_directories(bin);
    // The script writes args.tmp and then renames it to args.txt, so a reader that sees args.txt
    // finds it complete. The temporary stream closes at the end of this statement, before the
    // script can be run.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\n"
                                    << "printf '%s|%s' \"$#\" \"$1\" > '" << (dir.path() / "args.tmp").string()
                                    << "'\nmv '" << (dir.path() / "args.tmp").string() << "' '" << out.string()
                                    << "'\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // The system directories stay on PATH because the script itself needs mv.
    setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", savedPath.c_str(), 1);
    UrlOpenerTest::TearDown();
  }
  // The script may still be running when open returns, so this polls every 5 ms for up to 10
  // seconds. On a timeout the result is an empty string, which fails the caller's comparison.
  std::string waitForArguments() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    return text.str();
  }
  pgtest::TempDir dir;
  std::filesystem::path out;
  std::string savedPath;
};

TEST_F(UrlLaunchTest, PassesTheAddressAsOneArgumentWithoutAShell) {
  const std::string marker = (dir.path() / "injected").string();
  // Each of the three touch commands would create the marker if a shell read the address. The
  // expected "1|" is the script's argument count.
  const std::string url = "https://example.com/?a=$(touch " + marker + ")&b=`touch " + marker + "`;touch " + marker +
                          "|cat'\"";
  EXPECT_TRUE(UrlOpener::open(url));
  EXPECT_EQ(waitForArguments(), "1|" + url);
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(UrlLaunchTest, MissingLauncherIsAWarningNotACrash) {
  // This directory is not created, so the search for xdg-open finds nothing.
  setenv("PATH", (dir.path() / "empty").string().c_str(), 1);
  eng::LogCapture log;
  EXPECT_FALSE(UrlOpener::open("https://example.com"));
  EXPECT_TRUE(log.contains("xdg-open was not found"));
}

}  // namespace
