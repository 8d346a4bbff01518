#pragma once
// Simple particles: bursts (emit) and a steady rate while playing; each particle flies straight
// from the object at startSpeed in a random direction, under gravity, and fades out over its life.
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRef.h"

namespace eng {

class ParticleSystem : public Renderable {
 public:
  float startLifetime = 1;   // seconds
  float startSpeed = 2;      // units per second
  float startSize = 0.2f;    // units
  Color startColor = Color::white();
  float gravity = 0;         // units per second², downwards
  float emissionRate = 0;    // particles per second while playing
  int maxParticles = 200;
  bool playOnAwake = false;
  SpriteRef sprite{"shape:circle"};
  int sortingOrder = 0;

  void awake() override;
  void update() override;
  // Starts the steady emission (emissionRate); particles already alive carry on.
  void play() { playing_ = true; }
  // Stops emitting; living particles finish their lives.
  void stop() { playing_ = false; }
  // Stops and removes every particle.
  void clear();
  bool isPlaying() const { return playing_; }
  // Adds n particles now, up to maxParticles.
  void emit(int n);
  int particleCount() const { return static_cast<int>(particles_.size()); }

  int drawOrder() const override { return sortingOrder; }
  void draw(Renderer& renderer, const Camera& camera) override;

 private:
  struct Particle {
    Vec2 pos, vel;
    float age = 0, life = 1;
  };
  std::vector<Particle> particles_;
  std::mt19937 rng_{std::random_device{}()};
  float carry_ = 0;
  bool playing_ = false;
};

}  // namespace eng
