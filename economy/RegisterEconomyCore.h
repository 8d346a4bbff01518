#pragma once
// Registers the economy's core components (wallet, save cycle, buy amount, the business row
// base) and their scene fields with the component registry.
namespace eng {
class Registry;
}

void registerEconomyCore(eng::Registry& registry);
