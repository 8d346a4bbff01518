/*
 * Enters the comic, privacy, orientation and screen-fitting components in the registry. For the
 * fitting types it exposes what the scene supplies, such as references and direction factors. The
 * ratios and offsets that ScreenAdjusterManager publishes are static results of its fit, and they
 * are not entered.
 */
#include "world/RegisterWorldStory.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "world/Comics.h"
#include "world/Orientation.h"
#include "world/PrivacyPolicyPopup.h"
#include "world/ScreenAdjuster.h"

void registerWorldStory(eng::Registry& registry) {
  registry.add<ComicsScreen>("ComicsScreen")
      .field("frames", &ComicsScreen::frames)
      .field("timers", &ComicsScreen::timers)
      .field("showTap", &ComicsScreen::showTap)
      .field("isStart", &ComicsScreen::isStart)
      .method("ON", &ComicsScreen::ON)
      .method("OFF", &ComicsScreen::OFF);
  // ComicsFrame and ComicsScreen both have a field called timers; they are two separate members,
  // each filled on its own type.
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
  // PhoneOrientation has neither fields nor methods to offer, so the name is its whole entry.
  registry.add<PhoneOrientation>("PhoneOrientation");
  registry.add<OrientationManager>("OrientationManager").field("cameras", &OrientationManager::cameras);
  // baseRatio, minRatio and maxRatio are not entered, so this registration leaves them at the
  // class defaults of 0.5625, 0.54545456 and 0.75.
  registry.add<ScreenAdjusterManager>("ScreenAdjusterManager")
      .field("canvas", &ScreenAdjusterManager::canvas)
      .field("hiders", &ScreenAdjusterManager::hiders);
  registry.add<ScreenAdjuster2D>("ScreenAdjuster2D").field("dirFactor", &ScreenAdjuster2D::dirFactor);
  registry.add<ScreenAdjusterSpace>("ScreenAdjusterSpace").field("dirFactor", &ScreenAdjusterSpace::dirFactor);
  registry.add<ScreenAdjusterSHui>("ScreenAdjusterSHui").field("dirFactor", &ScreenAdjusterSHui::dirFactor);
  // RefittingAdjuster, the abstract base of this type, ScreenAdjusterCanvas and PanelXAdjuster,
  // needs no entry: its members are private bookkeeping and virtual hooks.
  registry.add<ScreenAdjusterCamera>("ScreenAdjusterCamera").field("cam", &ScreenAdjusterCamera::cam);
  registry.add<ScreenAdjusterCanvas>("ScreenAdjusterCanvas").field("canvasScaler", &ScreenAdjusterCanvas::canvasScaler);
  // The three lists are independent and may differ in length, because positions and widths are
  // scaled separately.
  registry.add<PanelXAdjuster>("PanelXAdjuster")
      .field("pos", &PanelXAdjuster::pos)
      .field("widths", &PanelXAdjuster::widths)
      .field("widths2", &PanelXAdjuster::widths2);
  registry.add<ComicAdjuster>("ComicAdjuster").field("canvasScaler", &ComicAdjuster::canvasScaler);
}
