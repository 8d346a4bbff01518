#pragma once
// Registers the app shell's scene components with the component registry.
namespace eng {
class Registry;
}

void registerShellComponents(eng::Registry& registry);
