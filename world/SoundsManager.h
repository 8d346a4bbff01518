#pragma once
// The scene's sound effects: one audio source per effect on its own object (index = ClipsTypes).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class AudioSource;
}

class SoundsManager : public eng::Component {
 public:
  enum class ClipsTypes { BUY_BUTTON = 0, CASH_WITHDRAW = 1, BONUS = 2 };

  static inline SoundsManager* Instance = nullptr;
  std::vector<eng::Ref<eng::AudioSource>> sources;  // the object's sources, in order

  // Plays effect t from its start (an unknown effect logs an error and plays nothing).
  void play(int t);
  void play(ClipsTypes t) { play(static_cast<int>(t)); }
  void playBuyButton() { play(ClipsTypes::BUY_BUTTON); }
  // Every effect's volume.
  void setVolume(float v);

  // Becomes Instance and gathers the sources.
  void awake() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }
};
