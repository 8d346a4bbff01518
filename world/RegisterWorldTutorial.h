#pragma once
namespace eng {
class Registry;
}
// The tutorial's components, the first-diamond tip that shares its pointers, and the two
// advertisement stubs.
void registerWorldTutorial(eng::Registry& registry);
