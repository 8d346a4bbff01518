/*
 * Keeps a chosen index in step with its caption and builds the open list as temporary objects
 * under the root canvas. show() creates a screen-sized blocker and a fixed set of rows; scrolling
 * moves first_ and refills those rows instead of creating more. A click on a row comes back
 * through pick().
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Anchors and pivot at the lower-left make pos the offset of the object's lower-left corner from
// its parent's.
GameObject* uiObject(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* g = Engine::current().createObject(name, parent);
  g->transform.isRect = true;
  g->transform.rect.anchorMin = g->transform.rect.anchorMax = {0, 0};
  g->transform.rect.pivot = {0, 0};
  g->transform.rect.anchoredPosition = pos;
  g->transform.rect.sizeDelta = size;
  return g;
}

}  // namespace

int Dropdown::clampValue(int v) const {
  if (options.empty()) return -1;
  return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::setValueWithoutNotify(int v) {
  value_ = options.empty() ? v : clampValue(v);  // options may follow (scene data); start clamps
  refreshShownValue();
}

void Dropdown::setValue(int v) {
  v = clampValue(v);
  // The comparison uses the clamped value: with three options and 2 chosen, setValue(9) raises
  // nothing.
  if (v == value_) {
    refreshShownValue();
    return;
  }
  value_ = v;
  refreshShownValue();
  onValueChanged.invoke(value_);
}

void Dropdown::refreshShownValue() {
  if (Text* t = captionText.get())
    t->text = value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_].text : std::string();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, {}});
  // Leaves the empty state of -1 for the first option without raising onValueChanged.
  if (value_ < 0) value_ = 0;
  refreshShownValue();
}

void Dropdown::clearOptions() {
  options.clear();
  value_ = -1;
  refreshShownValue();
}

void Dropdown::start() {
  value_ = clampValue(value_);
  refreshShownValue();
}

void Dropdown::onDisable() {
  Selectable::onDisable();
  // The list hangs under the root canvas rather than under this object, so it has to be closed
  // here.
  hide();
}

void Dropdown::onPointerClick(PointerEventData&) {
  if (!isInteractable()) return;
  if (isExpanded())
    hide();
  else
    show();
}

void Dropdown::show() {
  if (isExpanded() || options.empty() || !Engine::exists()) return;
  Canvas* canvas = RectTransform::rootCanvas(gameObject());
  if (!canvas) return;
  Vec2 screen = canvas->size();
  Rect mine = RectTransform::worldRect(gameObject());
  int rows = std::min(visibleItems > 0 ? visibleItems : 1, static_cast<int>(options.size()));
  float h = rows * itemHeight;
  // Below the dropdown when it fits, else above it.
  float y = mine.y - h >= 0 ? mine.y - h : std::min(mine.y + mine.height, screen.y - h);
  GameObject* root = canvas->gameObject();
  GameObject* list = uiObject("Dropdown List", root, {0, 0}, screen);
  auto* blocker = list->addComponent<Image>();
  // Invisible but still a raycast target, so taps beside the rows land on it. Its DropdownItem
  // keeps row -1, which closes the list.
  blocker->color = Color::clear();
  list->addComponent<DropdownItem>()->owner = this;
  list_ = list;
  rows_.clear();
  for (int i = 0; i < rows; ++i) {
    // Row 0 is the top one: with y 100, three rows and itemHeight 56, the rows start at 212, 156
    // and 100.
    GameObject* row = uiObject("Item " + std::to_string(i), list, {mine.x, y + h - (i + 1) * itemHeight},
                               {mine.width, itemHeight});
    row->addComponent<Image>();
    auto* item = row->addComponent<DropdownItem>();
    item->owner = this;
    item->row = i;
    GameObject* label = uiObject("Item Label", row, {12, 0}, {mine.width - 24, itemHeight});
    auto* t = label->addComponent<Text>();
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleLeft;
    t->color = Color::black();
    t->raycastTarget = false;
    rows_.push_back(row);
  }
  // Centres the chosen option where the ends allow it: with 10 options, 6 rows and value 8, 8 - 3
  // = 5 is clamped to 4.
  first_ = std::clamp(value_ - rows / 2, 0, static_cast<int>(options.size()) - rows);
  scroll_ = first_ * itemHeight;
  fillRows();
}

void Dropdown::fillRows() {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    GameObject* row = rows_[i].get();
    if (!row) continue;
    int option = first_ + static_cast<int>(i);
    if (auto* img = row->getComponent<Image>())
      img->color = option == value_ ? Color{0.85f, 0.9f, 1, 1} : Color::white();
    if (auto* t = row->getComponentInChildren<Text>(true))
      t->text = option < static_cast<int>(options.size()) ? options[option].text : std::string();
  }
}

void Dropdown::scrollBy(float dy) {
  if (!isExpanded()) return;
  // Options can be removed while the list is open; max keeps the clamp's upper bound from going
  // negative.
  int maxFirst = std::max(0, static_cast<int>(options.size()) - static_cast<int>(rows_.size()));
  scroll_ = std::clamp(scroll_ + dy, 0.0f, maxFirst * itemHeight);
  // Rounds to the nearest row: with itemHeight 56, a scroll of 27 stays at option 0 and 28 moves
  // to option 1.
  int first = static_cast<int>(std::floor(scroll_ / itemHeight + 0.5f));
  if (first != first_) {
    first_ = first;
    fillRows();
  }
}

void Dropdown::pick(int index) {
  // Closing comes first, so onValueChanged listeners find the list already shut.
  hide();
  setValue(index);
}

void Dropdown::hide() {
  if (GameObject* list = list_.get()) {
    // An inactive list is skipped by drawing and touch routing at once, whenever the destruction
    // takes effect.
    list->setActive(false);
    if (Engine::exists()) Engine::current().destroy(list);
  }
  list_.reset();
  rows_.clear();
}

}  // namespace eng
