#pragma once
// Registers the hero's career: the jobs, the hero, his work bar, the job panel, the figures with
// their curtain, the president's shoe, the career's unread tables and the prestige shares.
namespace eng {
class Registry;
}

void registerEconomyHero(eng::Registry& registry);
