#pragma once
// Clips its object's children to the object's rect: parts outside are neither drawn nor tapped.
// `Mask` does the same and can hide its own graphic.
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class GameObject;

class RectMask2D : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
  // Whether an enabled mask sits on this object (cheap; the UI walk asks it for every object).
  static bool clips(const GameObject* g) {
    if (owners_.empty()) return false;
    for (const GameObject* o : owners_)
      if (o == g) return true;
    return false;
  }

 private:
  // Owners of the enabled masks; few, so a linear search beats a lookup structure.
  static inline std::vector<const GameObject*> owners_;
};

}  // namespace eng
