/*
 * Looks up pages by exact name and keeps the selection unchanged when asked for an index or name
 * that is not in the list.
 */
#include "engine/pkgui/UIController.h"

#include <algorithm>

namespace eng::pkgui {

bool UIController::HasPage(std::string_view page) const {
  return std::find(pages_.begin(), pages_.end(), page) != pages_.end();
}

void UIController::setSelectedIndex(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < pages_.size()) selected_ = index;
}

std::string UIController::selectedPage() const {
  // Needed for an empty page list, where the selection still has its initial value 0.
  if (selected_ < 0 || static_cast<std::size_t>(selected_) >= pages_.size()) return {};
  return pages_[static_cast<std::size_t>(selected_)];
}

void UIController::setSelectedPage(std::string_view page) {
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it != pages_.end()) selected_ = static_cast<int>(it - pages_.begin());
}

}  // namespace eng::pkgui
