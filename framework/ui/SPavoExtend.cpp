/*
 * Positions packaged-UI objects by edge or centre, whether x and y name the top-left corner or the
 * pivot, and adds helpers for controllers, child creation and clicks. The geometry rests on four
 * small functions for anchor fraction and scaled size. The GetTo methods compute the coordinate
 * that puts an edge or centre at a target, and the SetTo methods apply such a result. Gated clicks
 * share a static map of last accepted times, keyed by button.
 */
#include "framework/ui/SPavoExtend.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/pkgui/UIRoot.h"

using eng::Vec2;
using eng::pkgui::UIObject;

namespace {

[[maybe_unused]] const bool g_resetRegistered = [] {
  eng::Engine::addResetHook([] { SPavoExtend::Reset(); });
  return true;
}();

// Without pivotAsAnchor, x and y name the top-left corner, so the fraction is 0 and the same
// formulas serve both cases.
float px(const UIObject* n) { return n->pivotAsAnchor() ? n->pivotX() : 0.0f; }
float py(const UIObject* n) { return n->pivotAsAnchor() ? n->pivotY() : 0.0f; }
float sw(const UIObject* n) { return n->width() * n->scaleX(); }
float sh(const UIObject* n) { return n->height() * n->scaleY(); }

}  // namespace

// With x 100, width 200 and scale 0.5 the scaled width is 100: the centre is 150 with anchor 0 and
// 100 with anchor 0.5.
float SPavoExtend::GetCenterX(const UIObject* n) { return n->x() + (0.5f - px(n)) * sw(n); }
float SPavoExtend::GetCenterY(const UIObject* n) { return n->y() + (0.5f - py(n)) * sh(n); }
Vec2 SPavoExtend::GetLocalCenterXY(const UIObject* t) { return {GetCenterX(t), GetCenterY(t)}; }
void SPavoExtend::SetLocalCenterXY(UIObject* t, Vec2 c) {
  t->SetXY(c.x - (0.5f - px(t)) * sw(t), c.y - (0.5f - py(t)) * sh(t));
}
float SPavoExtend::GetToCenterX(const UIObject* n, float tx) { return tx - (0.5f - px(n)) * sw(n); }
float SPavoExtend::GetToCenterY(const UIObject* n, float ty) { return ty - (0.5f - py(n)) * sh(n); }
float SPavoExtend::GetLeftX(const UIObject* n) { return n->x() - px(n) * sw(n); }
float SPavoExtend::GetTopY(const UIObject* n) { return n->y() - py(n) * sh(n); }
float SPavoExtend::GetRightX(const UIObject* n) { return n->x() + (1 - px(n)) * sw(n); }
float SPavoExtend::GetBottomY(const UIObject* n) { return n->y() + (1 - py(n)) * sh(n); }
// Inverse of GetRightX: a scaled width of 100 and anchor 0 give 400 for a right edge at 500.
float SPavoExtend::GetToRightX(const UIObject* n, float tx) { return tx - (1 - px(n)) * sw(n); }
float SPavoExtend::GetToBottomY(const UIObject* n, float ty) { return ty - (1 - py(n)) * sh(n); }
float SPavoExtend::GetFromRightX(const UIObject* n, float tx) { return tx + (1 - px(n)) * sw(n); }
float SPavoExtend::GetFromBottomY(const UIObject* n, float ty) { return ty + (1 - py(n)) * sh(n); }

// Moves by the distance between the two centres; nothing is converted, so both objects need the
// same coordinate space.
void SPavoExtend::SetToCenter(UIObject* node, const UIObject* target) {
  node->SetXY(node->x() + GetCenterX(target) - GetCenterX(node), node->y() + GetCenterY(target) - GetCenterY(node));
}
void SPavoExtend::SetToCenter(UIObject* n, float tx, float ty) {
  n->SetXY(tx - (0.5f - px(n)) * sw(n), ty - (0.5f - py(n)) * sh(n));
}
void SPavoExtend::SetToCenterBottom(UIObject* n, float tx, float ty) {
  n->SetXY(tx - (0.5f - px(n)) * sw(n), ty - (1 - py(n)) * sh(n));
}
// The top edge lies above y by the anchor's share of the height, hence the plus sign: scaled
// height 100, anchor 0.5 and ty 20 give y 70.
void SPavoExtend::SetToCenterTop(UIObject* n, float tx, float ty) { n->SetXY(tx - (0.5f - px(n)) * sw(n), ty + py(n) * sh(n)); }
void SPavoExtend::SetToLeftBottom(UIObject* n, float tx, float ty) { n->SetXY(tx + px(n) * sw(n), ty - (1 - py(n)) * sh(n)); }
void SPavoExtend::SetToLeftTop(UIObject* n, float tx, float ty) { n->SetXY(tx + px(n) * sw(n), ty + py(n) * sh(n)); }
void SPavoExtend::SetToLeft(UIObject* n, float tx) { n->setX(tx + px(n) * sw(n)); }
void SPavoExtend::SetToRight(UIObject* n, float tx) { n->setX(tx - (1 - px(n)) * sw(n)); }

Vec2 SPavoExtend::ConvertToTargetXY(const UIObject* self, const UIObject* target, float pivotX, float pivotY) {
  // Local coordinates here always start at the object's top-left corner, whatever its anchor, so
  // the fractions of the size are the point itself.
  return self->TransformPoint({pivotX * self->width(), pivotY * self->height()}, target);
}

SPavoExtend::UIContainer* SPavoExtend::ApplyControllerPage(UIContainer* target, std::string_view controllerName,
                                                           std::string_view pageName) {
  if (target)
    if (eng::pkgui::UIController* c = target->GetController(controllerName)) c->setSelectedPage(pageName);
  // Returned even when no page was set, so calls can be chained.
  return target;
}

// A null target or a missing controller counts as not being on the page.
bool SPavoExtend::IsControllerPage(UIContainer* target, std::string_view controllerName, std::string_view pageName) {
  eng::pkgui::UIController* c = target ? target->GetController(controllerName) : nullptr;
  return c && c->selectedPage() == pageName;
}

UIObject* SPavoExtend::AddChildWithURL(UIContainer* target, std::string_view url,
                                       const eng::pkgui::UIPackage::Factory& userClass) {
  if (!target) return nullptr;
  eng::pkgui::UIObjectPtr o = eng::pkgui::UIPackage::CreateObjectFromURL(url, userClass);
  return o ? target->AddChild(o) : nullptr;
}

UIObject* SPavoExtend::AddButtonClick(UIObject* btn, std::function<void()> callback, float clickInterval) {
  if (!btn) {
    eng::Log::error("SPavoExtend:AddButtonClick Error");
    return nullptr;
  }
  if (clickInterval <= 0) {
    btn->onClick.Add([callback](eng::pkgui::UIEventContext&) {
      if (callback) callback();
    });
    return btn;
  }
  _btnLastClickTime[btn] = 0;
  const double interval = clickInterval;
  btn->onClick.Add([btn, callback, interval](eng::pkgui::UIEventContext&) {
    const double now = eng::pkgui::UIRoot::unscaledTime();
    auto it = _btnLastClickTime.find(btn);
    const double last = it == _btnLastClickTime.end() ? 0 : it->second;
    // With an interval of 0.5, after a click accepted at 10.0 one at 10.3 is dropped and one at
    // 10.5 passes; a dropped click does not restart the wait.
    if (now - last < interval) return;
    _btnLastClickTime[btn] = now;
    if (callback) callback();
  });
  // Leaving the stage erases the entry, so the button's next click is measured from 0 and not from
  // its last accepted click.
  btn->onRemovedFromStage.Add([btn](eng::pkgui::UIEventContext&) { _btnLastClickTime.erase(btn); });
  return btn;
}
