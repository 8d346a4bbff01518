#pragma once
// A pooled music and effect player with timed cross-fades. Complete, though the game plays its
// sound through MusicManager and SoundsManager instead.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

class AudioManager : public eng::Component {
 public:
  enum class AudioType { FART = 0, MENU_MUSIC = 1, GAMEPLAY_MUSIC = 2 };

  // A fade from one source to another: the outgoing one fades over `fadeTime`; the incoming one
  // starts after `playDelay` and rises to full volume over `appearTime`.
  struct MusicTransition {
    eng::Ref<eng::AudioSource> from, to;
    float fadeTime = 0, playDelay = 0, appearTime = 0, buf = 0;
    bool started = false;  // the incoming source has been started

    // Advances by dt seconds; true once the incoming source is at full volume.
    bool tick(float dt);
  };

  static inline AudioManager* Instance = nullptr;
  std::vector<std::shared_ptr<eng::AudioClip>> audios;  // clips by AudioType (scene data)
  std::vector<eng::Ref<eng::AudioSource>> sources;      // the pool, grown on demand
  std::vector<MusicTransition> transitions;

  void play(int index) { play(index, false); }
  // Plays clip `index` on a free pooled source (a new one when none is free).
  void play(int index, bool loop);
  // Cross-fades from the source playing clip `from` to clip `to` (looping). With no source
  // holding `from`, clip `to` simply appears after the delay.
  void playFromTo(int from, int to, float fadeTime, float playDelay, float appearTime);

  void awake() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }

 private:
  eng::AudioSource* freeSource(bool loop);
  bool validClip(int index) const;
};
