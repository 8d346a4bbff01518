#pragma once
// Registers the audio components ("AudioSource") with the component registry.
namespace eng {

void registerAudioComponents();

}  // namespace eng
