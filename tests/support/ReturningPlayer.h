#pragma once
// A data folder as a returning player leaves it: the tutorial of "Usa" finished. Tests that play
// the game scene from a new game but are not about the tutorial start from here, as a new player
// who skipped it would.
#include <filesystem>

namespace pgtest {

// The missions of "Usa"'s tutorial (the tutorial scene test checks the scene against it).
inline constexpr int kTutorialMissions = 9;

// Writes the finished tutorial into the settings store of `dataDir` (created when missing).
bool seedTutorialOver(const std::filesystem::path& dataDir);

// A script line for once the game scene is up: its start asks the back-end for the configuration
// behind a blocking loading page, and the reply comes in real time while a headless run's game
// time races ahead, so a tap before the page is gone can land on the page instead.
inline constexpr const char* kStartRequestsDone = "wait-gone UIRoot/DialogLayer/NetLoadingPage 600\n";

}  // namespace pgtest
