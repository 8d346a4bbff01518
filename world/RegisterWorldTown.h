#pragma once
// Registers the town view and the scenery around it.
namespace eng {
class Registry;
}

void registerWorldTown(eng::Registry& registry);
