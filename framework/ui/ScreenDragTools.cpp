/*
 * Runs a drag from touch to stored position. Drag hooks the touch events, and attach moves the
 * object under the drag root, records its first place and applies the saved one. After that
 * onBegin, onMove and onEnd follow a single touch, and onEnd calls snap, whose slide to the side
 * ends in save. Positions are kept in global coordinates and turned into the parent's own for
 * placing.
 */
#include "framework/ui/ScreenDragTools.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/pkgui/UIRoot.h"
#include "engine/store/Prefs.h"
#include "framework/tween/tw.h"

using eng::Vec2;

namespace {
bool blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

std::shared_ptr<ScreenDragTools> ScreenDragTools::Drag(UIContainer* obj, UIContainer* root, std::string savePositionKey,
                                                       std::function<void()> onUpdateParent) {
  if (!obj) {
    eng::Log::error("ScreenDragTools.Drag: no object to drag");
    return nullptr;
  }
  auto tool = std::make_shared<ScreenDragTools>();
  tool->positionKey = std::move(savePositionKey);
  tool->_dragObj = eng::Ref<UIContainer>(obj);
  tool->_root = eng::Ref<UIContainer>(root ? root : eng::pkgui::UIRoot::inst());
  tool->_onUpdateParent = std::move(onUpdateParent);
  obj->setTouchable(true);
  // The object's listeners hold the tool: it lives as long as they do.
  obj->onTouchBegin.Add(tool.get(), [tool](eng::pkgui::UIEventContext& e) { tool->onBegin(e); });
  obj->onTouchMove.Add(tool.get(), [tool](eng::pkgui::UIEventContext& e) { tool->onMove(e); });
  obj->onTouchEnd.Add(tool.get(), [tool](eng::pkgui::UIEventContext& e) { tool->onEnd(e); });
  if (obj->parent()) tool->attach();
  else obj->onAddedToStage.Add(tool.get(), [tool](eng::pkgui::UIEventContext&) { tool->attach(); });
  return tool;
}

void ScreenDragTools::attach() {
  UIContainer* obj = _dragObj.get();
  UIContainer* root = _root.get();
  if (!obj || !root) return;
  if (obj->parent() != root) {
    // The global place is read before AddChild, because the same local x and y mean another point
    // under a new parent.
    const bool hadParent = obj->parent() != nullptr;
    const Vec2 global = hadParent ? obj->LocalToGlobal({0, 0}) : Vec2{};
    root->AddChild(obj->shared_from_this());
    onAttached.raise(obj);
    if (hadParent && !(global.x == 0 && global.y == 0)) placeAtGlobal(global);
    if (_onUpdateParent) _onUpdateParent();
  }
  // Makes x and y the top left corner, which the side choice in snap counts on.
  obj->SetPivot(0, 0, true);
  if (blank(positionKey)) return;
  const Vec2 now = obj->LocalToGlobal({0, 0});
  eng::Prefs::SetFloat(SAVE_KEY_FIX + std::string("ini_x") + positionKey, now.x);
  eng::Prefs::SetFloat(SAVE_KEY_FIX + std::string("ini_y") + positionKey, now.y);
  eng::Prefs::Save();
  _saveGlobalPosition = {eng::Prefs::GetFloat(SAVE_KEY_FIX + std::string("x") + positionKey, 0),
                         eng::Prefs::GetFloat(SAVE_KEY_FIX + std::string("y") + positionKey, 0)};
  // Absent keys read as 0, so a vector of nearly zero length counts as nothing saved and the
  // present place is kept.
  const double sq = double(_saveGlobalPosition.x) * _saveGlobalPosition.x + double(_saveGlobalPosition.y) * _saveGlobalPosition.y;
  if (sq >= 1e-10) placeAtGlobal(_saveGlobalPosition);
  else _saveGlobalPosition = now;
}

void ScreenDragTools::placeAtGlobal(Vec2 global) {
  UIContainer* obj = _dragObj.get();
  if (!obj || !obj->parent()) return;
  const Vec2 local = inside(obj->parent()->GlobalToLocal(global));
  obj->SetXY(local.x, local.y);
}

Vec2 ScreenDragTools::inside(Vec2 p) const {
  UIContainer* obj = _dragObj.get();
  if (!obj || !obj->parent()) return p;
  // With a pivot of 0 as anchor, a 100 wide object in a 1000 wide parent gets x between 0 and 900.
  // The upper limit is applied last, so an object wider than its parent, 150 in 100, gets x = -50.
  const float c = obj->pivotAsAnchor() ? 1.0f : 0.0f;
  const float pw = obj->parent()->width(), ph = obj->parent()->height();
  return {std::min(pw - c * std::fabs(1 - obj->pivotX()) * obj->actualWidth(), std::max(0.0f, p.x)),
          std::min(ph - c * std::fabs(1 - obj->pivotY()) * obj->actualHeight(), std::max(0.0f, p.y))};
}

void ScreenDragTools::onBegin(eng::pkgui::UIEventContext& e) {
  UIContainer* obj = _dragObj.get();
  if (!obj || !obj->parent()) return;
  if (_sideTween) _sideTween->kill();
  __touchId = e.touchId;
  _touchDownOffset = obj->parent()->GlobalToLocal(e.position);
  _isDragging = true;
}

void ScreenDragTools::onMove(eng::pkgui::UIEventContext& e) {
  UIContainer* obj = _dragObj.get();
  if (!obj || !obj->parent() || !_isDragging || e.touchId != __touchId) return;
  const Vec2 p = obj->parent()->GlobalToLocal(e.position);
  // A NaN would stay in x and y, since each move adds to the last position.
  if (std::isnan(p.x) || std::isnan(p.y)) return;
  obj->SetXY(obj->x() + p.x - _touchDownOffset.x, obj->y() + p.y - _touchDownOffset.y);
  // Each move adds just the step since the last one: a touch going from 50 to 57 shifts the object
  // by 7.
  _touchDownOffset = p;
}

void ScreenDragTools::onEnd(eng::pkgui::UIEventContext& e) {
  UIContainer* obj = _dragObj.get();
  if (!obj || e.touchId != __touchId) return;
  if (UIContainer* parent = obj->parent()) parent->SetChildIndex(obj, static_cast<int>(parent->numChildren()) - 1);
  _isDragging = false;
  e.StopPropagation();
  __touchId = -1;
  snap();
}

void ScreenDragTools::snap() {
  UIContainer* obj = _dragObj.get();
  if (!obj || !obj->parent()) return;
  const float pw = obj->parent()->width();
  // In a 1000 wide parent a 100 wide object at x 460 has its centre at 510 and goes right, to 890;
  // at x 440 it goes left, to 10. A centre exactly in the middle goes left.
  const float tx = obj->x() + obj->actualWidth() / 2 > pw / 2 ? pw - obj->actualWidth() - SIDE_OFF_SET : SIDE_OFF_SET;
  const Vec2 target = inside({tx, obj->y()});
  _saveGlobalPosition = obj->parent()->LocalToGlobal(target);
  // The slide's callback holds the tool weakly, so a running tween doesn't keep it alive.
  std::weak_ptr<ScreenDragTools> self = weak_from_this();
  _sideTween = tw::RunTween(obj, tw::MoveTo(0.5f, target.x, target.y, eng::Ease::OutQuart));
  if (_sideTween)
    _sideTween->onComplete([self] {
      if (auto tool = self.lock()) tool->save();
    });
}

void ScreenDragTools::save() {
  if (blank(positionKey)) return;
  eng::Prefs::SetFloat(SAVE_KEY_FIX + std::string("x") + positionKey, _saveGlobalPosition.x);
  eng::Prefs::SetFloat(SAVE_KEY_FIX + std::string("y") + positionKey, _saveGlobalPosition.y);
  eng::Prefs::Save();
}

void ScreenDragTools::ResetPosition() {
  UIContainer* obj = _dragObj.get();
  if (!obj || !obj->parent() || blank(positionKey)) return;
  // Just the member changes; the stored x and y stay, and a later attach goes by them again.
  _saveGlobalPosition = {eng::Prefs::GetFloat(SAVE_KEY_FIX + std::string("ini_x") + positionKey, 0),
                         eng::Prefs::GetFloat(SAVE_KEY_FIX + std::string("ini_y") + positionKey, 0)};
  placeAtGlobal(_saveGlobalPosition);
}
