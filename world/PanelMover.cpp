#include "world/PanelMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "world/SmoothDamp.h"

namespace {
constexpr float kSlideTime = 0.08f;
// A panel found far below the screen (a layout not yet applied) restarts from just above it.
constexpr float kLostBelow = -1000;
constexpr float kRestartY = 80;
}  // namespace

void PanelMover::start() {
  rt = gameObject();
  curT = hidePos;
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
  curT = show ? showPos : hidePos;
  setY(curT);
}

void PanelMover::showHide(bool show) {
  isShow = show;
  curT = show ? showPos : hidePos;
  if (show && y() < startPos) {
    v = startV;
    setY(startPos);
  }
}

void PanelMover::update() {
  float cur = y();
  if (cur < kLostBelow) cur = kRestartY;
  setY(SmoothDamp::toward(cur, curT, v, kSlideTime, SmoothDamp::kNoSpeedLimit, eng::Time::deltaTime()));
  checkObjects();
}

void PanelMover::checkObjects() {
  const float cur = y();
  if (isObjectsHide && cur > startPos) {
    for (int i = 0; i < static_cast<int>(hideObjects.size()); ++i)
      if (i < ah || i - ah <= unlocked)
        if (eng::GameObject* row = hideObjects[i].get()) row->setActive(true);
    isObjectsHide = false;
  } else if (!isObjectsHide && cur < startPos) {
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
