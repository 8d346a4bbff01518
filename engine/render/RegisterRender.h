#pragma once
// Registers the world drawing components ("SpriteRenderer", "Camera", "TextMesh",
// "ParticleSystem") with the component registry.
namespace eng {

void registerRenderComponents();

}  // namespace eng
