#include "world/AudioSetter.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"

void AudioSetter::start() { switchAudio(loadState()); }

bool AudioSetter::loadState() { return eng::Prefs::GetInt(audioKey, 0) == 0; }

void AudioSetter::saveState(bool on) { eng::Prefs::SetInt(audioKey, on ? 0 : 1); }

void AudioSetter::switchAudio(bool on) {
  isOn = on;
  saveState(on);
  const eng::SpriteRef& picture = on ? onTexture : offTexture;
  if (auto* img = getComponent<eng::Image>())
    img->sprite = picture;
  else if (auto* raw = getComponent<eng::RawImage>())
    raw->texture = picture;
  eng::AudioListener::volume = on ? 1.0f : 0.0f;
  // A switch drawn as a toggle shows the choice too, so the player's next tap flips it.
  if (auto* toggle = getComponent<eng::Toggle>()) toggle->setIsOnWithoutNotify(on);
}
