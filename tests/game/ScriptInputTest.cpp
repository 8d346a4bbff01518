// Scripts type into the focused input field through the game's input hooks.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/ui/InputField.h"
#include "tests/support/GameScene.h"

namespace {

class ScriptInput : public pgtest::AppRunTest {
 protected:
  void SetUp() override {
    eng::Log::setConsole(false);
    oldRoot_ = eng::Resources::root();
    write("assets/scenes/index.json", R"(["Form"])");
    // A full-screen canvas with one input field in the middle of the window.
    write("assets/scenes/Form.json", R"({ "objects": [
        { "name": "Canvas", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
          "components": [ { "type": "Canvas" }, { "type": "CanvasScaler", "referenceResolution": [540, 960] } ],
          "children": [
            { "name": "EventSystem", "components": [ { "type": "EventSystem" } ] },
            { "name": "Name", "rect": { "size": [300, 80] },
              "components": [ { "type": "Image" }, { "type": "InputField" } ] } ] } ] })");
    eng::Resources::setRoot(dir_.path() / "assets");
  }
  void TearDown() override {
    eng::Resources::setRoot(oldRoot_);
    eng::Log::setConsole(true);
  }
  // Runs the script headless; `typed` gets the field's text as the last frame left it.
  int run(const std::string& script, std::string& typed) {
    eng::App app(headless(2000, script), pgtest::watchedGameHooks([&typed](eng::Engine&) {
      if (auto* field = eng::Engine::current().findObjectOfType<eng::InputField>()) typed = field->text();
    }));
    return app.run();
  }
  std::filesystem::path oldRoot_;
};

TEST_F(ScriptInput, TypeFillsTheFocusedFieldAndFailsWithoutOne) {
  std::string typed;
  EXPECT_EQ(run("tap Canvas/Name\nframes 2\ntype Ann Lee\nframes 2\ntype !\nframes 2\n", typed), eng::App::kOk);
  EXPECT_EQ(typed, "Ann Lee!");

  eng::LogCapture log;
  EXPECT_EQ(run("frames 2\ntype Ann\nframes 2\n", typed), eng::App::kFailed);
  EXPECT_EQ(typed, "");
  EXPECT_TRUE(log.contains("Script line 2: no input field has the focus to type \"Ann\" into"));
}

}  // namespace
