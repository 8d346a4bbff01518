#pragma once
// The hired old man of the town: once hired he draws a pistol whenever a bird flies past, aims a
// little ahead of it and fires a cork that knocks its parcel loose. He also owns the two paid
// flags (hired, croissant bought). One per scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRef.h"

namespace eng {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace eng
class LuckyOffer;

class OldGuyController : public eng::Component {
 public:
  static inline OldGuyController* Instance = nullptr;
  static inline const std::string oldKey = "old_guy_key";
  static inline const std::string croissantKey = "croissant_offer_key";

  bool isRolling = false;            // hired
  eng::Ref<eng::Animator> anim;      // "shoot" draws the pistol, "hide" puts it away
  eng::Ref<eng::GameObject> oldGuy;  // hidden until hired
  eng::Ref<eng::GameObject> elbow, cork, pistol;  // the aiming arm, the cork, the muzzle
  eng::Ref<LuckyOffer> luckyOffer;
  eng::Ref<eng::SpriteRenderer> chair;
  eng::SpriteRef croissantSprite;
  // Firing range in local x, turned into world x when the scene starts.
  float leftBound = 0, rightBound = 11.2f;
  eng::Ref<eng::GameObject> bird;  // the bird aimed at
  float buf = 0;                   // seconds since the bird was sent (less the draw)
  float gunTime = 0, shottime = 0;
  float elbowTime = 1;             // aiming starts after this
  float startAngle = 50;           // added to the aim angle for the arm
  bool isFlying = false, gunOut = false, isCork = false, isHiding = false;
  float hidingTime = 1, hidingBuf = 0;
  eng::Vec2 birdF{};               // aim, then the cork's velocity
  float elbowV = 0;

  // Hires him: shown, flag stored, his offer switched to "on duty".
  void slide();
  // The croissant is bought: flag stored, the croissant on his chair.
  void croiss();
  static bool isLuckyHired();
  static bool isCroissantBought();
  // A bird was launched: while he sits in the scene he tracks it.
  void birdSended(eng::GameObject* b);

  // The angle in degrees (0 to 180) between the x axis and v; 0 for a zero vector.
  static float aimAngle(eng::Vec2 v);

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics();

 private:
  void track();
  void returnArm();
  void flyCork();
};
