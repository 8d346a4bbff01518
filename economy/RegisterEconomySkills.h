#pragma once
// Registers the token skill tree: its rules, the skill panel and the tree's picture.
namespace eng {
class Registry;
}

void registerEconomySkills(eng::Registry& registry);
