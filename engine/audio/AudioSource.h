#pragma once
// A component that plays clips: one main clip (Play / Stop, optionally looping) and any number of
// one-shots on top. Its play state follows the clips' lengths in unscaled frame time, so it reads
// the same with the silent device as with real output.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;  // 0..1, scaled again by AudioListener::volume
  bool loop = false;
  // Plays the clip when the component is enabled (the scene starts, its object is activated).
  bool playOnAwake = true;

  // Plays the clip from its start, replacing what the main clip was playing. Without a clip, or
  // while the source is disabled or its object inactive, it logs a warning once and stays silent.
  void Play();
  // Stops the main clip and every one-shot.
  void Stop();
  // Plays a clip once on top of the main clip, at volume × this source's volume (nothing while
  // disabled).
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
  // True while the main clip plays (until its length has passed, or until stopped when looping)
  // or while a one-shot plays.
  bool isPlaying() const;
  // The source × listener volume last pushed to the mixer (-1 before the first push).
  float mixerVolume() const { return appliedVolume_; }
  // Seconds into the main clip; 0 when not playing.
  float time() const;

  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onDestroy() override;

 private:
  struct Playing {
    std::shared_ptr<AudioClip> clip;
    double startedAt = 0;
    bool loop = false;
    float volumeScale = 1;
    Voice voice;
    bool live(double now) const;
  };
  float effectiveVolume(float scale) const;
  std::vector<Playing> oneShots_;
  Playing main_;
  bool mainPlaying_ = false;
  bool warnedNoClip_ = false;
  bool warnedDisabled_ = false;
  float appliedVolume_ = -1;  // last source × listener volume pushed to the mixer
};

}  // namespace eng
