#pragma once
// The scene's music: one audio source per track on its own object (index = ClipsTypes), faded in
// and out at `dSpd` volume units per second.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class AudioSource;
}

class MusicManager : public eng::Component {
 public:
  enum class ClipsTypes { XFILES = 0, REINCARNATION = 1, END_COMIC = 2 };

  static inline MusicManager* Instance = nullptr;
  std::vector<eng::Ref<eng::AudioSource>> sources;  // the object's sources, in order
  int curClip = 0;      // the track last shown
  float volume = 1;     // target volume of a fade in
  float dSpd = 0.6f;
  bool isHiding = false, isShowing = false;
  int hideClip = 0;     // the track fading out

  // Starts track t from its beginning at volume 0 and fades it in to `volume`. The track that
  // played before keeps playing (fade it out with hideMusic first).
  void showMusic(int t);
  void showMusic(ClipsTypes t) { showMusic(static_cast<int>(t)); }
  // Fades the current track out and stops it at volume 0.
  void hideMusic();
  // Fades the current track out and track t in, unless t is already the current track.
  void swapMusic(int t);
  // The target volume, applied to the current track at once.
  void setVolume(float v);

  // Becomes Instance and gathers the sources.
  void awake() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }

 private:
  eng::AudioSource* source(int t);
};
