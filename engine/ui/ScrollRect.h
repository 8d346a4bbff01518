#pragma once
// A scrolling area: dragging (or the mouse wheel) moves `content` inside `viewport`. Elastic
// lists stretch past their ends and spring back; clamped ones stop there; a flick carries on
// with inertia. Put a Mask or RectMask2D on the viewport so the rows outside it are hidden.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<GameObject> content;
  Ref<GameObject> viewport;  // its own object when not set
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 40;     // canvas units per wheel step
  Vec2 velocity{};                  // canvas units per second
  // The normalised position after every move.
  Event<Vec2> onValueChanged;

  // 0 at the bottom (left), 1 at the top (right) of the content's range; 1 vertically when the
  // content fits.
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float y);
  void stopMovement() { velocity = {}; }

  void lateUpdate() override;
  void onDisable() override;
  void onBeginDrag(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onEndDrag(PointerEventData& e) override;
  void onScroll(PointerEventData& e) override;

 private:
  GameObject* viewObject() const;
  // How far the content must move (canvas units) to sit within the viewport if moved by delta.
  Vec2 offsetFor(Vec2 delta) const;
  // Moves the content by this much in canvas units.
  void moveBy(Vec2 delta);
  float canvasScale() const;

  bool dragging_ = false;
  Vec2 pointerStart_{};
  Vec2 contentStart_{};  // content position (canvas units) when the drag began
  Vec2 lastPosition_{};
  bool hasLast_ = false;
};

}  // namespace eng
