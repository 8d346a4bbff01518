/*
 * Keeps the shared list of objects with enabled masks, which clips() searches during the UI walk.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

void RectMask2D::onEnable() { owners_.push_back(gameObject()); }

void RectMask2D::onDisable() {
  if (auto it = std::find(owners_.begin(), owners_.end(), gameObject()); it != owners_.end()) owners_.erase(it);
}

}  // namespace eng
