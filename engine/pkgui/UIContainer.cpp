/*
 * Keeps the ordered child list and the controllers of a container, and the link from each child
 * back to its parent. Adding a child first takes it out of its old parent, then links it and
 * passes on the stage state. Removal unlinks before the stage handlers run, so they already see
 * the child without a parent.
 */
#include "engine/pkgui/UIContainer.h"

#include <algorithm>

namespace eng::pkgui {


UIObject* UIContainer::AddChild(const UIObjectPtr& child) {
  return AddChildAt(child, static_cast<int>(children_.size()));
}

UIObject* UIContainer::AddChildAt(const UIObjectPtr& child, int index) {
  if (!child || child.get() == this || disposed_ || child->isDisposed()) return child.get();
  const UIObjectPtr keep = child;
  if (child->parent_ == this) {
    SetChildIndex(child.get(), index);
    return child.get();
  }
  if (child->parent_) child->parent_->RemoveChild(child.get());
  // Measured after the old parent's handlers have run; -1 gives the front and a too large index
  // gives the end.
  const int at = std::clamp(index, 0, static_cast<int>(children_.size()));
  children_.insert(children_.begin() + at, child);
  child->parent_ = this;
  if (staged_) child->enterStageTree();
  return child.get();
}

void UIContainer::RemoveChild(UIObject* child, bool dispose) {
  const auto it = std::find_if(children_.begin(), children_.end(), [&](const UIObjectPtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  // Holds the child past the erase, since the list may own the last reference and the raw pointer
  // is still used below.
  const UIObjectPtr keep = *it;
  children_.erase(it);
  child->parent_ = nullptr;
  if (child->staged_) child->leaveStageTree();
  if (dispose) child->Dispose();
}

void UIContainer::RemoveChildren() {
  while (!children_.empty()) RemoveChild(children_.back().get());
}

UIObject* UIContainer::GetChildAt(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

UIObject* UIContainer::GetChild(std::string_view childName) const {
  for (const auto& c : children_)
    if (c->name == childName) return c.get();
  return nullptr;
}

int UIContainer::GetChildIndex(const UIObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void UIContainer::SetChildIndex(UIObject* child, int index) {
  const int from = GetChildIndex(child);
  if (from < 0) return;
  UIObjectPtr keep = children_[static_cast<std::size_t>(from)];
  children_.erase(children_.begin() + from);
  // The index counts in the list without the child: moving A to 2 in [A, B, C] leaves [B, C], then
  // gives [B, C, A].
  const int at = std::clamp(index, 0, static_cast<int>(children_.size()));
  children_.insert(children_.begin() + at, keep);
}

UIController* UIContainer::AddController(std::string controllerName, std::vector<std::string> pages) {
  controllers_.push_back(std::make_unique<UIController>(std::move(controllerName), std::move(pages)));
  return controllers_.back().get();
}

UIController* UIContainer::GetController(std::string_view controllerName) {
  for (auto& c : controllers_)
    if (c->name == controllerName) return c.get();
  return nullptr;
}

void UIContainer::Dispose() {
  if (disposed_) return;
  const auto keep = weak_from_this().lock();
  // Each child takes itself out of the list as it is disposed, and its handlers may remove others,
  // so the index runs backwards and is checked against the current size.
  for (auto i = children_.size(); i-- > 0;)
    if (i < children_.size()) children_[i]->Dispose();
  UIObject::Dispose();
}

}  // namespace eng::pkgui
