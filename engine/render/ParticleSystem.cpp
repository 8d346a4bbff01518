/*
 * Simulates and draws short-lived sprites: emit() adds them at the object's position, update()
 * ages, moves and removes them before adding the steady emission, and draw() fades them by age.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace eng {

void ParticleSystem::awake() {
  if (playOnAwake) play();
}

void ParticleSystem::clear() {
  playing_ = false;
  particles_.clear();
  // Drops the saved fraction, so a later play() starts counting from zero.
  carry_ = 0;
}

void ParticleSystem::emit(int n) {
  Vec3 origin = gameObject()->position();
  std::uniform_real_distribution<float> angle(0, 2 * std::numbers::pi_v<float>);
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    float a = angle(rng_);
    // The tiny minimum lifetime keeps draw() from dividing by zero.
    particles_.push_back({origin.xy(), Vec2{std::cos(a), std::sin(a)} * startSpeed, 0,
                          startLifetime > 0 ? startLifetime : 0.0001f});
  }
}

void ParticleSystem::update() {
  float dt = Time::deltaTime();
  for (auto& p : particles_) {
    p.age += dt;
    p.vel.y -= gravity * dt;
    p.pos = p.pos + p.vel * dt;
  }
  // Dead particles go before emission, so their places under maxParticles are free in the same
  // frame.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (playing_ && emissionRate > 0) {
    // Carries fractions between frames: 10 per second at 0.016 s adds 0.16, so the seventh frame
    // reaches 1.12, emits one and keeps 0.12.
    carry_ += emissionRate * dt;
    int n = static_cast<int>(carry_);
    carry_ -= n;
    emit(n);
  }
}

void ParticleSystem::draw(Renderer& renderer, const Camera& camera) {
  float px = startSize * camera.pixelsPerUnit();
  const float h = static_cast<float>(Screen::height());
  for (const auto& p : particles_) {
    Vec3 s = camera.worldToScreenPoint({p.pos.x, p.pos.y, 0});
    Color c = startColor;
    c.a *= 1 - p.age / p.life;
    // Flips y by the screen height and shifts by half the size to centre the sprite.
    renderer.drawSprite(sprite, {s.x - px * 0.5f, h - s.y - px * 0.5f, px, px}, c);
  }
}

}  // namespace eng
