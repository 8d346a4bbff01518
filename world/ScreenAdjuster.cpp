/*
 * Turns the canvas's aspect into shared ratios and offsets and applies them to the scene. The
 * manager's awake has to run before any adjuster's start, because the adjusters read its statics
 * there. One-shot adjusters add their offset and destroy themselves; those built on
 * RefittingAdjuster keep the scene's values and listen to OnFit. After a resize, update fits first
 * and raises OnFit second, so the listeners read the new numbers.
 */
#include "world/ScreenAdjuster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {
// The comma expression runs addResetHook during static initialisation and yields true; the
// constant exists for that side effect.
const bool kResetRegistered = (eng::Engine::addResetHook(&ScreenAdjusterManager::resetStatics), true);

// A safe area 2280 high on a screen of 2400 gives 0.95. If either height is not positive, 1 stands
// for the whole screen.
float safeShareOfScreen() {
  const float h = static_cast<float>(eng::Screen::height());
  const float safe = eng::Screen::safeArea().height;
  return h > 0 && safe > 0 ? safe / h : 1.0f;
}
}  // namespace

void ScreenAdjusterManager::resetStatics() {
  Instance = nullptr;
  cRect = {};
  dRatio = 1;
  cwUI = dwUI = cw2D = dw2D = 0;
  dYRatio = 1;
  chUI = dhUI = 0;
  dsYRatio = 1;
  cshUI = dshUI = 0;
}

// Without a canvas this gives 576 / 1024 = 0.5625; a canvas of no height falls back to baseRatio,
// which avoids dividing by zero.
float ScreenAdjusterManager::measuredAspect() const {
  const eng::Rect r = canvas ? eng::RectTransform::rect(canvas.get()) : eng::Rect{0, 0, baseWidthUI, baseHeightUI};
  return r.height > 0 ? r.width / r.height : baseRatio;
}

void ScreenAdjusterManager::awake() {
  Instance = this;
  if (!canvas) eng::Log::warning("ScreenAdjusterManager: no canvas; the screen is fitted as the 9:16 design");
  cRect = canvas ? eng::RectTransform::rect(canvas.get()) : eng::Rect{0, 0, baseWidthUI, baseHeightUI};
  fittedAspect_ = measuredAspect();
  // OnFit is not raised here: adjusters subscribe in start, where they also apply these values
  // themselves.
  fit(fittedAspect_, safeShareOfScreen());
}

void ScreenAdjusterManager::update() {
  const float a = measuredAspect();
  // Comparing shape and not size means that scaling the canvas evenly causes no new fit.
  if (std::abs(a - fittedAspect_) < 1e-4f) return;
  fittedAspect_ = a;
  fit(a, safeShareOfScreen());
  OnFit();
  // The canvas scaler's new reference height shows in the canvas's size from here on.
  if (canvas) cRect = eng::RectTransform::rect(canvas.get());
}

void ScreenAdjusterManager::onDestroy() {
  // A newer manager may have taken over Instance in its own awake, and its pointer must survive
  // this one's end.
  if (Instance == this) Instance = nullptr;
}

void ScreenAdjusterManager::fit(float a, float safeShare) {
  // Every fit starts from the design values, so a reload on a screen of another shape does not
  // keep the extra height of the last one.
  dYRatio = dsYRatio = 1;
  chUI = dhUI = cshUI = dshUI = 0;
  // Both outcomes are set, so covers shown on a wide window disappear again when it narrows.
  for (const auto& h : hiders)
    if (h) h->setActive(a > maxRatio);
  // At 3:4 this is 0.75 / 0.5625 = 1.333, making cwUI 768 and dwUI 96; wider canvases get the same
  // numbers.
  dRatio = std::clamp(a, minRatio, maxRatio) / baseRatio;
  cwUI = baseWidthUI * dRatio;
  dwUI = (cwUI - baseWidthUI) / 2;
  cw2D = baseWidth2D * dRatio;
  dw2D = (cw2D - baseWidth2D) / 2;
  // An aspect of 0.5 gives dYRatio 1.0909, chUI about 1117 and dhUI about 46.5. With a safe share
  // of 0.95, dsYRatio is 1.0364 and dshUI about 18.6.
  if (a < minRatio) {
    dYRatio = minRatio / a;
    chUI = baseHeightUI * dYRatio;
    dhUI = (chUI - baseHeightUI) / 2;
    dsYRatio = dYRatio * safeShare;
    cshUI = baseHeightUI * dsYRatio;
    dshUI = (cshUI - baseHeightUI) / 2;
  }
}

eng::Vec2 ScreenAdjusterManager::toUIPosition(eng::Vec3 world) {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) {
    eng::Log::warning("ScreenAdjusterManager: no main camera to place a world point on the canvas");
    return {};
  }
  return toUIPosition(*cam, world);
}

eng::Vec2 ScreenAdjusterManager::toUIPosition(const eng::Camera& cam, eng::Vec3 world) {
  const eng::Vec3 v = cam.worldToViewportPoint(world);
  // Moves the origin from the viewport's corner to the canvas centre: on a 576 x 1024 canvas,
  // (0.75, 0.5) becomes (144, 0).
  return {v.x * cRect.width - cRect.width / 2, v.y * cRect.height - cRect.height / 2};
}

void ScreenAdjuster2D::start() {
  // With dwUI at 96, a dirFactor of -1 moves the element 96 to the left. The offset is added to
  // the current position, so it must be applied once, and the component removes itself.
  transform().rect.anchoredPosition.x += dirFactor * ScreenAdjusterManager::dwUI;
  eng::Destroy(this);
}

void ScreenAdjusterSpace::start() {
  transform().localPosition.x += dirFactor * ScreenAdjusterManager::dw2D;
  eng::Destroy(this);
}

void ScreenAdjusterSHui::start() {
  transform().rect.anchoredPosition.y += dirFactor * ScreenAdjusterManager::dshUI;
  eng::Destroy(this);
}

void RefittingAdjuster::start() {
  // Must come before apply, which overwrites the very values being kept. Later fits start from
  // these, so factors do not pile up.
  keepBase();
  apply();
  if (ScreenAdjusterManager* m = ScreenAdjusterManager::Instance) {
    manager_ = eng::Ref<ScreenAdjusterManager>(m);
    const eng::Ref<RefittingAdjuster> self(this);
    // The handler holds a Ref and not a bare this, so a call after the adjuster is gone does
    // nothing.
    fitHandler_ = m->OnFit.add([self] {
      if (RefittingAdjuster* a = self.get()) a->apply();
    });
  }
}

void RefittingAdjuster::onDestroy() {
  // The manager may be destroyed first, hence the lookup through manager_; a handler of 0 means
  // nothing was subscribed.
  if (ScreenAdjusterManager* m = manager_.get(); m && fitHandler_) m->OnFit.remove(fitHandler_);
  fitHandler_ = 0;
}

void ScreenAdjusterCamera::keepBase() { baseSize_ = cam ? cam->orthographicSize : 0; }

void ScreenAdjusterCamera::apply() {
  if (eng::Camera* c = cam.get()) c->orthographicSize = baseSize_ * ScreenAdjusterManager::dYRatio;
}

void ScreenAdjusterCanvas::keepBase() { baseHeight_ = canvasScaler ? canvasScaler->referenceResolution.y : 0; }

void ScreenAdjusterCanvas::apply() {
  if (eng::CanvasScaler* s = canvasScaler.get()) s->referenceResolution.y = baseHeight_ * ScreenAdjusterManager::dYRatio;
}

void PanelXAdjuster::keepBase() {
  basePos_.clear();
  baseWidths_.clear();
  // An empty reference still gets a 0, which keeps the indices in step with pos; the width lists
  // below do the same.
  for (const auto& p : pos) basePos_.push_back(p ? p->transform.rect.anchoredPosition.x : 0);
  for (const auto* list : {&widths, &widths2})
    for (const auto& w : *list) baseWidths_.push_back(w ? w->transform.rect.sizeDelta.x : 0);
}

void PanelXAdjuster::apply() {
  for (std::size_t i = 0; i < pos.size() && i < basePos_.size(); ++i)
    if (pos[i]) pos[i]->transform.rect.anchoredPosition.x = basePos_[i] * ScreenAdjusterManager::dRatio;
  // One index runs through widths and then widths2, in the order keepBase stored them. It advances
  // for empty references too, or later panels would get a neighbour's width.
  std::size_t k = 0;
  for (const auto* list : {&widths, &widths2})
    for (const auto& w : *list) {
      if (w && k < baseWidths_.size()) w->transform.rect.sizeDelta.x = baseWidths_[k] * ScreenAdjusterManager::dRatio;
      ++k;
    }
}

void ComicAdjuster::start() {
  eng::CanvasScaler* s = canvasScaler.get();
  const float h = static_cast<float>(eng::Screen::height());
  if (!s || h <= 0) return;
  const float a = static_cast<float>(eng::Screen::width()) / h;
  // Works from the screen itself, without the manager, and once only. At 1080 x 2400 the aspect is
  // 0.45, so a reference height of 1024 grows by 1.2121 to about 1241.
  if (a < minRatio) s->referenceResolution.y *= minRatio / a;
}
