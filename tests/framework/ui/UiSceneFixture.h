#pragma once
// A fresh engine with the UI, animation and input systems, the player's timer running, and an
// assets folder of its own: the shipped UI root, toast page and toast animation, plus whatever
// pages a test writes. The shipped UI root is instantiated.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace uitest {

class UiSceneTest : public pgtest::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file under the test's assets folder ("Prefab/Page.json").
  void writeAsset(std::string_view relative, std::string_view text);
  // Runs frames of 1/16 s until `seconds` have passed (unscaled).
  void runSeconds(double seconds);

  pgtest::TempDir assets;
  eng::GameObject* uiRoot = nullptr;

 private:
  std::filesystem::path previousRoot_;
};

// Registers the engine's and the framework's scene components, once per process.
void registerComponents();

}  // namespace uitest
