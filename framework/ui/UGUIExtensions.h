#pragma once
// Lookups on UI trees used by the dialogs: a component on a child by path, an object by name
// anywhere below, an animation clip by name, and an image's native size at its current height.
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class UGUIExtensions {
 public:
  // The component T on the child at the slash-separated `path` below `root`; null (and no error)
  // when there is no such child or it has no T.
  template <class T>
  static T* FindCom(const eng::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    eng::GameObject* child = root->find(path);
    return child ? child->getComponent<T>() : nullptr;
  }

  // The first object named `name` among `root` and all its descendants, inactive ones included,
  // depth first; null if none.
  static eng::GameObject* FindChildByName(eng::GameObject* root, std::string_view name);

  // The first clip of the animator's controller named exactly `clipName`; null if none (also
  // without an animator or controller).
  static const eng::AnimationClip* GetClip(const eng::Animator* animator, std::string_view clipName);

  // Resizes the image to its picture's aspect ratio at its current height. Shapes and missing
  // pictures (no native size) leave it as it was.
  static void SetNativeSizeKeepHeight(eng::Image* image);
};
