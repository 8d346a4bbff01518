#pragma once
// The ear of the scene. Its global volume scales every source on top of the source's own
// volume (0 mutes music and effects alike).
namespace eng {

class AudioListener {
 public:
  // 0..1; sources apply a change on their next frame. Reset to 1 between tests.
  static inline float volume = 1.0f;
};

}  // namespace eng
