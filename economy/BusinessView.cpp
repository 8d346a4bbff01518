/*
 * Reorders siblings so that the chosen view and its button get the highest place; an index without
 * a view is logged and changes nothing.
 */
#include "economy/BusinessView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
void place(const std::vector<eng::Ref<eng::GameObject>>& list, int i, int sibling) {
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return;
  if (eng::GameObject* g = list[static_cast<std::size_t>(i)].get()) g->setSiblingIndex(sibling);
}
}  // namespace

void BusinessView::onButton(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= views.size()) {
    eng::Log::warning("BusinessView: no tab " + std::to_string(i));
    return;
  }
  for (int k = 0; k < static_cast<int>(views.size()); ++k) place(views, k, 1);
  place(views, i, 3);
  for (int k = 0; k < static_cast<int>(buttons.size()); ++k) place(buttons, k, 2);
  // For an end tab the buttons step down from it, 3, 2, 1; the middle tab leaves both neighbours
  // at 2.
  if (i == 0) place(buttons, 2, 1);
  if (i == 2) place(buttons, 0, 1);
  place(buttons, i, 3);
}
