/*
 * Holds an object's geometry, its passage on and off the stage, and point conversion through the
 * parent chain. The container starts stage changes, which then run through the subtree and fire
 * the events. Handlers may drop references to the object, so these paths hold one of their own
 * until they finish.
 */
#include "engine/pkgui/UIObject.h"

#include "engine/pkgui/UIContainer.h"
#include "engine/pkgui/UIRoot.h"

namespace eng::pkgui {

UIObject::UIObject() = default;
UIObject::~UIObject() {
  // An object let go without Dispose still announces its end, so nothing keeps it registered.
  if (!disposed_) {
    disposed_ = true;
    UIEventContext ctx{this};
    onRemovedFromStage.Call(ctx);
  }
}

void UIObject::SetXY(float x, float y) {
  x_ = x;
  y_ = y;
}

void UIObject::SetPosition(float x, float y, float z) {
  x_ = x;
  y_ = y;
  z_ = z;
}

void UIObject::SetSize(float w, float h) {
  // Also ends mutual ties: if A and B follow each other, A sets B, and B's call back to A finds
  // the size equal and returns.
  if (w == w_ && h == h_) return;
  w_ = w;
  h_ = h;
  onSizeChanged();
  for (auto& f : sizeFollowers_)
    if (UIObject* o = f.get(); o && !o->disposed_) o->SetSize(w, h);
}

void UIObject::TieSizeTo(UIObject* other) {
  if (!other || other == this) return;
  other->sizeFollowers_.push_back(Ref<UIObject>(this));
  SetSize(other->w_, other->h_);
}

void UIObject::SetPivot(float px, float py, bool asAnchor) {
  px_ = px;
  py_ = py;
  pivotAsAnchor_ = asAnchor;
}

void UIObject::RemoveFromParent() {
  if (parent_) parent_->RemoveChild(this);
}

bool UIObject::onStage() const { return staged_; }

void UIObject::Dispose() {
  if (disposed_) return;
  const auto keep = weak_from_this().lock();  // the parent may hold the last reference
  disposed_ = true;
  // Read before leaving the parent, because that clears the staged flag; otherwise the event would
  // fire a second time below.
  const bool announced = staged_;
  if (parent_) parent_->RemoveChild(this);  // fires the disposal event when it was on stage
  if (!announced) {
    UIEventContext ctx{this};
    onRemovedFromStage.Call(ctx);
  }
}

void UIObject::enterStageTree() {
  if (staged_) return;
  const auto keep = weak_from_this().lock();
  staged_ = true;
  UIEventContext ctx{this};
  onAddedToStage.Call(ctx);
  if (auto* c = dynamic_cast<UIContainer*>(this)) {
    // A copy, since handlers may change the child list during the walk; the parent check skips
    // children taken out meanwhile.
    const auto kids = c->children();
    for (const auto& k : kids)
      if (k->parent_ == c) k->enterStageTree();
  }
}

void UIObject::leaveStageTree() {
  if (!staged_) return;
  const auto keep = weak_from_this().lock();
  if (auto* c = dynamic_cast<UIContainer*>(this)) {
    const auto kids = c->children();
    for (const auto& k : kids) k->leaveStageTree();
  }
  staged_ = false;
  UIEventContext ctx{this};
  onRemovedFromStage.Call(ctx);
}

Vec2 UIObject::toParent(Vec2 l) const {
  // The pivot is the centre of scaling; with pivot-as-anchor off the position is the top-left.
  const float pwx = px_ * w_, phy = py_ * h_;
  const float ox = x_ + (pivotAsAnchor_ ? 0 : pwx), oy = y_ + (pivotAsAnchor_ ? 0 : phy);
  // With width 100, pivot 0.5, scale 2 and position 10 as the top-left, the pivot lies at 60, so
  // local 0 maps to -40 and local 100 to 160.
  return {ox + (l.x - pwx) * sx_, oy + (l.y - phy) * sy_};
}

Vec2 UIObject::fromParent(Vec2 p) const {
  const float pwx = px_ * w_, phy = py_ * h_;
  const float ox = x_ + (pivotAsAnchor_ ? 0 : pwx), oy = y_ + (pivotAsAnchor_ ? 0 : phy);
  // The inverse of toParent; a zero scale cannot be inverted and yields the pivot point instead of
  // dividing by zero.
  return {sx_ != 0 ? (p.x - ox) / sx_ + pwx : pwx, sy_ != 0 ? (p.y - oy) / sy_ + phy : phy};
}

Vec2 UIObject::LocalToGlobal(Vec2 local) const {
  Vec2 p = local;
  // Stops below the root, whose own position and scale are not applied; without a root the result
  // is in the space around the topmost ancestor.
  for (const UIObject* o = this; o && !dynamic_cast<const UIRoot*>(o); o = o->parent_) p = o->toParent(p);
  return p;
}

Vec2 UIObject::GlobalToLocal(Vec2 global) const {
  std::vector<const UIObject*> chain;
  for (const UIObject* o = this; o && !dynamic_cast<const UIRoot*>(o); o = o->parent_) chain.push_back(o);
  Vec2 p = global;
  // The chain was collected from the inside out, so it is undone from the outermost ancestor
  // inwards.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->fromParent(p);
  return p;
}

Vec2 UIObject::TransformPoint(Vec2 local, const UIObject* target) const {
  const Vec2 g = LocalToGlobal(local);
  return target ? target->GlobalToLocal(g) : g;
}

void UIObject::FireClick() {
  if (disposed_) return;
  UIEventContext ctx{this};
  onClick.Call(ctx);
}

}  // namespace eng::pkgui
