/*
 * Checks how Util formats log lines, where it sends them and which global switches control that,
 * along with the platform checks and hiding a renderer by tag. A line is a tag, an arrow and the
 * joined values; it goes to the sink if one is set and otherwise to the engine log, provided
 * logging is on. The switches, the sink and the platform are process-wide, and replacing the
 * engine is what restores them.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/util/Util.h"
#include "tests/support/EngineFixture.h"

namespace {

// Every test gets a fresh engine, whose reset puts the switches and the sink back.
class UtilLogTest : public pgtest::EngineTest {};

TEST_F(UtilLogTest, LogMessageJoinsValuesAndWritesNulls) {
  // Typed null pointers, because a bare nullptr has its own type and would not exercise the text
  // and pointer cases.
  const char* nullText = nullptr;
  const int* nullPtr = nullptr;
  struct Case {
    std::string got;
    const char* expected;
  };
  // A vector of any values is spread out as if each had been passed separately, and an empty one
  // leaves just the tag and arrow. Bools are written True and False, and 0.1f stays 0.1 without
  // the extra digits of a widened double.
  const std::vector<Case> cases = {
      {Util::ToLogMessage("Tag", 1, nullptr, "x"), "Tag->1, null, x"},
      {Util::ToLogMessage("Tag"), "Tag->"},
      {Util::ToLogMessage("Tag", std::vector<std::any>{1, std::any(), std::string("x")}), "Tag->1, null, x"},
      {Util::ToLogMessage("Tag", std::vector<std::any>{}), "Tag->"},
      {Util::ToLogMessage("T", std::optional<int>(), std::optional<int>(4), nullText, nullPtr), "T->null, 4, null, null"},
      {Util::ToLogMessage("T", true, 1.5, 0.1f, std::string_view("v"), 'c'), "T->True, 1.5, 0.1, v, c"},
      {Util::ToLogMessage("save", std::vector<std::any>{std::string("Opt"), 0.25f, false}), "save->Opt, 0.25, False"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST_F(UtilLogTest, LogHelpersReachTheSinkOnlyWhileLoggingIsOn) {
  std::vector<std::pair<eng::LogLevel, std::string>> lines;
  // The sink receives a view, so the text is copied into a string before it is kept.
  Util::SetLogSink([&](eng::LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
  Util::LogDebug("RequestWebTime", "Web Time Start Request");
  Util::LogWarning("W", 2);
  Util::LogError("E");
  Util::IsLog = false;
  Util::LogDebug("hidden", 1);
  Util::LogError("hidden");
  // Three of the five calls arrive; the two made after the switch went off are dropped whatever
  // their level.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::make_pair(eng::LogLevel::Info, std::string("RequestWebTime->Web Time Start Request")));
  EXPECT_EQ(lines[1], std::make_pair(eng::LogLevel::Warning, std::string("W->2")));
  EXPECT_EQ(lines[2], std::make_pair(eng::LogLevel::Error, std::string("E->")));
}

TEST_F(UtilLogTest, WithoutASinkLinesGoToTheEngineLog) {
  // No sink is set here, so the capture sees the lines directly, with debug lines arriving at Info
  // level.
  eng::LogCapture log;
  Util::LogDebug("A", 1);
  Util::LogError("B", 2);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].level, eng::LogLevel::Info);
  EXPECT_EQ(log.lines()[0].message, "A->1");
  EXPECT_EQ(log.lines()[1].level, eng::LogLevel::Error);
  EXPECT_EQ(log.lines()[1].message, "B->2");
}

TEST_F(UtilLogTest, EngineResetRestoresSwitchesSinkAndPlatform) {
  int sunk = 0;
  Util::SetLogSink([&](eng::LogLevel, std::string_view) { ++sunk; });
  Util::IsLog = false;
  Util::IsTestMode = true;
  // Each setting is moved away from its default first; otherwise the checks after the restart
  // would prove nothing.
  eng::Platform::set(eng::Platform::Android);
  EXPECT_TRUE(Util::IsAndroid());
  EXPECT_FALSE(Util::IsIOS());
  // The old engine is destroyed before the new one is built. Assigning alone would construct the
  // new one first and destroy the old one after it.
  engine.reset();
  engine = std::make_unique<eng::Engine>();
  EXPECT_TRUE(Util::IsLog);
  EXPECT_FALSE(Util::IsTestMode);
  EXPECT_FALSE(Util::IsAndroid());
  eng::LogCapture log;
  Util::LogDebug("after");
  // A count of 0 shows that the old sink was dropped, and the capture shows the line went to the
  // engine log instead.
  EXPECT_EQ(sunk, 0);
  EXPECT_TRUE(log.contains("after->"));
}

TEST_F(UtilLogTest, PlatformChecks) {
  struct Case {
    eng::Platform::Kind kind;
    bool ios, android;
  };
  for (const Case& c : std::vector<Case>{{eng::Platform::Desktop, false, false},
                                         {eng::Platform::Android, false, true},
                                         {eng::Platform::IPhone, true, false}}) {
    // Desktop answers false to both checks, so neither can be written as the opposite of the
    // other.
    eng::Platform::set(c.kind);
    EXPECT_EQ(Util::IsIOS(), c.ios) << c.kind;
    EXPECT_EQ(Util::IsAndroid(), c.android) << c.kind;
  }
}

TEST_F(UtilLogTest, HideMeshRenderByTagDisablesTheFirstActiveTaggedRenderer) {
  eng::GameObject* inactive = eng::CreateObject("inactive");
  inactive->tag = "Hide";
  auto* hiddenRenderer = inactive->addComponent<eng::SpriteRenderer>();
  // This tagged object is created first but inactive, so a search that ignored activity could stop
  // at it. The active match sits under a parent, which shows that nested objects are searched too.
  inactive->setActive(false);
  eng::GameObject* parent = eng::CreateObject("parent");
  eng::GameObject* child = eng::CreateObject("child", parent);
  child->tag = "Hide";
  auto* renderer = child->addComponent<eng::SpriteRenderer>();
  eng::LogCapture log;
  Util::HideMeshRenderByTag("Hide");
  EXPECT_FALSE(renderer->enabled());
  // The skipped renderer keeps its own enabled flag, even though its object is inactive.
  EXPECT_TRUE(hiddenRenderer->enabled());
  EXPECT_TRUE(log.lines().empty());
  // A tag that matches nothing is not an error for the caller; it leaves exactly one log line.
  Util::HideMeshRenderByTag("Nobody");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].message, "HideMeshRenderByTag, not found tag:Nobody");
}

}  // namespace
