#pragma once
// The one-button sound switch: mutes music and effects alike through the listener's global
// volume and keeps the choice in the stored setting "audiokey" (1 = off, 0 or missing = on).
#include <string>

#include "engine/core/Component.h"
#include "engine/render/SpriteRef.h"

class AudioSetter : public eng::Component {
 public:
  eng::SpriteRef onTexture, offTexture;  // the switch's two pictures (on its own Image or RawImage)
  bool isOn = true;
  std::string audioKey = "audiokey";

  // Sets the switch, stores it, shows its picture and sets the listener volume (1 on, 0 off); a
  // Toggle on the same object is set to match without raising its change.
  void switchAudio(bool on);
  // True when the stored setting says on.
  bool loadState();
  void saveState(bool on);

  // Applies the stored choice.
  void start() override;
};
