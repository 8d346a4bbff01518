#pragma once
// Registers the account layer's scene components and connects it to the start-up component's
// signals (loading dialog at the configuration check, silent login, account page on iPhone).
namespace eng {
class Registry;
}

void registerAccountComponents(eng::Registry& registry);
