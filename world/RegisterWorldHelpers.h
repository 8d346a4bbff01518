#pragma once
// Registers the small scene helpers: the animation-event relay, info panels, the flip-book and
// the fixed switches.
namespace eng {
class Registry;
}

void registerWorldHelpers(eng::Registry& registry);
