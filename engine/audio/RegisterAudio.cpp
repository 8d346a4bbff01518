/*
 * Binds AudioSource's public fields and its Play and Stop methods to string names in the registry,
 * so data can refer to them by those names.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/audio/AudioClipCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"

namespace eng {

void registerAudioComponents() {
  Registry::instance()
      .add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .method("Play", &AudioSource::Play)
      .method("Stop", &AudioSource::Stop);
}

}  // namespace eng
