/*
 * Small scene-object lookups and an image resize that return null or do nothing when given a null
 * object.
 */
#include "framework/ui/UGUIExtensions.h"

#include "engine/render/Sprites.h"
#include "engine/ui/RectTransform.h"

eng::GameObject* UGUIExtensions::FindChildByName(eng::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->name == name) return root;
  return root->findDeep(name);
}

const eng::AnimationClip* UGUIExtensions::GetClip(const eng::Animator* animator, std::string_view clipName) {
  return animator ? animator->getClip(clipName) : nullptr;
}

void UGUIExtensions::SetNativeSizeKeepHeight(eng::Image* image) {
  if (!image) return;
  eng::GameObject* g = image->gameObject();
  const eng::Vec2 native = eng::Sprites::nativeSize(image->sprite);
  if (native.x <= 0 || native.y <= 0) return;
  const float h = eng::RectTransform::size(g).y;
  // Width follows the native proportions at the present height: native 200 by 100 at height 50
  // gives 100 by 50.
  eng::RectTransform::setSize(g, {h * native.x / native.y, h});
}
