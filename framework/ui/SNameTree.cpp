/*
 * Resolves a child on first request and keeps a wrapper for it, so later lookups return the same
 * node. A wrapper's object may read null; getters then give an empty string or false, while
 * setters and tweens do nothing. An uncached lookup on a node that is not a container returns
 * null, so check before chaining.
 */
#include "framework/ui/SNameTree.h"

#include <charconv>

#include "engine/core/Log.h"

void SNameTree::setOwner(UIObject* owner) {
  if (owner == _owner.get()) return;
  _owner = eng::Ref<UIObject>(owner);
  // The cached nodes wrap the previous owner's children, and clearing destroys them, so pointers
  // returned earlier by operator[] become invalid.
  _children.clear();
}

SNameTree* SNameTree::operator[](std::string_view name) {
  if (auto it = _children.find(name); it != _children.end()) return it->second.get();
  auto* container = dynamic_cast<eng::pkgui::UIContainer*>(owner());
  if (!container) {
    eng::Log::error("SNameTree: " + (owner() ? "\"" + owner()->name + "\"" : std::string("the empty tree")) +
                    " is not a container; no child \"" + std::string(name) + "\"");
    return nullptr;
  }
  UIObject* child = container->GetChild(name);
  // A child's real name wins; the index is tried only when no child has that name.
  if (!child && dynamic_cast<eng::pkgui::UIList*>(container)) {
    int index = -1;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must parse: "3" asks for index 3, while "3a" and "-1" are refused.
    if (ec == std::errc() && end == name.data() + name.size() && index >= 0)
      child = container->GetChildAt(static_cast<std::size_t>(index));
  }
  // A missing child is cached too, as a node with no object, so the caller still gets a non-null
  // pointer.
  auto tree = std::make_unique<SNameTree>(child);
  SNameTree* raw = tree.get();
  _children[std::string(name)] = std::move(tree);
  return raw;
}

std::string SNameTree::text() const { return owner() ? owner()->text() : std::string(); }
void SNameTree::setText(std::string value) {
  if (UIObject* o = owner()) o->setText(std::move(value));
}
bool SNameTree::visible() const { return owner() && owner()->visible(); }
void SNameTree::setVisible(bool v) {
  if (UIObject* o = owner()) o->setVisible(v);
}
bool SNameTree::touchable() const { return owner() && owner()->touchable(); }
void SNameTree::setTouchable(bool v) {
  if (UIObject* o = owner()) o->setTouchable(v);
}
bool SNameTree::grayed() const { return owner() && owner()->grayed(); }
void SNameTree::setGrayed(bool v) {
  if (UIObject* o = owner()) o->setGrayed(v);
}
std::string SNameTree::icon() const { return owner() ? owner()->icon() : std::string(); }
void SNameTree::setIcon(std::string url) {
  if (UIObject* o = owner()) o->setIcon(std::move(url));
}

eng::TweenPtr SNameTree::RunTween(const tw::Action& tween) {
  UIObject* o = owner();
  return o ? tw::RunTween(o, tween) : nullptr;
}
eng::TweenPtr SNameTree::RunTweenX(const tw::Action& tween) {
  UIObject* o = owner();
  return o ? tw::RunTweenX(o, tween) : nullptr;
}
void SNameTree::StopAllTween() {
  if (UIObject* o = owner()) tw::StopAllTween(o);
}
