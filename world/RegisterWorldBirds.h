#pragma once
// Scene registration of the bird event, the old man, the croissant and the announcements.
namespace eng {
class Registry;
}

void registerWorldBirds(eng::Registry& registry);
