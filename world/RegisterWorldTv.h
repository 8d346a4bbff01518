#pragma once
// Registers the dog's television.
namespace eng {
class Registry;
}

void registerWorldTv(eng::Registry& registry);
