#pragma once
// A choice list. A tap opens the list of options over the UI (scrolled by dragging when longer
// than visibleItems); a tap on an option picks it, a tap outside closes the list. The caption
// shows the picked option's text; onValueChanged fires only when the value changes.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/BoundEvent.h"
#include "engine/render/SpriteRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace eng {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    SpriteRef image;
  };

  std::vector<OptionData> options;
  Ref<Text> captionText;
  BoundEvent<int> onValueChanged;
  float itemHeight = 56;  // canvas units
  int visibleItems = 6;
  int fontSize = 24;

  int value() const { return value_; }
  // Picks an option (clamped to the options; -1 with none) and raises onValueChanged on a change.
  void setValue(int v);
  void setValueWithoutNotify(int v);
  void refreshShownValue();
  void addOptions(const std::vector<std::string>& texts);
  void clearOptions();

  void show();
  void hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  // The list's first shown option while open.
  int firstShown() const { return first_; }
  // Scrolls the open list by a drag of dy canvas units (up shows later options).
  void scrollBy(float dy);
  // Picks option i of the open list and closes it.
  void pick(int index);

  void start() override;
  void onDisable() override;
  void onPointerClick(PointerEventData& e) override;

 private:
  int clampValue(int v) const;
  void fillRows();
  int value_ = 0;
  Ref<GameObject> list_;
  std::vector<Ref<GameObject>> rows_;
  int first_ = 0;
  float scroll_ = 0;
};

}  // namespace eng
