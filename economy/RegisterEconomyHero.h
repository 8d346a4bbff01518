#pragma once
// Registers the hero's career: the jobs, the hero, his work bar, the job panel, the figures with
// their curtain, the president's shoe and the career's unread tables.
namespace eng {
class Registry;
}

void registerEconomyHero(eng::Registry& registry);
