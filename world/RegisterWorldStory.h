#pragma once
// Registers the intro comic's components and the privacy notice.
namespace eng {
class Registry;
}

void registerWorldStory(eng::Registry& registry);
