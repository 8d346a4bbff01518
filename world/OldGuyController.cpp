/*
 * Runs the old man's shot as a chain of flags that update() polls: birdSended() starts the
 * tracking, track() draws, aims and fires, and firing hands over to returnArm() and flyCork(),
 * which both run later in that same frame. The vector birdF links the steps, first as the aim and
 * then as the cork's velocity. The bird reference outlives the shot because the cork's hit test
 * still needs it. The hired state is kept in Prefs, from which awake() restores it.
 */
#include "world/OldGuyController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "world/BirdControler.h"
#include "world/LuckyOffer.h"
#include "world/SmoothDamp.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&OldGuyController::resetStatics), true);

// Eases an angle toward a target along the shorter arc.
float dampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
  float delta = std::fmod(target - current, 360.0f);
  if (delta > 180) delta -= 360;
  // Going from 350 to 10 gives -340, which becomes +20 here, so the angle eases toward 370 instead
  // of swinging all the way back.
  if (delta < -180) delta += 360;
  return SmoothDamp::toward(current, current + delta, velocity, smoothTime, SmoothDamp::kNoSpeedLimit, dt);
}
}  // namespace

void OldGuyController::resetStatics() { Instance = nullptr; }

bool OldGuyController::isLuckyHired() { return eng::Prefs::GetInt(oldKey, 0) == 1; }
bool OldGuyController::isCroissantBought() { return eng::Prefs::GetInt(croissantKey, 0) == 1; }

void OldGuyController::awake() {
  Instance = this;
  isRolling = eng::Prefs::GetInt(oldKey, 0) != 0;
  if (isRolling) slide();
}

void OldGuyController::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void OldGuyController::start() {
  eng::GameObject* g = gameObject();
  const eng::Vec3 at = g->position();
  const eng::Vec3 scale = g->lossyScale();
  leftBound = at.x + leftBound * scale.x;
  rightBound = at.x + rightBound * scale.x;
  // At x 2 and scale 0.5 the default range 0 to 11.2 becomes 2 to 7.6. A mirrored (negative) scale
  // reverses the ends, and track() needs left below right.
  if (leftBound > rightBound) std::swap(leftBound, rightBound);
  if (eng::GameObject* c = cork.get()) c->setActive(false);
}

void OldGuyController::slide() {
  if (eng::GameObject* o = oldGuy.get()) o->setActive(true);
  isRolling = true;
  eng::Prefs::SetInt(oldKey, 1);
  if (LuckyOffer* l = luckyOffer.get()) l->onDuty();
}

void OldGuyController::croiss() {
  eng::Prefs::SetInt(croissantKey, 1);
  if (eng::SpriteRenderer* c = chair.get()) c->sprite = croissantSprite;
}

void OldGuyController::birdSended(eng::GameObject* b) {
  const eng::GameObject* o = oldGuy.get();
  if (!o || !o->activeInHierarchy()) return;
  bird = b;
  isFlying = b != nullptr;
  buf = 0;
  gunTime = eng::Random::Range(0.0f, 0.1f);
  shottime = eng::Random::Range(2.2f, 2.4f);
}

float OldGuyController::aimAngle(eng::Vec2 v) {
  const float len = std::hypot(v.x, v.y);
  if (len <= 0) return 0;
  // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. The sign of y
  // is lost: (1, 1) and (1, -1) both give 45.
  return std::acos(std::fmax(-1.0f, std::fmin(1.0f, v.x / len))) * 57.2957795f;
}

void OldGuyController::update() {
  if (isFlying) track();
  if (isHiding) returnArm();
  if (isCork) flyCork();
}

void OldGuyController::track() {
  eng::GameObject* b = bird.get();
  if (!b) {
    // The bird left before the shot: the pistol goes away unfired.
    isFlying = false;
    if (gunOut) {
      gunOut = false;
      if (eng::Animator* a = anim.get()) a->SetTrigger("hide");
      isHiding = true;
      hidingBuf = 0;
    }
    return;
  }
  const eng::Vec3 bp = b->position();
  // Outside the range the clock stands still, so the delays count only the time the bird spends
  // within it.
  if (!(bp.x > leftBound && bp.x < rightBound)) return;
  const float dt = eng::Time::deltaTime();
  buf += dt;
  if (buf > gunTime && !gunOut) {
    if (eng::Animator* a = anim.get()) a->SetTrigger("shoot");
    gunOut = true;
    // From here buf counts from the draw, so elbowTime and shottime are measured from that moment.
    buf -= gunTime;
    eng::Log::info("gun out");
  }
  eng::GameObject* arm = elbow.get();
  if (gunOut && buf > elbowTime && arm) {
    eng::Vec2 ahead = bp.xy();
    // Stretches the bird's step to 0.4 seconds of travel: 0.1 units in 0.02 seconds puts the aim 2
    // units ahead.
    if (BirdControler::dTime > 0) ahead = ahead + BirdControler::dPos * (0.4f / BirdControler::dTime);
    birdF = ahead - arm->position().xy();
    const float target = aimAngle(birdF) + startAngle;
    eng::setWorldRotationZ(arm, dampAngle(eng::worldRotationZ(arm), target, elbowV, 0.3f, dt));
  }
  if (gunOut && buf > shottime) {
    isFlying = false;
    if (eng::GameObject* c = cork.get()) {
      const eng::GameObject* muzzle = pistol.get();
      c->setActive(true);
      if (muzzle) {
        c->setPosition(muzzle->position());
        eng::setWorldRotationZ(c, eng::worldRotationZ(muzzle));
      }
    }
    const float len = std::hypot(birdF.x, birdF.y);
    // The cork flies at 12 units a second whatever the distance: an aim of (3, 4) becomes (7.2,
    // 9.6). A near-zero aim is not divided by its length.
    birdF = len > 0.00001f ? birdF * (12 / len) : eng::Vec2{};
    if (eng::Animator* a = anim.get()) a->SetTrigger("hide");
    gunOut = false;
    isCork = cork ? true : false;
    isHiding = true;
    hidingBuf = 0;
  }
}

void OldGuyController::returnArm() {
  hidingBuf += eng::Time::deltaTime();
  if (hidingBuf > hidingTime) {
    isHiding = false;
    hidingBuf = 0;
  }
  if (eng::GameObject* arm = elbow.get()) {
    float& z = arm->transform.localEulerAngles.z;
    z = dampAngle(z, 0, elbowV, 0.3f, eng::Time::deltaTime());
  }
}

void OldGuyController::flyCork() {
  eng::GameObject* c = cork.get();
  if (!c) {
    isCork = false;
    return;
  }
  eng::Vec3 p = c->position();
  const float dt = eng::Time::deltaTime();
  p = {p.x + birdF.x * dt, p.y + birdF.y * dt, 0};
  c->setPosition(p);
  // A height test: the cork that climbs past the bird hits it, wherever it is sideways.
  if (eng::GameObject* b = bird.get(); b && p.y > b->position().y) {
    // Cleared before the hit is reported, so one cork scores at most once; it then flies on up to
    // the height limit below.
    bird.reset();
    if (BirdControler* bc = BirdControler::Instance) bc->shooted();
  }
  if (p.y > 15) {
    isCork = false;
    c->setActive(false);
  }
}
