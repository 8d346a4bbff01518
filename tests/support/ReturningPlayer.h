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

}  // namespace pgtest
