#pragma once
// Registers the progression of a run: level milestones, cash upgrades and managers, offline
// progress and the income display.
namespace eng {
class Registry;
}

void registerEconomyProgress(eng::Registry& registry);
