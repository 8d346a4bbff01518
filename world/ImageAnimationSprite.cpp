/*
 * Advances an image through a list of sprites on a timer: start turns FPS into seconds per
 * picture, and update adds up frame time against it.
 */
#include "world/ImageAnimationSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void ImageAnimationSprite::start() {
  if (FPS <= 0) {
    eng::Log::error("ImageAnimationSprite on " + gameObject()->name + ": FPS " + std::to_string(FPS) + " is not positive; using 12");
    FPS = 12;
  }
  changeTime = 1.0f / static_cast<float>(FPS);
  img = getComponent<eng::Image>();
}

void ImageAnimationSprite::update() {
  buf += eng::Time::deltaTime();
  if (buf <= changeTime || sprites.empty()) return;
  // Subtracting keeps the surplus: at 10 FPS, a buf of 0.13 leaves 0.03 towards the next picture,
  // so the average rate holds.
  buf -= changeTime;
  curSprite = (curSprite + 1) % static_cast<int>(sprites.size());
  if (eng::Image* i = img.get()) i->sprite = sprites[static_cast<std::size_t>(curSprite)];
}
