#pragma once
// A burst of crumbs on the canvas: play() throws `count` small pieces out of the object in random
// directions; they fall under `gravity` and fade over their life. The croissant heap's chips and
// its final blast (the canvas has no particle system of its own).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

class CroissantCrumbs : public eng::Component {
 public:
  int count = 8;
  float speed = 260;    // canvas units per second
  float life = 0.6f;    // seconds
  float size = 14;      // canvas units
  float gravity = 900;  // canvas units per second², downwards
  eng::Color color{0.78f, 0.55f, 0.3f, 1};

  void play();
  bool isPlaying() const { return age_ < life && !pieces_.empty(); }

  void update() override;

 private:
  struct Piece {
    eng::Ref<eng::GameObject> obj;
    eng::Vec2 vel;
  };
  std::vector<Piece> pieces_;
  float age_ = 0;
};
