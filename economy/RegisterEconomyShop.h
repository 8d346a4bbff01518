#pragma once
// Registers the diamond shop and its count-up panel.
namespace eng {
class Registry;
}

void registerEconomyShop(eng::Registry& registry);
