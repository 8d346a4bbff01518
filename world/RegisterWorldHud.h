#pragma once
// Registers the heads-up pieces (counters, label helpers, bars, panels, toggles, fades) and the
// music and sound components with the component registry.
namespace eng {
class Registry;
}

void registerWorldHud(eng::Registry& registry);
