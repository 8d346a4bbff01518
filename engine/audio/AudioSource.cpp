/*
 * Tracks one main clip and a list of one-shots by clock instead of asking the mixer: a Playing
 * stores its start time, and live() compares the elapsed unscaled time with the clip's length.
 * Play and PlayOneShot start voices, while update() retires the ended ones and passes on volume
 * changes. Enabling can start the main clip, and disabling or destroying the component stops
 * everything.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
double now() { return Time::unscaledTime(); }

// The listener's volume is a static of the game: back to full between tests.
const bool g_resetHook = [] {
  Engine::addResetHook([] { AudioListener::volume = 1.0f; });
  return true;
}();
}  // namespace

bool AudioSource::Playing::live(double t) const {
  // An empty Playing is never live. A 2 s clip started at t = 10 is live while t - 10 is below
  // 1.9999; a looping one stays live until it is stopped.
  if (!clip) return false;
  // A tenth of a millisecond of slack: frame times summed in floats land just short of a length.
  return loop || t - startedAt < static_cast<double>(clip->length()) - 1e-4;
}

float AudioSource::effectiveVolume(float scale) const {
  // Each factor is clamped by itself, so the product stays within 0..1: volume 3, scale 0.5 and
  // listener 0.5 give 0.25.
  return std::clamp(volume, 0.0f, 1.0f) * std::clamp(scale, 0.0f, 1.0f) * std::clamp(AudioListener::volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
  // The old voice stops before the checks below, so a Play that is refused still ends the main
  // clip. One-shots go on.
  AudioDevice::stop(main_.voice);
  mainPlaying_ = false;
  if (!isActiveAndEnabled()) {
    if (!warnedDisabled_) {
      warnedDisabled_ = true;
      Log::warning("AudioSource on \"" + (gameObject() ? gameObject()->path() : std::string("?")) +
                   "\" is disabled and cannot play");
    }
    return;
  }
  if (!clip) {
    if (!warnedNoClip_) {
      warnedNoClip_ = true;
      Log::warning("AudioSource on \"" + (gameObject() ? gameObject()->path() : std::string("?")) +
                   "\" has no clip to play");
    }
    return;
  }
  // The entry shares ownership of the clip and copies loop, so assigning either field later does
  // not touch the sound already started.
  main_ = Playing{clip, now(), loop, 1.0f, {}};
  main_.voice = AudioDevice::play(clip->chunk(), loop, effectiveVolume(1.0f));
  appliedVolume_ = effectiveVolume(1.0f);
  mainPlaying_ = true;
}

void AudioSource::Stop() {
  AudioDevice::stop(main_.voice);
  main_ = Playing{};
  mainPlaying_ = false;
  for (auto& p : oneShots_) AudioDevice::stop(p.voice);
  oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  std::erase_if(oneShots_, [t = now()](const Playing& p) { return !p.live(t); });
  Playing p{oneShot, now(), false, volumeScale, {}};
  p.voice = AudioDevice::play(oneShot->chunk(), false, effectiveVolume(volumeScale));
  oneShots_.push_back(std::move(p));
}

bool AudioSource::isPlaying() const {
  const double t = now();
  if (mainPlaying_ && main_.live(t)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [t](const Playing& p) { return p.live(t); });
}

float AudioSource::time() const {
  const double t = now();
  if (!mainPlaying_ || !main_.live(t)) return 0;
  const double elapsed = t - main_.startedAt;
  const double len = main_.clip->length();
  // A 2 s loop reads 1 after 5 s. The length check keeps fmod from dividing by zero, which would
  // give NaN.
  return static_cast<float>(main_.loop && len > 0 ? std::fmod(elapsed, len) : elapsed);
}

void AudioSource::onEnable() {
  // Runs at every enabling, not just the first; as onDisable stopped the clip, it starts again
  // from the beginning.
  if (playOnAwake && clip) Play();
}

void AudioSource::onDisable() { Stop(); }
void AudioSource::onDestroy() { Stop(); }

void AudioSource::update() {
  const double t = now();
  if (mainPlaying_ && !main_.live(t)) {
    AudioDevice::stop(main_.voice);
    mainPlaying_ = false;
  }
  std::erase_if(oneShots_, [t](const Playing& p) {
    if (p.live(t)) return false;
    AudioDevice::stop(p.voice);
    return true;
  });
  // Volume or listener changes reach the mixer once a frame.
  const float v = effectiveVolume(1.0f);
  // A one-shot's scale is fixed once it starts, so comparing the main volume alone also tells when
  // the one-shots need a new value.
  if (v != appliedVolume_) {
    appliedVolume_ = v;
    AudioDevice::setVolume(main_.voice, v);
    for (auto& p : oneShots_) AudioDevice::setVolume(p.voice, effectiveVolume(p.volumeScale));
  }
}

}  // namespace eng
