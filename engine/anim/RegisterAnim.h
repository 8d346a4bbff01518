#pragma once
// Registers the animation components ("Animator") with the component registry.
namespace eng {

void registerAnimComponents();

}  // namespace eng
