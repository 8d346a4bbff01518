#pragma once
// The parcel a bird carries. Knocked loose it falls under physics, opens once it lies still near
// the ground (or 15 seconds after the catch at the latest), shows its reward board for three
// seconds and fades away.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng
class ParcelBoard;

class Parcel : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody2D> rig;
  eng::Ref<eng::Animator> anim;       // trigger "open"
  eng::Ref<eng::GameObject> wings;    // the lid, turned to open upward
  eng::Ref<eng::SpriteRenderer> spectrum;  // the glow shown while carried
  eng::Ref<eng::GameObject> boardPoint;    // where the board is placed
  eng::Ref<ParcelBoard> board;        // assigned on opening
  int birdType = 0;
  std::vector<eng::Ref<eng::SpriteRenderer>> faders;  // faded out at the end
  // Falling: set by the catch. A parcel still carried never opens on its own.
  bool isReleased = false;
  bool isFading = false;
  bool isOpened = false;
  float buf = 15;  // seconds left before a forced opening, later the fade alpha
  int openHash;
  // Below this world height a parcel lying still opens.
  float restHeight = 0.5f;

  Parcel();

  // Hides the glow and leaves the bird for the world, falling.
  void onRelease();
  // The push of the bird's last movement (dx, dy over dt) and a random spin.
  void addImpact(float dx, float dy, float dt);
  // Opens once: the lid upward, "open", the reward board, the fade three seconds later.
  void unpack();
  void endParcel();
  void setAlpha(float a);

  // Lid turn for a parcel lying at this rotation (degrees): a quarter turn per 90 degrees,
  // halves to even, so the lid opens upward on whichever side the parcel landed.
  static float lidAngle(float rotationZ, float scaleX);

  void awake() override;
  void update() override;

 private:
  eng::Routine fadeLater();
};
