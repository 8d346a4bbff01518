#pragma once
// An object of the packaged UI: position, size, scale, pivot, rotation, alpha and flags, placed in
// a container. Objects are shared: a container holds its children, callers may hold them too and
// keep Ref handles; a disposed object writes nothing and leaves its parent. The disposal event
// (onRemovedFromStage) fires when an object leaves the stage and when it is disposed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/pkgui/UIEvent.h"

namespace eng::pkgui {

class UIContainer;

class UIObject : public Object, public std::enable_shared_from_this<UIObject> {
 public:
  UIObject();
  ~UIObject() override;

  std::string name;
  // Address of the package item it was made from ("ui://Pkg/Item"); empty for plain objects.
  std::string resourceURL;

  float x() const { return x_; }
  float y() const { return y_; }
  float z() const { return z_; }
  void SetXY(float x, float y);
  void SetPosition(float x, float y, float z);
  void setX(float v) { SetXY(v, y_); }
  void setY(float v) { SetXY(x_, v); }
  Vec3 position() const { return {x_, y_, z_}; }
  Vec2 xy() const { return {x_, y_}; }

  float width() const { return w_; }
  float height() const { return h_; }
  // The size times the scale.
  float actualWidth() const { return w_ * sx_; }
  float actualHeight() const { return h_ * sy_; }
  void SetSize(float w, float h);
  void setWidth(float w) { SetSize(w, h_); }
  void setHeight(float h) { SetSize(w_, h); }
  // Keeps this object's size equal to `other`'s from now on.
  void TieSizeTo(UIObject* other);

  float scaleX() const { return sx_; }
  float scaleY() const { return sy_; }
  void SetScale(float sx, float sy) { sx_ = sx; sy_ = sy; }
  float pivotX() const { return px_; }
  float pivotY() const { return py_; }
  bool pivotAsAnchor() const { return pivotAsAnchor_; }
  // With asAnchor the position is where the pivot lies; otherwise it is the top-left corner.
  void SetPivot(float px, float py, bool asAnchor = false);
  float rotation() const { return rotation_; }  // degrees
  void setRotation(float degrees) { rotation_ = degrees; }
  float alpha() const { return alpha_; }
  void setAlpha(float a) { alpha_ = a; }
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  bool touchable() const { return touchable_; }
  void setTouchable(bool v) { touchable_ = v; }
  bool grayed() const { return grayed_; }
  void setGrayed(bool v) { grayed_ = v; }
  bool focusable() const { return focusable_; }
  void setFocusable(bool v) { focusable_ = v; }
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

  // The text an object shows (labels and buttons: the title); plain objects have none.
  virtual std::string text() const { return {}; }
  virtual void setText(std::string value) { (void)value; }
  virtual std::string icon() const { return {}; }
  virtual void setIcon(std::string url) { (void)url; }

  UIContainer* parent() const { return parent_; }
  void RemoveFromParent();
  // Attached under the root.
  bool onStage() const;
  bool isDisposed() const { return disposed_; }
  // Leaves the parent, disposes the children and fires the disposal event; twice does nothing.
  virtual void Dispose();

  // Point conversions (y down, rotation not applied): local to the root's coordinates and back,
  // and between two objects.
  Vec2 LocalToGlobal(Vec2 local) const;
  Vec2 GlobalToLocal(Vec2 global) const;
  Vec2 TransformPoint(Vec2 local, const UIObject* target) const;
  // Identity of the display node that draws this object (a tag for tweens on it).
  const void* displayNode() const { return &displayTag_; }

  UIEventListener onAddedToStage;
  UIEventListener onRemovedFromStage;
  UIEventListener onClick;
  UIEventListener onTouchBegin;
  UIEventListener onTouchMove;
  UIEventListener onTouchEnd;
  // Fires a click as a tap would.
  void FireClick();

 protected:
  friend class UIContainer;
  virtual void onSizeChanged() {}
  // Stage changes of this object and its subtree (parents enter first and leave last).
  void enterStageTree();
  void leaveStageTree();

  float x_ = 0, y_ = 0, z_ = 0;
  float w_ = 0, h_ = 0;
  float sx_ = 1, sy_ = 1;
  float px_ = 0, py_ = 0;
  bool pivotAsAnchor_ = false;
  float rotation_ = 0;
  float alpha_ = 1;
  bool visible_ = true, touchable_ = true, grayed_ = false, focusable_ = false;
  int sortingOrder_ = 0;
  UIContainer* parent_ = nullptr;
  bool disposed_ = false;
  bool staged_ = false;

 private:
  // Parent-space point of a local point.
  Vec2 toParent(Vec2 local) const;
  Vec2 fromParent(Vec2 p) const;
  std::vector<Ref<UIObject>> sizeFollowers_;
  char displayTag_ = 0;
};

using UIObjectPtr = std::shared_ptr<UIObject>;

}  // namespace eng::pkgui
