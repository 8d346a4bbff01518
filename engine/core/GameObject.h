#pragma once
// An object of the scene tree: a name, an active flag, ordered children, a transform and its
// components. The parent owns its children; the scene owns its roots.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class Component;
class Scene;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  std::string name;
  std::string tag;
  Transform transform;

  GameObject* parent() const { return parent_; }
  Scene* scene() const;
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t i) const { return children_[i].get(); }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling() { setSiblingIndex(static_cast<int>(siblingCount()) - 1); }
  void setAsFirstSibling() { setSiblingIndex(0); }

  // Appends a child while building a tree (scene or template data); a live parent adopts it,
  // waking it as Engine::adopt does.
  GameObject* addChild(std::unique_ptr<GameObject> child);

  // Moves this object under `newParent` (nullptr: a root of its scene), keeping its local transform.
  void setParent(GameObject* newParent);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);

  template <class T, class... A> T* addComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    addComponent(std::move(c));
    return raw;
  }
  Component* addComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T> T* getComponent() const;
  template <class T> std::vector<T*> getComponents() const;
  // Depth first, this object first; inactive objects only when asked.
  template <class T> T* getComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* getComponentInParent() const;

  // Child by slash path ("bg/title"); nullptr when a step is missing. Inactive children count.
  GameObject* find(std::string_view path) const;
  // First descendant with this name, depth first (inactive included).
  GameObject* findDeep(std::string_view name) const;
  // Slash path from the scene root ("Canvas/Dialog/bg"), for messages.
  std::string path() const;

  // World position of a plain (non-UI) transform: parents' positions, rotations and scales applied.
  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec3 lossyScale() const;

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;
  template <class T> void collect(std::vector<T*>& out, bool includeInactive) const;
  std::size_t siblingCount() const;
  void refreshActive(bool parentActive);
  void bringToLife();

  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // true once alive in an active chain
  bool alive_ = false;              // attached to a scene and born (see Engine::adopt)
};

// A loaded scene: its name, build index and root objects.
class Scene {
 public:
  std::string name;
  int buildIndex = -1;
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* findRoot(std::string_view name) const;
  // Object by slash path from a root ("Canvas/Panel/Button").
  GameObject* find(std::string_view path) const;

 private:
  friend class Engine;
  friend class GameObject;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng

#include "engine/core/Component.h"

namespace eng {

template <class T> T* GameObject::getComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) return t;
  return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) out.push_back(t);
  return out;
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (auto& ch : children_)
    if (T* t = ch->template getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collect<T>(out, includeInactive);
  return out;
}

template <class T> T* GameObject::getComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (T* t = g->getComponent<T>()) return t;
  return nullptr;
}

template <class T> void GameObject::collect(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (auto* t : getComponents<T>()) out.push_back(t);
  for (auto& ch : children_) ch->template collect<T>(out, includeInactive);
}

}  // namespace eng
