#pragma once
// Makes a packaged-UI object draggable; on release it slides to the nearer side edge (10 units
// off it) and, with a position key, remembers where it went in the stored settings
// ("ScreenDrag_x"/"ScreenDrag_y" + key, and its first place under "ScreenDrag_ini_x"/"_y" + key).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/pkgui/UIContainer.h"
#include "engine/tween/Tween.h"

class ScreenDragTools : public std::enable_shared_from_this<ScreenDragTools> {
 public:
  using UIContainer = eng::pkgui::UIContainer;
  static constexpr float SIDE_OFF_SET = 10;
  static constexpr const char* SAVE_KEY_FIX = "ScreenDrag_";

  class Builder {
   public:
    Builder& SaveKey(std::string key) {
      savePositionKey = std::move(key);
      return *this;
    }
    std::shared_ptr<ScreenDragTools> Drag(UIContainer* obj, UIContainer* dragRoot = nullptr,
                                          std::function<void()> onUpdateParent = nullptr) {
      return ScreenDragTools::Drag(obj, dragRoot, savePositionKey, std::move(onUpdateParent));
    }
    std::string savePositionKey;
  };
  static Builder GetBuilder() { return {}; }

  // A tool for `obj`; `root` defaults to the stage. The tool lives as long as the object.
  static std::shared_ptr<ScreenDragTools> Drag(UIContainer* obj, UIContainer* root, std::string savePositionKey,
                                               std::function<void()> onUpdateParent = nullptr);
  // Back to the first position (nothing is saved).
  void ResetPosition();

  // Raised when an object moves under the drag root, for the language layer to observe its texts.
  static inline eng::Event<eng::pkgui::UIObject*> onAttached;

  std::string positionKey;
  bool isDragging() const { return _isDragging; }
  eng::Vec2 savedGlobalPosition() const { return _saveGlobalPosition; }

 private:
  void attach();
  void onBegin(eng::pkgui::UIEventContext& e);
  void onMove(eng::pkgui::UIEventContext& e);
  void onEnd(eng::pkgui::UIEventContext& e);
  void snap();
  void save();
  // The point kept inside the parent.
  eng::Vec2 inside(eng::Vec2 p) const;
  void placeAtGlobal(eng::Vec2 global);

  eng::Ref<UIContainer> _dragObj;
  eng::Ref<UIContainer> _root;
  std::function<void()> _onUpdateParent;
  eng::TweenPtr _sideTween;
  int __touchId = -1;
  bool _isDragging = false;
  eng::Vec2 _touchDownOffset{};
  eng::Vec2 _saveGlobalPosition{};
};
