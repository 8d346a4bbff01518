#pragma once
// The sound output: SDL2_mixer when it opens, otherwise a silent device. Sources keep the same
// state either way (their play state follows the clip lengths in frame time), so headless runs and
// tests behave as a windowed game does; only the speakers differ.
#include <cstdint>

struct Mix_Chunk;

namespace eng {

// A sound started on a mixer channel. The serial tells a later sound on the same channel apart,
// so stopping an ended voice never cuts someone else's sound.
struct Voice {
  int channel = -1;
  std::uint64_t serial = 0;
  bool valid() const { return channel >= 0; }
};

class AudioDevice {
 public:
  // Opens the mixer (on SDL's dummy driver when headless). On failure logs one warning and stays
  // silent; returns whether real output is open. Calling it again while open does nothing.
  static bool open(bool headless);
  // Releases the cached clips' samples and closes the mixer; the device is silent afterwards.
  static void close();
  static bool isOpen();

  // Starts a chunk (looping when asked) at the given volume 0..1; an invalid voice when silent.
  static Voice play(Mix_Chunk* chunk, bool loop, float volume);
  static void stop(const Voice& voice);
  static void setVolume(const Voice& voice, float volume);
  // Whether the mixer still sounds this voice (false when silent).
  static bool sounding(const Voice& voice);
  // Bumped on every open, so samples loaded for an earlier mixer are never handed to a later one.
  static std::uint64_t generation();
};

}  // namespace eng
