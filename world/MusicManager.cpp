/*
 * Crossfades between the audio sources on one object. showMusic and hideMusic only record which
 * track moves and set a flag; update then changes the volumes each frame until the flags clear.
 * One track can fade out while another fades in, because hideClip and curClip are kept apart.
 */
#include "world/MusicManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&MusicManager::resetStatics), true);
}

void MusicManager::awake() {
  Instance = this;
  sources.clear();
  // The order of the components gives each track its number.
  for (eng::AudioSource* s : getComponents<eng::AudioSource>()) sources.emplace_back(s);
}

void MusicManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

eng::AudioSource* MusicManager::source(int t) {
  if (t >= 0 && t < static_cast<int>(sources.size()))
    if (eng::AudioSource* s = sources[t].get()) return s;
  return nullptr;
}

void MusicManager::showMusic(int t) {
  eng::AudioSource* s = source(t);
  if (!s) {
    // A scene with fewer tracks than the game asks for stays silent rather than fading nothing.
    eng::Log::error("MusicManager on \"" + gameObject()->path() + "\": no music source " + std::to_string(t));
    return;
  }
  isShowing = true;
  curClip = t;
  s->volume = 0;
  s->Play();
}

void MusicManager::hideMusic() {
  isHiding = true;
  // Remembers the track by itself, because a following showMusic overwrites curClip.
  hideClip = curClip;
}

void MusicManager::swapMusic(int t) {
  if (t == curClip) return;
  // Has to run before showMusic, or the new track would be the one marked to fade out.
  hideMusic();
  showMusic(t);
}

void MusicManager::setVolume(float v) {
  volume = v;
  if (eng::AudioSource* s = source(curClip)) s->volume = v;
}

void MusicManager::update() {
  // At the default dSpd of 0.6, a full fade between 0 and 1 takes about 1.7 seconds.
  const float step = eng::Time::deltaTime() * dSpd;
  if (isHiding) {
    eng::AudioSource* s = source(hideClip);
    if (!s) {
      isHiding = false;
    } else {
      s->volume -= step;
      if (s->volume <= 0) {
        s->Stop();
        isHiding = false;
      }
    }
  }
  if (isShowing) {
    eng::AudioSource* s = source(curClip);
    if (!s) {
      isShowing = false;
    } else {
      s->volume += step;
      if (s->volume >= volume) {
        s->volume = volume;
        isShowing = false;
      }
    }
  }
}
