#pragma once
// A UI object with ordered children (drawn first to last) and named controllers.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/pkgui/UIController.h"
#include "engine/pkgui/UIObject.h"

namespace eng::pkgui {

class UIContainer : public UIObject {
 public:
  // Moves `child` here (out of its old parent) as the last child; returns it.
  UIObject* AddChild(const UIObjectPtr& child);
  UIObject* AddChildAt(const UIObjectPtr& child, int index);
  // Takes the child out; with `dispose` it is disposed as well. A stranger is ignored.
  void RemoveChild(UIObject* child, bool dispose = false);
  void RemoveChildren();
  std::size_t numChildren() const { return children_.size(); }
  UIObject* GetChildAt(std::size_t index) const;
  // First child of that name, or none.
  UIObject* GetChild(std::string_view childName) const;
  int GetChildIndex(const UIObject* child) const;
  void SetChildIndex(UIObject* child, int index);
  const std::vector<UIObjectPtr>& children() const { return children_; }

  UIController* AddController(std::string controllerName, std::vector<std::string> pages);
  UIController* GetController(std::string_view controllerName);
  const std::vector<std::unique_ptr<UIController>>& controllers() const { return controllers_; }

  // Whether empty space of the container takes touches.
  bool opaque = true;
  // Whether the children are drawn as one batch.
  bool batching = false;

  void Dispose() override;

 private:
  std::vector<UIObjectPtr> children_;
  std::vector<std::unique_ptr<UIController>> controllers_;
};

using UIContainerPtr = std::shared_ptr<UIContainer>;

}  // namespace eng::pkgui
