#include "world/RegisterWorldStory.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "world/Comics.h"
#include "world/PrivacyPolicyPopup.h"

void registerWorldStory(eng::Registry& registry) {
  registry.add<ComicsScreen>("ComicsScreen")
      .field("frames", &ComicsScreen::frames)
      .field("timers", &ComicsScreen::timers)
      .field("showTap", &ComicsScreen::showTap)
      .field("isStart", &ComicsScreen::isStart)
      .method("ON", &ComicsScreen::ON)
      .method("OFF", &ComicsScreen::OFF);
  registry.add<ComicsFrame>("ComicsFrame")
      .field("animations", &ComicsFrame::animations)
      .field("timers", &ComicsFrame::timers)
      .field("anim", &ComicsFrame::anim);
  registry.add<ComicsManager>("ComicsManager")
      .field("screens", &ComicsManager::screens)
      .field("tap", &ComicsManager::tap)
      .method("onTap", &ComicsManager::onTap)
      .method("setScreen", &ComicsManager::setScreen);
  registry.add<PrivacyPolicyPopup>("PrivacyPolicyPopup")
      .field("panel", &PrivacyPolicyPopup::panel)
      .method("onAccept", &PrivacyPolicyPopup::onAccept)
      .method("onExit", &PrivacyPolicyPopup::onExit)
      .method("onReadMore", &PrivacyPolicyPopup::onReadMore);
}
