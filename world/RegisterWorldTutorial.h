#pragma once
namespace eng {
class Registry;
}
// The tutorial's components (and the pointers the first-diamond tip shares with it).
void registerWorldTutorial(eng::Registry& registry);
