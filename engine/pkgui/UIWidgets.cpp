/*
 * Implements the widget behaviour that goes beyond plain fields: loaders swap their content,
 * labels pass text to a child, and sliders, combo boxes and lists report changes or clicks through
 * listeners.
 */
#include "engine/pkgui/UIWidgets.h"

#include <algorithm>

#include "engine/pkgui/UIPackage.h"

namespace eng::pkgui {

void UILoader::setIcon(std::string value) {
  if (value == url) return;
  url = std::move(value);
  if (content_) {
    content_->Dispose();
    content_.reset();
  }
  if (url.rfind("ui://", 0) == 0) content_ = UIPackage::CreateObjectFromURL(url);
}

UITextField* UILabel::titleField() const { return dynamic_cast<UITextField*>(GetChild("title")); }

std::string UILabel::text() const {
  if (UITextField* f = titleField()) return f->text();
  return title_;
}

void UILabel::setText(std::string value) {
  if (UITextField* f = titleField()) f->setText(value);
  title_ = std::move(value);
}

void UISlider::setValueByPlayer(double v) {
  // With a range of 0 to 100, 130 becomes 100; if the value is already 100, onChanged stays
  // silent.
  const double clamped = std::clamp(v, min, max);
  if (clamped == value()) return;
  setValue(clamped);
  UIEventContext ctx{this};
  onChanged.Call(ctx);
}

void UIComboBox::setSelectedIndex(int index) {
  // An index of -1 is accepted and means no selection; with 3 items, 3 is ignored.
  if (index < -1 || index >= static_cast<int>(items.size()) || index == selected_) return;
  selected_ = index;
  UIEventContext ctx{this};
  onChanged.Call(ctx);
}

std::string UIComboBox::text() const {
  return selected_ >= 0 && selected_ < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(selected_)] : "";
}

std::string UIComboBox::value() const {
  return selected_ >= 0 && selected_ < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(selected_)] : "";
}

UIObject* UIList::AddItemFromPool(std::string_view url) {
  UIObjectPtr item = UIPackage::CreateObjectFromURL(url.empty() ? std::string_view(defaultItem) : url);
  if (!item) return nullptr;
  UIObject* raw = AddChild(item);
  raw->onClick.Add(this, [this](UIEventContext& e) {
    // A fresh context, so stopping it does not stop the click itself.
    UIEventContext ctx{e.sender};
    onClickItem.Call(ctx);
  });
  return raw;
}

// Trims from the end or adds default items; a negative n changes nothing, and an item that cannot
// be made ends the loop.
void UIList::setNumItems(int n) {
  while (numItems() > n && n >= 0) RemoveChild(GetChildAt(numChildren() - 1), true);
  while (numItems() < n)
    if (!AddItemFromPool()) break;
}

}  // namespace eng::pkgui
