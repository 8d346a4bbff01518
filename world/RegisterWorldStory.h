#pragma once
// Registers the intro comic's components, the privacy notice, the orientation followers and the
// screen fitting.
namespace eng {
class Registry;
}

void registerWorldStory(eng::Registry& registry);
