#pragma once
// The payment layer's scene components, and its answers to the start-up's signals: the managers
// made at the player object's start-up, the shop configuration and guide requests at every
// configuration check.
namespace eng {
class Registry;
}
void registerPaymentComponents(eng::Registry& registry);
