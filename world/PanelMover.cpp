#include "world/PanelMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "world/ScreenAdjuster.h"
#include "world/SmoothDamp.h"

namespace {
constexpr float kSlideTime = 0.08f;
// A panel found far below the screen (a layout not yet applied) restarts from just above it.
constexpr float kLostBelow = -1000;
constexpr float kRestartY = 80;
// A screen taller than 6:11 makes the stretched panel taller by the fit's extra height: hidden, it
// goes that much further down, so its top edge stays behind the bottom bar.
float extraDrop() { return 2 * ScreenAdjusterManager::dhUI; }
}  // namespace

float PanelMover::hiddenY() const { return hidePos - extraDrop(); }
float PanelMover::edgeY() const { return startPos - extraDrop(); }

void PanelMover::start() {
  rt = gameObject();
  curT = hiddenY();
  showHideImmediately(false);
  checkObjects();
}

float PanelMover::y() const {
  const eng::GameObject* g = rt ? rt.get() : gameObject();
  return g->transform.localPosition.y;
}

void PanelMover::setY(float value) {
  eng::GameObject* g = rt ? rt.get() : gameObject();
  g->transform.localPosition.y = value;
}

void PanelMover::showHideImmediately(bool show) {
  isShow = show;
  curT = show ? showPos : hiddenY();
  setY(curT);
}

void PanelMover::showHide(bool show) {
  isShow = show;
  curT = show ? showPos : hiddenY();
  if (show && y() < edgeY()) {
    v = startV;
    setY(edgeY());
  }
}

void PanelMover::update() {
  float cur = y();
  if (cur < kLostBelow - extraDrop()) cur = kRestartY;
  if (!isShow) curT = hiddenY();  // the window may have changed shape
  setY(SmoothDamp::toward(cur, curT, v, kSlideTime, SmoothDamp::kNoSpeedLimit, eng::Time::deltaTime()));
  checkObjects();
}

void PanelMover::checkObjects() {
  const float cur = y();
  const float edge = edgeY();
  if (isObjectsHide && cur > edge) {
    for (int i = 0; i < static_cast<int>(hideObjects.size()); ++i)
      if (i < ah || i - ah <= unlocked)
        if (eng::GameObject* row = hideObjects[i].get()) row->setActive(true);
    isObjectsHide = false;
  } else if (!isObjectsHide && cur < edge) {
    for (auto& r : hideObjects)
      if (eng::GameObject* row = r.get()) row->setActive(false);
    isObjectsHide = true;
  }
}

void PanelMover::unlockObject(int i) {
  unlocked = i;
  if (isObjectsHide) return;
  const int index = i + ah;
  if (index >= 0 && index < static_cast<int>(hideObjects.size()))
    if (eng::GameObject* row = hideObjects[index].get()) row->setActive(true);
}
