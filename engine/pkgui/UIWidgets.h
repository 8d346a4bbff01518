#pragma once
// The packaged UI's object kinds beyond plain objects, containers and texts: images and shapes,
// groups, movie clips, loaders, labels, buttons, progress bars, sliders, combo boxes, lists and
// trees. Each keeps the state its users read and write; drawing is UIRenderer's.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/pkgui/UIContainer.h"
#include "engine/pkgui/UITextField.h"

namespace eng::pkgui {

// A picture: a sprite address ("" draws a plain box) tinted with a colour.
class UIImage : public UIObject {
 public:
  std::string sprite;
  Color color = Color::white();
};

// A drawn shape: a box or an ellipse in a fill colour.
class UIGraph : public UIObject {
 public:
  enum class Shape { Rect, Ellipse };
  Shape shape = Shape::Rect;
  Color color = Color::white();
};

// A set of sibling objects moved and shown together; it holds no children itself.
class UIGroup : public UIObject {};

class UIMovieClip : public UIObject {
 public:
  bool playing = true;
  int frame = 0;
  std::string icon() const override { return sprite; }
  std::string sprite;
};

// Shows the item at its address: a package item ("ui://Pkg/Item") as a component it holds, or a
// sprite address as a picture.
class UILoader : public UIObject {
 public:
  std::string url;
  std::string icon() const override { return url; }
  void setIcon(std::string value) override;
  // What a package address made: the object drawn in the loader's place, or none.
  UIObject* content() const { return content_.get(); }
  // The content when it is a component, or none.
  UIContainer* component() const { return dynamic_cast<UIContainer*>(content_.get()); }
  // A picture handed over directly (downloaded images): a sprite reference, drawn in place of
  // the content.
  std::string texture;

 private:
  UIObjectPtr content_;
};

class UILoader3D : public UIObject {
 public:
  std::string url;
  std::string icon() const override { return url; }
  void setIcon(std::string value) override { url = std::move(value); }
};

// A container with a title and an icon; a child text named "title" shows the title when there
// is one.
class UILabel : public UIContainer {
 public:
  std::string text() const override;
  void setText(std::string value) override;
  std::string icon() const override { return icon_; }
  void setIcon(std::string url) override { icon_ = std::move(url); }
  std::string title() const { return text(); }
  void setTitle(std::string value) { setText(std::move(value)); }
  UITextField* titleField() const;

 private:
  std::string title_;
  std::string icon_;
};

class UIButton : public UILabel {
 public:
  bool selected = false;
};

class UIProgressBar : public UIContainer {
 public:
  double min = 0, max = 100;
  double value() const { return value_; }
  void setValue(double v) { value_ = v; }

 private:
  double value_ = 0;
};

// A progress bar the player can drag; changes are announced on onChanged.
class UISlider : public UIProgressBar {
 public:
  void setValueByPlayer(double v);
  UIEventListener onChanged;
};

class UIComboBox : public UIContainer {
 public:
  std::vector<std::string> items;
  std::vector<std::string> values;
  int selectedIndex() const { return selected_; }
  void setSelectedIndex(int index);
  std::string text() const override;
  std::string value() const;
  UIEventListener onChanged;

 private:
  int selected_ = -1;
};

// A container of item objects made from one package address.
class UIList : public UIContainer {
 public:
  std::string defaultItem;
  // A new item from `url` (the default item when empty), added last; none when the address is unknown.
  UIObject* AddItemFromPool(std::string_view url = {});
  int numItems() const { return static_cast<int>(numChildren()); }
  void setNumItems(int n);
  UIEventListener onClickItem;
};

class UITree : public UIList {};

}  // namespace eng::pkgui
