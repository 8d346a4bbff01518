/*
 * Gathers the audio sources on its own object on waking, then plays one by index or sets one
 * volume on them all, so the order of the components decides which effect an index plays.
 */
#include "world/SoundsManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&SoundsManager::resetStatics), true);
}

void SoundsManager::awake() {
  Instance = this;
  sources.clear();
  for (eng::AudioSource* s : getComponents<eng::AudioSource>()) sources.emplace_back(s);
}

void SoundsManager::onDestroy() {
  // Another instance may have taken the slot since, and it must stay registered.
  if (Instance == this) Instance = nullptr;
}

void SoundsManager::play(int t) {
  // An index out of range and an empty reference both end as null, so one check covers them.
  eng::AudioSource* s = t >= 0 && t < static_cast<int>(sources.size()) ? sources[t].get() : nullptr;
  if (!s) {
    eng::Log::error("SoundsManager on \"" + gameObject()->path() + "\": no sound source " + std::to_string(t));
    return;
  }
  s->Play();
}

void SoundsManager::setVolume(float v) {
  for (auto& r : sources)
    if (eng::AudioSource* s = r.get()) s->volume = v;
}
