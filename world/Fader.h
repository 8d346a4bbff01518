#pragma once
// The full-screen fade plane of a scene: fades out from opaque when the scene starts, fades in
// (without end, until the next scene) before a reload, or only blocks touches.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
}

class Fader : public eng::Component {
 public:
  static inline Fader* Instance = nullptr;
  eng::Ref<eng::Image> plane;
  bool fading = false;
  float dir = 1;   // +1 fading in, -1 fading out
  float buf = 0;   // alpha; rises past 1 while fading in

  // From opaque to clear at one unit per second; the plane hides once the alpha drops below 0.
  void fadeOut();
  // From clear to opaque at one unit per second; never ends by itself.
  void fadeIn();
  // A clear plane that only stops touches.
  void block();
  // Writes the alpha (within 0..1) into the plane's colour, keeping red, green and blue.
  void setColor();

  // Becomes Instance and starts the scene's fade out.
  void awake() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }

 private:
  void showPlane(bool on);
};
