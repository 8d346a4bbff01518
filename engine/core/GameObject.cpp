/*
 * Keeps the scene tree and the active state of its objects in step. Moving or switching a live
 * object ends in refreshActive, which walks down from it and has the engine wake, enable or
 * disable components; bringToLife does the first such walk. Until then alive_ is false and changes
 * only record flags and links. Path lookups and world transforms are worked out from the links on
 * each call, so no cached result needs updating.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace eng {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

// Read from the topmost ancestor, because addChild and setParent clear scene_ on a child. A
// detached tree gives null.
Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->scene_;
}

std::size_t GameObject::siblingCount() const {
  if (parent_) return parent_->children_.size();
  if (Scene* s = scene()) return s->roots_.size();
  return 1;
}

int GameObject::siblingIndex() const {
  // With neither parent nor scene the fallback is the object's own children, which never hold the
  // object itself, so the result is 0.
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::setSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list || list->empty()) return;
  int from = siblingIndex();
  // The index is the final position, counted after removal. Moving A to 2 in [A, B, C, D] leaves
  // [B, C, D], then gives [B, C, A, D]. The upper clamp of size - 1 is then the end of the
  // shortened list, still a valid insert point.
  index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  auto self = std::move((*list)[from]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + index, std::move(self));
}

void GameObject::setParent(GameObject* newParent) {
  if (newParent == parent_ && (newParent || scene_)) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // never under itself
  // Holds ownership between the two lists; without it, erasing the emptied slot's object would
  // destroy this.
  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == this; });
    self = std::move(*it);
    list.erase(it);
  } else if (scene_) {
    auto& list = scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == this; });
    self = std::move(*it);
    list.erase(it);
  }
  // Must be read before parent_ changes: the climb to the old root still goes through the old
  // parent.
  Scene* oldScene = scene();
  if (!self) return;  // not attached anywhere: adopt() attaches detached trees
  if (newParent) {
    parent_ = newParent;
    scene_ = nullptr;
    newParent->children_.push_back(std::move(self));
    refreshActive(newParent->activeInHierarchy_);
  } else {
    parent_ = nullptr;
    scene_ = oldScene ? oldScene : &Engine::current().activeScene();
    scene_->roots_.push_back(std::move(self));
    refreshActive(true);
  }
}

GameObject* GameObject::addChild(std::unique_ptr<GameObject> child) {
  // A live parent hands over to the engine so the child gets woken; otherwise the links are
  // enough, since bringToLife later reaches the child through children_.
  if (alive_) return Engine::current().adopt(std::move(child), this);
  GameObject* raw = child.get();
  raw->parent_ = this;
  raw->scene_ = nullptr;
  children_.push_back(std::move(child));
  return raw;
}

void GameObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  // Before birth only activeSelf_ is recorded; bringToLife reads it.
  if (!alive_) return;
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Recomputes active-in-hierarchy down the tree and runs awake / onEnable / onDisable for the
// components whose state changed. A not-yet-born tree only records its flags.
void GameObject::refreshActive(bool parentActive) {
  // Both flags must hold: an object switched on under an inactive parent stays inactive, and its
  // own flag takes effect once the parent is activated.
  const bool now = parentActive && activeSelf_;
  const bool was = activeInHierarchy_;
  activeInHierarchy_ = now;
  if (alive_ && was != now) {
    Engine& e = Engine::current();
    // Indexed, with the size read again on each pass, because a callback may add a component and
    // reallocate the vector. The Component pointer stays good, as the vector holds only owners.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (now) {
        // A component that was inactive at birth gets its first wake here, before it is enabled.
        if (!c->awoken_) e.wake(c);
        if (c->enabled_) e.enable(c);
      } else {
        e.disable(c);
        e.stopRoutines(c);
      }
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(now);
}

void GameObject::bringToLife() {
  // Set before any callback runs, so that a child added from one takes the live path in addChild.
  // Inactive objects become alive too, without waking their components; refreshActive does that on
  // first activation.
  alive_ = true;
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  activeInHierarchy_ = parentActive && activeSelf_;
  if (activeInHierarchy_) {
    Engine& e = Engine::current();
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (!c->awoken_) e.wake(c);
      if (c->enabled_) e.enable(c);
    }
  }
  // Children come last because each one reads activeInHierarchy_ of its parent.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->bringToLife();
}

Component* GameObject::addComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  // On an inactive or unborn object the component just waits for refreshActive or bringToLife to
  // wake it.
  if (alive_ && activeInHierarchy_) {
    Engine& e = Engine::current();
    e.wake(raw);
    if (raw->enabled_) e.enable(raw);
  }
  return raw;
}

// Takes one step per turn: "bg/title" looks for "bg", then for "title" below it. Empty steps are
// skipped, so "bg//title" finds the same object and an empty path returns this object. Among
// siblings of equal name the first one is taken, with no return to the others if a later step
// fails.
GameObject* GameObject::find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    auto slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty()) continue;
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name == step && !c->destroyRequested()) {
        next = c.get();
        break;
      }
    cur = next;
  }
  return const_cast<GameObject*>(cur);
}

// Searches a child's whole subtree before its next sibling, so a deep match in the first child
// wins over a direct second child.
GameObject* GameObject::findDeep(std::string_view n) const {
  for (auto& c : children_) {
    if (c->name == n && !c->destroyRequested()) return c.get();
    if (GameObject* g = c->findDeep(n)) return g;
  }
  return nullptr;
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name : name;
}

namespace {
// Counter-clockwise for positive angles: 90 degrees takes (1, 0) to (0, 1). Zero returns the input
// exactly, with no rounding.
Vec3 rotateZ(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vec3 GameObject::position() const {
  Vec3 p = transform.localPosition;
  for (const GameObject* g = parent_; g; g = g->parent_) {
    const Transform& t = g->transform;
    // The order is scale, rotate, move. A local (1, 0) under a parent at (10, 0), scaled by 2 and
    // turned 90 degrees, becomes (2, 0), (0, 2) and then (10, 2).
    p = {p.x * t.localScale.x, p.y * t.localScale.y, p.z * t.localScale.z};
    p = rotateZ(p, t.localEulerAngles.z) + t.localPosition;
  }
  return p;
}

void GameObject::setPosition(Vec3 world) {
  if (!parent_) {
    transform.localPosition = world;
    return;
  }
  // Undo the parent chain from the top down.
  std::vector<const GameObject*> chain;
  for (const GameObject* g = parent_; g; g = g->parent_) chain.push_back(g);
  Vec3 p = world;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Transform& t = (*it)->transform;
    // Runs the steps of position() backwards: (10, 2) becomes (0, 2), then (2, 0), and after the
    // division (1, 0). An axis with zero scale cannot be undone and gets 0.
    p = rotateZ(p - t.localPosition, -t.localEulerAngles.z);
    p = {t.localScale.x != 0 ? p.x / t.localScale.x : 0, t.localScale.y != 0 ? p.y / t.localScale.y : 0,
         t.localScale.z != 0 ? p.z / t.localScale.z : 0};
  }
  transform.localPosition = p;
}

Vec3 GameObject::lossyScale() const {
  Vec3 s = transform.localScale;
  for (const GameObject* g = parent_; g; g = g->parent_)
    s = {s.x * g->transform.localScale.x, s.y * g->transform.localScale.y, s.z * g->transform.localScale.z};
  return s;
}

GameObject* Scene::findRoot(std::string_view n) const {
  for (auto& r : roots_)
    if (r->name == n && !r->destroyRequested()) return r.get();
  return nullptr;
}

// Only the first step is matched against the roots; the rest goes to GameObject::find. "Canvas/"
// leaves an empty rest and so returns the root itself.
GameObject* Scene::find(std::string_view path) const {
  auto slash = path.find('/');
  GameObject* root = findRoot(path.substr(0, slash));
  if (!root || slash == std::string_view::npos) return root;
  return root->find(path.substr(slash + 1));
}

}  // namespace eng
