#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace eng {
namespace {
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  return clips;
}

// Empty: the assets folder's audio/.
std::string& folderSetting() {
  static std::string folder;
  return folder;
}

std::filesystem::path folderPath() {
  return folderSetting().empty() ? Resources::path("audio") : std::filesystem::path(folderSetting());
}

std::string fileFor(std::string_view name) {
  std::filesystem::path p = folderPath();
  p /= std::string(name);
  if (!p.has_extension()) p += ".wav";
  return p.string();
}

// Seconds of sound in a WAV file, read without an audio device; negative when unreadable.
// The length of a plain PCM file from its header alone: "RIFF", "WAVE", a 16-byte "fmt " chunk
// of 8- or 16-bit mono or stereo samples whose sizes agree, then its "data" chunk, whole in the
// file. Negative for anything else, which the full reader then decides on: the game's music
// runs to megabytes that SDL would read in full only to count them.
float plainPcmLength(const std::string& file) {
  std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> in(SDL_RWFromFile(file.c_str(), "rb"), &SDL_RWclose);
  if (!in) return -1;
  const Sint64 size = SDL_RWsize(in.get());
  unsigned char h[44];
  if (size < 44 || SDL_RWread(in.get(), h, 1, sizeof h) != sizeof h) return -1;
  const auto u16 = [&](int at) { return static_cast<Uint32>(h[at] | h[at + 1] << 8); };
  const auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
  const auto tag = [&](int at, const char* t) { return SDL_memcmp(h + at, t, 4) == 0; };
  if (!tag(0, "RIFF") || !tag(8, "WAVE") || !tag(12, "fmt ") || !tag(36, "data")) return -1;
  if (u32(4) != static_cast<Uint64>(size) - 8 || u32(16) != 16 || u16(20) != 1) return -1;
  const Uint32 channels = u16(22), freq = u32(24), byteRate = u32(28), blockAlign = u16(32), bits = u16(34);
  if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || freq == 0 || freq > 384000) return -1;
  if (blockAlign != channels * bits / 8 || byteRate != freq * blockAlign) return -1;
  const Uint32 dataLength = u32(40);
  if (dataLength % blockAlign != 0 || static_cast<Uint64>(dataLength) != static_cast<Uint64>(size) - 44) return -1;
  return static_cast<float>(dataLength / blockAlign) / static_cast<float>(freq);
}

float wavLength(const std::string& file) {
  if (const float plain = plainPcmLength(file); plain >= 0) return plain;
  SDL_AudioSpec wav;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(file.c_str(), &wav, &buf, &len)) return -1;
  SDL_FreeWAV(buf);
  const int bytesPerFrame = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
  if (bytesPerFrame <= 0 || wav.freq <= 0) return -1;
  return static_cast<float>(len / static_cast<Uint32>(bytesPerFrame)) / static_cast<float>(wav.freq);
}
}  // namespace

void AudioClip::setFolder(std::string folder) { folderSetting() = std::move(folder); }
std::string AudioClip::folder() { return folderPath().string(); }

std::shared_ptr<AudioClip> AudioClip::load(std::string_view name) {
  auto& clips = cache();
  if (auto it = clips.find(name); it != clips.end()) return it->second;
  const std::string file = fileFor(name);
  // Clip names are plain names below the audio folder.
  const bool plain = !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos;
  float length = plain ? wavLength(file) : -1;
  if (!plain) SDL_SetError("not a name inside the audio folder");
  std::shared_ptr<AudioClip> clip;
  if (length < 0) {
    Log::error("Audio clip \"" + std::string(name) + "\" could not be read from " + file + " (" + SDL_GetError() +
               "); it plays silent");
    clip = std::make_shared<AudioClip>(std::string(name), kSilentLength, std::string());
  } else {
    clip = std::make_shared<AudioClip>(std::string(name), length, file);
  }
  clips.emplace(std::string(name), clip);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::silent(std::string name, float length) {
  return std::make_shared<AudioClip>(std::move(name), length, std::string());
}

void AudioClip::clearCache() { cache().clear(); }

void AudioClip::releaseSamples() {
  for (auto& [name, clip] : cache()) clip->freeChunk();
}

AudioClip::AudioClip(std::string name, float length, std::string file)
    : name_(std::move(name)), length_(length), file_(std::move(file)) {}

AudioClip::~AudioClip() { freeChunk(); }

Mix_Chunk* AudioClip::chunk() {
  if (file_.empty() || !AudioDevice::isOpen()) return nullptr;
  if (chunkGeneration_ == AudioDevice::generation()) return chunk_;  // loaded, or failed once
  chunk_ = Mix_LoadWAV(file_.c_str());
  chunkGeneration_ = AudioDevice::generation();
  if (!chunk_) Log::error("Audio clip \"" + name_ + "\" could not be decoded: " + Mix_GetError());
  return chunk_;
}

void AudioClip::freeChunk() {
  // Samples of an earlier mixer were released when it closed; only the current one's are ours.
  if (chunk_ && AudioDevice::isOpen() && chunkGeneration_ == AudioDevice::generation()) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
}

}  // namespace eng
