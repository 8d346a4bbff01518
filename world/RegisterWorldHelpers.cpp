/*
 * Enters the small helper components in the registry, one chained expression per type, with each
 * field or method call pairing a string with a member pointer. No entry here names another type as
 * its base, so the blocks do not rely on their order in that respect. A type with nothing to
 * expose is still entered by name.
 */
#include "world/RegisterWorldHelpers.h"

#include "engine/data/Registry.h"
#include "engine/render/SpriteRefCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "world/AchievementInfo.h"
#include "world/AnimationEventBroker.h"
#include "world/BrokerPrefs.h"
#include "world/CanvasHider.h"
#include "world/FeaturesManager.h"
#include "world/FlyingInfo.h"
#include "world/GradientPainter.h"
#include "world/ImageAnimationSprite.h"
#include "world/InvokeButton.h"
#include "world/SpaceInfo.h"

void registerWorldHelpers(eng::Registry& registry) {
  registry.add<AnimationEventBroker>("AnimationEventBroker")
      .field("receiver", &AnimationEventBroker::receiver)
      .field("numeration", &AnimationEventBroker::numeration)
      .method("onEvent", &AnimationEventBroker::onEvent);
  // AchievementInfo, FlyingInfo and SpaceInfo have the same three entries, but each block takes
  // its pointers from its own class, so a member renamed in one class is changed in that block
  // alone.
  registry.add<AchievementInfo>("AchievementInfo")
      .field("panel", &AchievementInfo::panel)
      .method("onOpen", &AchievementInfo::onOpen)
      .method("onExit", &AchievementInfo::onExit);
  registry.add<FlyingInfo>("FlyingInfo")
      .field("panel", &FlyingInfo::panel)
      .method("onOpen", &FlyingInfo::onOpen)
      .method("onExit", &FlyingInfo::onExit);
  registry.add<SpaceInfo>("SpaceInfo")
      .field("panel", &SpaceInfo::panel)
      .method("onOpen", &SpaceInfo::onOpen)
      .method("onExit", &SpaceInfo::onExit);
  registry.add<FeaturesManager>("FeaturesManager")
      .field("achievements", &FeaturesManager::achievements)
      .field("flying", &FeaturesManager::flying)
      .field("space", &FeaturesManager::space);
  registry.add<InvokeButton>("InvokeButton").field("button", &InvokeButton::button).method("invoke", &InvokeButton::invoke);
  // FPS keeps its capitals in the string as well as in the member name.
  registry.add<ImageAnimationSprite>("ImageAnimationSprite")
      .field("sprites", &ImageAnimationSprite::sprites)
      .field("FPS", &ImageAnimationSprite::FPS);
  registry.add<GradientPainter>("GradientPainter").field("sun", &GradientPainter::sun);
  registry.add<CanvasHider>("CanvasHider").field("canvas", &CanvasHider::canvas);
  // Registered by name alone: this entry offers no field to fill and no method to call.
  registry.add<BrokerPrefs>("BrokerPrefs");
}
