/*
 * Clips play on a pool of audio sources that grows when no idle one suits the request. Cross-fades
 * are small records in a list: playFromTo() fills one in, and update() advances each by the frame
 * time until its tick() reports that it has finished. Both ways of playing take their source from
 * freeSource(), so a source is shared between calls over time.
 */
#include "world/AudioManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&AudioManager::resetStatics), true);
}

void AudioManager::awake() {
  Instance = this;
  sources.clear();
  transitions.clear();
}

void AudioManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool AudioManager::validClip(int index) const {
  if (index >= 0 && index < static_cast<int>(audios.size()) && audios[index]) return true;
  eng::Log::error("AudioManager on \"" + gameObject()->path() + "\": no clip " + std::to_string(index));
  return false;
}

eng::AudioSource* AudioManager::freeSource(bool loop) {
  for (auto& r : sources) {
    eng::AudioSource* s = r.get();
    if (!s || s->isPlaying()) continue;
    // An idle source last used for looping goes to looping requests alone; a one-shot passes it by
    // and may add a new source instead.
    if (loop || !s->loop) return s;
  }
  eng::Camera* cam = eng::Camera::main();
  eng::GameObject* host = cam ? cam->gameObject() : gameObject();
  auto* s = host->addComponent<eng::AudioSource>();
  s->playOnAwake = false;
  sources.emplace_back(s);
  return s;
}

void AudioManager::play(int index, bool loop) {
  if (!validClip(index)) return;
  eng::AudioSource* s = freeSource(loop);
  s->clip = audios[index];
  s->loop = loop;
  s->Play();
}

void AudioManager::playFromTo(int from, int to, float fadeTime, float playDelay, float appearTime) {
  if (!validClip(to)) return;
  eng::AudioSource* in = freeSource(true);
  in->clip = audios[to];
  in->loop = true;
  MusicTransition tr;
  tr.to = in;
  if (from >= 0 && from < static_cast<int>(audios.size()) && audios[from])
    for (auto& r : sources)
      if (eng::AudioSource* s = r.get(); s && s != in && s->clip == audios[from]) {
        tr.from = s;
        break;
      }
  tr.fadeTime = fadeTime;
  tr.playDelay = playDelay;
  tr.appearTime = appearTime;
  // The first tick runs at once, so with no delay the new clip starts in this call rather than a
  // frame later. A transition that is already finished is never stored.
  if (!tr.tick(eng::Time::deltaTime())) transitions.push_back(tr);
}

void AudioManager::update() {
  const float dt = eng::Time::deltaTime();
  // Walking from the back keeps the indexes still to be visited valid when an entry is erased.
  for (int i = static_cast<int>(transitions.size()) - 1; i >= 0; --i)
    if (transitions[i].tick(dt)) transitions.erase(transitions.begin() + i);
}

bool AudioManager::MusicTransition::tick(float dt) {
  buf += dt;
  eng::AudioSource* out = from.get();
  eng::AudioSource* in = to.get();
  if (out) {
    // A zero fade time skips the division and stops the outgoing source at once. With a fade of 2
    // s, 0.5 s in gives volume 0.75.
    if (fadeTime != 0 && buf < fadeTime)
      out->volume = 1 - buf / fadeTime;
    else if (out->isPlaying())
      out->Stop();
  }
  if (!in) return true;  // nothing left to bring in
  if (buf <= playDelay) return false;
  if (!started) {
    // Started on the first tick past the delay, also when there was no delay at all.
    started = true;
    if (out) out->volume = 0;
    in->volume = 0;
    in->Play();
  }
  // Tested before the division below, so an appear time of zero ends here at full volume. With a
  // delay of 1 s and an appear time of 2 s, the volume at 2 s is 0.5.
  if (buf >= playDelay + appearTime) {
    in->volume = 1;
    return true;
  }
  in->volume = (buf - playDelay) / appearTime;
  return false;
}
