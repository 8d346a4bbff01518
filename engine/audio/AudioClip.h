#pragma once
// A sound loaded from assets/audio/NAME.wav, shared by every source that plays it. Clips are
// cached by name; a missing or unreadable file gives a silent clip that still has a length, so
// the game's timing around sounds stays the same.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace eng {

class AudioClip {
 public:
  // Length given to a clip whose file is missing or unreadable.
  static constexpr float kSilentLength = 1.0f;

  // The cached clip "NAME" (assets/audio/NAME.wav; a name may also carry the folder and
  // extension). Never null: a missing file logs one error line and yields a silent clip.
  static std::shared_ptr<AudioClip> load(std::string_view name);
  // A silent clip of the given length, not cached (tests, placeholders).
  static std::shared_ptr<AudioClip> silent(std::string name, float length);
  // Drops the cache; clips still held by sources stay valid until those sources let go.
  static void clearCache();
  // Frees the samples of cached clips (the mixer is closing); they load again on the next play.
  static void releaseSamples();
  // Where clips are read from; empty (the default): the assets folder's audio/.
  static void setFolder(std::string folder);
  static std::string folder();

  // `file` empty: a silent clip.
  AudioClip(std::string name, float length, std::string file);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool isSilent() const { return file_.empty(); }
  // The mixer's sample data, loaded on first use; null when silent or when the mixer is closed.
  Mix_Chunk* chunk();

 private:
  void freeChunk();
  std::string name_;
  float length_;
  std::string file_;
  Mix_Chunk* chunk_ = nullptr;
  std::uint64_t chunkGeneration_ = 0;
};

}  // namespace eng
