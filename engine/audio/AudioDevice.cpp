#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
bool g_open = false;
std::uint64_t g_generation = 0;
std::uint64_t g_nextSerial = 0;
std::vector<std::uint64_t> g_channelSerial;  // serial of the last voice started per channel

constexpr int kBufferSamples = 1024;
// The dummy driver's thread waits twice a buffer's length before it lets a close finish: 64
// frames make that 2 ms (128 made it 4). Below 45 frames the wait rounds to nothing and the
// thread would spin.
constexpr int kSilentBufferSamples = 64;

int mixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

bool owns(const Voice& v) {
  return g_open && v.channel >= 0 && v.channel < static_cast<int>(g_channelSerial.size()) &&
         g_channelSerial[v.channel] == v.serial;
}
}  // namespace

bool AudioDevice::open(bool headless) {
  if (g_open) return true;
  if (headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warning(std::string("Audio device could not be opened (") + SDL_GetError() + "); sounds are silent");
    return false;
  }
  // No one hears the dummy driver: a short buffer makes its mixing thread end at once on close,
  // where a full one keeps the exit waiting for the buffer's length.
  const char* driver = SDL_GetCurrentAudioDriver();
  const bool silentDriver = driver && std::string_view(driver) == "dummy";
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, silentDriver ? kSilentBufferSamples : kBufferSamples) != 0) {
    Log::warning(std::string("Audio device could not be opened (") + Mix_GetError() + "); sounds are silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  g_channelSerial.assign(static_cast<std::size_t>(Mix_AllocateChannels(32)), 0);
  g_open = true;
  ++g_generation;
  return true;
}

void AudioDevice::close() {
  if (!g_open) return;
  Mix_HaltChannel(-1);
  AudioClip::releaseSamples();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_channelSerial.clear();
  g_open = false;
}

bool AudioDevice::isOpen() { return g_open; }
std::uint64_t AudioDevice::generation() { return g_generation; }

Voice AudioDevice::play(Mix_Chunk* chunk, bool loop, float volume) {
  if (!g_open || !chunk) return {};
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: grow the pool rather than drop the sound.
    int grown = Mix_AllocateChannels(static_cast<int>(g_channelSerial.size()) * 2);
    g_channelSerial.resize(static_cast<std::size_t>(grown), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
      Log::warning(std::string("Sound could not be played: ") + Mix_GetError());
      return {};
    }
  }
  Mix_Volume(channel, mixVolume(volume));
  Voice v{channel, ++g_nextSerial};
  g_channelSerial[static_cast<std::size_t>(channel)] = v.serial;
  return v;
}

void AudioDevice::stop(const Voice& voice) {
  if (owns(voice)) Mix_HaltChannel(voice.channel);
}

void AudioDevice::setVolume(const Voice& voice, float volume) {
  if (owns(voice)) Mix_Volume(voice.channel, mixVolume(volume));
}

bool AudioDevice::sounding(const Voice& voice) { return owns(voice) && Mix_Playing(voice.channel) != 0; }

}  // namespace eng
