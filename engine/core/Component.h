#pragma once
// Base of every scene component. The lifecycle, written once for all components:
//   awake      when the object is first active in the hierarchy (scene objects: in file order,
//              after the whole scene or template is built)
//   onEnable   after awake, and whenever the component becomes active and enabled again
//   start      before the component's first update, once, only while active and enabled
//   update / lateUpdate   every frame while active and enabled
//   onDisable  when it stops being active and enabled; onDestroy when destroyed
// Destroy and scene loads take effect at the end of the frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace eng {

class GameObject;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationQuit() {}

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool hasStarted() const { return started_; }

  // The registered type name ("Image", "GameManager"); empty for unregistered types.
  const std::string& typeName() const { return typeName_; }
  void setTypeName(std::string name) { typeName_ = std::move(name); }

  template <class T> T* getComponent() const;
  template <class T> std::vector<T*> getComponents() const;
  template <class T> T* getComponentInChildren(bool includeInactive = false) const;

  // Runs the routine now up to its first wait; it then resumes on later frames and ends with
  // this component (destroyed, or its object deactivated).
  void startRoutine(Routine routine);
  void stopAllRoutines();

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool inEnabledState_ = false;  // onEnable ran and onDisable has not
  std::size_t liveSlot_ = 0;     // where the engine's list of live components holds it, once awoken
};

}  // namespace eng

#include "engine/core/GameObject.h"

namespace eng {
template <class T> T* Component::getComponent() const { return owner_->getComponent<T>(); }
template <class T> std::vector<T*> Component::getComponents() const { return owner_->getComponents<T>(); }
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
  return owner_->getComponentInChildren<T>(includeInactive);
}
}  // namespace eng
