// Command-line options and input scripts of the app.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/AppOptions.h"
#include "engine/app/AppScript.h"
#include "tests/support/EngineFixture.h"

namespace {

// Runs a table of argument lists through the parser and checks both the result and the exact error
// text, which must stay empty on success.
TEST(AppOptions, ParsesEveryOptionAndRejectsBadOnes) {
  struct Case {
    std::vector<std::string> args;
    std::string error;  // empty: parses
  };
  // The first three rows are read again by index after the loop, so new rows belong behind them.
  // Values may follow as a separate argument or after "=". Zero frames is a valid count, while a
  // negative number, trailing letters or nothing after "=" are refused.
  const Case cases[] = {
      {{}, ""},
      {{"--headless", "--frames", "120", "--script", "s.txt", "--data-dir", "/tmp/d", "--screenshot", "a.png",
        "--scene", "Main", "--dump", "d.json"},
       ""},
      {{"--frames=0", "--scene=Usa"}, ""},
      {{"--frames"}, "option --frames needs a value"},
      {{"--frames", "ten"}, "option --frames needs a whole number of frames, not \"ten\""},
      {{"--frames", "-3"}, "option --frames needs a whole number of frames, not \"-3\""},
      {{"--frames", "12x"}, "option --frames needs a whole number of frames, not \"12x\""},
      {{"--scene="}, "option --scene needs a value"},
      {{"--headless=yes"}, "option --headless takes no value"},
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
      {{"Main"}, "unknown option \"Main\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    eng::AppOptions o;
    std::string error;
    EXPECT_EQ(eng::AppOptions::parse(c.args, o, error), c.error.empty());
    EXPECT_EQ(error, c.error);
  }
  // One options object serves all three parses below. The later checks for headless being false
  // and frames being unset hold only if parse clears what an earlier call stored.
  eng::AppOptions o;
  std::string error;
  ASSERT_TRUE(eng::AppOptions::parse(cases[1].args, o, error));
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_EQ(o.scene, "Main");
  EXPECT_EQ(o.dump, "d.json");
  ASSERT_TRUE(eng::AppOptions::parse(cases[2].args, o, error));
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.frames, 0);
  EXPECT_EQ(o.scene, "Usa");
  ASSERT_TRUE(eng::AppOptions::parse(cases[0].args, o, error));
  // An absent --frames differs from --frames=0: the first leaves the optional empty, the second
  // stores 0.
  EXPECT_FALSE(o.frames.has_value());
}

TEST(AppScript, ParsesEveryCommand) {
  const char* text =
      "# a play-through\n"
      "tap Canvas/Shop/Buy Button   # paths may hold spaces\n"
      "tap 270 480.5\n"
      "\n"
      "key escape\n"
      "wait 2.5\n"
      "frames 30\n"
      "pause\n"
      "clock +3600\n"
      "clock -2h\n"
      "resume\n"
      "screenshot out.png\n"
      "quit\n";
  std::vector<eng::ScriptCommand> cmds;
  std::string error;
  ASSERT_TRUE(eng::AppScript::parse(text, cmds, error)) << error;
  using K = eng::ScriptCommand::Kind;
  // The text has 13 lines; the comment line and the blank line yield no command, which leaves 11.
  ASSERT_EQ(cmds.size(), 11u);
  EXPECT_EQ(cmds[0].kind, K::Tap);
  // The trailing comment and the spaces before it are dropped, while the space inside the path
  // stays.
  EXPECT_EQ(cmds[0].text, "Canvas/Shop/Buy Button");
  EXPECT_EQ(cmds[0].line, 2);
  EXPECT_EQ(cmds[1].kind, K::TapPoint);
  EXPECT_FLOAT_EQ(cmds[1].y, 480.5f);
  EXPECT_EQ(cmds[2].kind, K::Key);
  EXPECT_EQ(cmds[2].text, "escape");
  EXPECT_EQ(cmds[2].line, 5);
  EXPECT_DOUBLE_EQ(cmds[3].seconds, 2.5);
  EXPECT_EQ(cmds[4].count, 30);
  EXPECT_EQ(cmds[5].kind, K::Pause);
  EXPECT_DOUBLE_EQ(cmds[6].seconds, 3600);
  // The unit is applied while parsing: -2h becomes -2 * 3600 = -7200 seconds.
  EXPECT_DOUBLE_EQ(cmds[7].seconds, -7200);
  EXPECT_EQ(cmds[8].kind, K::Resume);
  EXPECT_EQ(cmds[9].kind, K::Screenshot);
  EXPECT_EQ(cmds[9].text, "out.png");
  EXPECT_EQ(cmds[10].kind, K::Quit);
}

TEST(AppScript, ParsesTheCommandsThatPlayTheGame) {
  const char* text =
      "drag 100 800 100.5 200 0.5\n"
      "type Ann Lee  \n"
      "wait-scene Usa\n"
      "wait-scene Launcher 2.5\n"
      "expect Canvas/Top Bar/Gold\n"
      "dump scene.json\n"
      "wait-for UIRoot/DialogLayer/LoginPage 600\n"
      "wait-gone UIRoot/DialogLayer/LoginPage\n";
  std::vector<eng::ScriptCommand> cmds;
  std::string error;
  ASSERT_TRUE(eng::AppScript::parse(text, cmds, error)) << error;
  using K = eng::ScriptCommand::Kind;
  ASSERT_EQ(cmds.size(), 8u);
  EXPECT_EQ(cmds[0].kind, K::Drag);
  EXPECT_FLOAT_EQ(cmds[0].x, 100);
  EXPECT_FLOAT_EQ(cmds[0].y, 800);
  EXPECT_FLOAT_EQ(cmds[0].x2, 100.5f);
  EXPECT_FLOAT_EQ(cmds[0].y2, 200);
  EXPECT_DOUBLE_EQ(cmds[0].seconds, 0.5);
  EXPECT_EQ(cmds[1].kind, K::Type);
  // Spaces at the end of the line are cut, but the one between the words is part of the typed
  // text.
  EXPECT_EQ(cmds[1].text, "Ann Lee");
  EXPECT_EQ(cmds[2].kind, K::WaitScene);
  EXPECT_EQ(cmds[2].text, "Usa");
  // Without a number the default time-out is stored in the command, so whoever runs it needs no
  // special case. The next wait-scene gives its own 2.5.
  EXPECT_DOUBLE_EQ(cmds[2].seconds, eng::AppScript::kWaitSceneTimeout);
  EXPECT_EQ(cmds[3].text, "Launcher");
  EXPECT_DOUBLE_EQ(cmds[3].seconds, 2.5);
  EXPECT_EQ(cmds[4].kind, K::Expect);
  EXPECT_EQ(cmds[4].text, "Canvas/Top Bar/Gold");
  EXPECT_EQ(cmds[5].kind, K::Dump);
  EXPECT_EQ(cmds[5].text, "scene.json");
  EXPECT_EQ(cmds[6].kind, K::WaitFor);
  EXPECT_EQ(cmds[6].text, "UIRoot/DialogLayer/LoginPage");
  EXPECT_DOUBLE_EQ(cmds[6].seconds, 600);
  EXPECT_EQ(cmds[7].kind, K::WaitGone);
  EXPECT_DOUBLE_EQ(cmds[7].seconds, eng::AppScript::kWaitSceneTimeout);
}

TEST(AppScript, BadLineNamesItsNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The clock limit applies to the value in seconds. -4e9d is 4e9 * 86400 = 3.456e14 seconds, far
  // over the limit though the typed number is not, and 1e308 days no longer fit a double once
  // multiplied. The message repeats the argument as it was written.
  const Case cases[] = {
      {"frames 3\njump 4\n", "line 2: unknown command \"jump\""},
      {"tap\n", "line 1: tap needs an object path or a point X Y"},
      {"# c\n\nwait soon\n", "line 3: wait needs a number of seconds (0 or more)"},
      {"wait -1", "line 1: wait needs a number of seconds (0 or more)"},
      {"frames 0", "line 1: frames needs a whole number of frames (1 or more)"},
      {"frames 2.5", "line 1: frames needs a whole number of frames (1 or more)"},
      {"clock later", "line 1: clock needs a signed number of seconds, e.g. clock +3600"},
      // Checked after the unit: each is a finite number, but no move of the clock.
      {"clock +1e308d", "line 1: clock moves at most 315537897599 seconds (the clock's whole range), not +1e308d"},
      {"clock +1e300", "line 1: clock moves at most 315537897599 seconds (the clock's whole range), not +1e300"},
      {"clock -4e9d", "line 1: clock moves at most 315537897599 seconds (the clock's whole range), not -4e9d"},
      {"tap 1e300 5", "line 1: tap point 1e300 5 is far outside the screen"},
      {"key", "line 1: key needs one key name"},
      {"screenshot a b", "line 1: screenshot needs one file"},
      {"quit now", "line 1: quit takes no argument"},
      {"drag 1 2 3 4", "line 1: drag needs X1 Y1 X2 Y2 SECONDS (seconds 0 or more)"},
      {"drag 1 2 3 4 -1", "line 1: drag needs X1 Y1 X2 Y2 SECONDS (seconds 0 or more)"},
      {"drag 1 2 x 4 1", "line 1: drag needs X1 Y1 X2 Y2 SECONDS (seconds 0 or more)"},
      {"type", "line 1: type needs the text to type"},
      {"expect", "line 1: expect needs an object path"},
      {"wait-scene", "line 1: wait-scene needs a scene name and may take a time-out in seconds (more than 0)"},
      {"wait-scene Usa 0", "line 1: wait-scene needs a scene name and may take a time-out in seconds (more than 0)"},
      {"wait-scene Usa soon", "line 1: wait-scene needs a scene name and may take a time-out in seconds (more than 0)"},
      {"wait-for", "line 1: wait-for needs an object path and may take a time-out in seconds (more than 0)"},
      {"wait-gone A/B -1", "line 1: wait-gone needs an object path and may take a time-out in seconds (more than 0)"},
      {"dump", "line 1: dump needs one file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<eng::ScriptCommand> cmds;
    std::string error;
    EXPECT_FALSE(eng::AppScript::parse(c.text, cmds, error));
    EXPECT_EQ(error, c.error);
    // A failed parse hands back no commands, even those read before the bad line: in the first row
    // "frames 3" is valid and must still not appear.
    EXPECT_TRUE(cmds.empty());
  }
}

// Covers the three ways a load can fail: a bad line, a file that is not there and a folder. Each
// message starts with the path as given.
TEST(AppScript, LoadNamesTheFile) {
  pgtest::TempDir dir;
  const std::string file = (dir.path() / "play.txt").string();
  std::ofstream(file) << "frames 1\nfly\n";
  std::vector<eng::ScriptCommand> cmds;
  std::string error;
  EXPECT_FALSE(eng::AppScript::load(file, cmds, error));
  EXPECT_EQ(error, file + ":2: unknown command \"fly\"");
  EXPECT_FALSE(eng::AppScript::load(file + ".none", cmds, error));
  EXPECT_EQ(error, file + ".none: cannot be read");
  // A folder exists but holds no script text, so it gets a message of its own instead of "cannot
  // be read".
  EXPECT_FALSE(eng::AppScript::load(dir.str(), cmds, error));
  EXPECT_EQ(error, dir.str() + ": is a folder, not a script");
}

}  // namespace
