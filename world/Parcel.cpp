/*
 * Takes a parcel from carried to destroyed: onRelease() hands it to the physics, update() watches
 * the fall, unpack() opens it, fadeLater() waits, and update() then fades it until endParcel().
 * The flags isReleased and isFading choose the branch update() takes; neither is set while the
 * parcel is carried or while it waits opened. One field, buf, serves first as the fall's countdown
 * and then as the alpha.
 */
#include "world/Parcel.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/BirdControler.h"
#include "world/ParcelBoard.h"

Parcel::Parcel() : openHash(eng::Animator::StringToHash("open")) {}

void Parcel::awake() {
  if (!rig) rig = getComponent<eng::Rigidbody2D>();
  if (!anim) anim = getComponent<eng::Animator>();
  // Carried, the parcel rides with the bird; the physics takes it only once knocked loose.
  if (eng::Rigidbody2D* r = rig.get(); r && !isReleased) r->simulated = false;
}

void Parcel::onRelease() {
  if (eng::SpriteRenderer* s = spectrum.get()) s->gameObject()->setActive(false);
  eng::GameObject* g = gameObject();
  // The world pose is read while the parent still applies. Once detached, local values are world
  // values, so writing them back keeps the parcel where it was.
  const eng::Vec3 at = g->position();
  const eng::Vec3 scale = g->lossyScale();
  const float turn = eng::worldRotationZ(g);
  g->setParent(nullptr);
  g->transform.localScale = scale;
  g->transform.localEulerAngles = {0, 0, turn};
  g->setPosition(at);
  if (eng::Rigidbody2D* r = rig.get()) r->simulated = true;
  isReleased = true;
}

void Parcel::addImpact(float dx, float dy, float dt) {
  eng::Rigidbody2D* r = rig.get();
  if (!r) return;
  // Velocity times 5 with a small upward bias: dx 0.1 and dy 0 over 0.02 seconds give an impulse
  // of (25, 5). With a zero dt there is no velocity to compute, so only the spin is added.
  if (dt > 0) r->AddForce({dx / dt * 5, (dy + 0.02f) / dt * 5}, eng::ForceMode2D::Impulse);
  float torque = eng::Random::value() * 20 + 10;
  if (eng::Random::value() > 0.5f) torque = -torque;
  r->AddTorque(torque, eng::ForceMode2D::Impulse);
}

void Parcel::update() {
  const float dt = eng::Time::deltaTime();
  if (isReleased) {
    const eng::Rigidbody2D* r = rig.get();
    const bool still = r && std::hypot(r->velocity.x, r->velocity.y) < 0.005f && r->angularVelocity < 1;
    if (gameObject()->position().y < restHeight && still) {
      unpack();
      return;
    }
    buf -= dt;
    if (buf < 0) unpack();
    return;
  }
  if (!isFading) return;
  // The alpha runs from 1 to 0 in about two thirds of a second.
  buf -= 1.5f * dt;
  if (buf < 0) {
    endParcel();
    return;
  }
  setAlpha(buf);
}

float Parcel::lidAngle(float rotationZ, float scaleX) {
  float r = std::fmod(rotationZ, 360.0f);
  if (r < 0) r += 360;
  // 100 degrees rounds to one quarter turn, giving -90 at scale 1; -90 is first wrapped to 270 and
  // gives -270.
  const float k = std::nearbyint(r / 90);  // the default rounding mode: halves to even
  return scaleX * (-90 * k);
}

void Parcel::unpack() {
  if (isOpened) return;
  isOpened = true;
  isReleased = false;
  eng::GameObject* g = gameObject();
  if (eng::GameObject* w = wings.get())
    w->transform.localEulerAngles = {0, 0, lidAngle(eng::worldRotationZ(g), g->transform.localScale.x)};
  if (eng::Animator* a = anim.get()) a->SetTrigger(openHash);
  startRoutine(fadeLater());
  if (BirdControler* bc = BirdControler::Instance) bc->setBoard(*this);
}

eng::Routine Parcel::fadeLater() {
  co_await eng::seconds(3);
  isFading = true;
  buf = 1;
}

void Parcel::endParcel() {
  isFading = false;
  if (ParcelBoard* b = board.get(); b && b->holder == this) b->gameObject()->setActive(false);
  eng::Destroy(gameObject());
}

void Parcel::setAlpha(float a) {
  if (ParcelBoard* b = board.get(); b && b->holder == this) b->setAlpha(a);
  for (const auto& f : faders)
    if (eng::SpriteRenderer* s = f.get()) s->color.a = a;
}
