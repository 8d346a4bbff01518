#pragma once
// Registers the purchase grants and the store components kept for scene data.
namespace eng {
class Registry;
}

void registerEconomyStore(eng::Registry& registry);
