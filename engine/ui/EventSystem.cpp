/*
 * Turns each frame's mouse state into calls on UI handlers. A raycast finds the object under the
 * pointer, and handlerObject climbs from it to the nearest one with the wanted interface. A press
 * stores its press, click and drag targets; later frames work from these until the release clears
 * them. They are held as Refs and tested with alive() on those frames, since an object may be
 * deactivated or destroyed in between.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

namespace {

std::vector<EventSystem*>& enabledSystems() {
  static std::vector<EventSystem*> list;
  return list;
}

template <class H>
H* handlerOn(GameObject& g) {
  // The first live, enabled component with the interface wins, so one object handles an event
  // through one component.
  for (const auto& c : g.components()) {
    if (c->destroyRequested() || !c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c.get())) return h;
  }
  return nullptr;
}

// The object at or above `g` that has a handler H.
template <class H>
GameObject* handlerObject(GameObject* g) {
  for (; g; g = g->parent())
    if (g->activeInHierarchy() && handlerOn<H>(*g)) return g;
  return nullptr;
}

bool alive(const Ref<GameObject>& r) { return r && r->activeInHierarchy(); }

// Whether the object carries an active graphic that takes taps (its rect holds the point).
inline bool hasRaycastGraphic(const GameObject& g) {
  for (const auto& c : g.components()) {
    auto* gr = dynamic_cast<Graphic*>(c.get());
    if (gr && gr->raycastTarget && !gr->destroyRequested() && gr->isActiveAndEnabled()) return true;
  }
  return false;
}

}  // namespace

EventSystem* EventSystem::current() {
  static EventSystem builtIn;
  auto& list = enabledSystems();
  return list.empty() ? &builtIn : list.back();
}

void EventSystem::resetState() {
  pressed_.reset();
  clickTarget_.reset();
  dragTarget_.reset();
  selected_.reset();
  data_ = {};
  down_ = false;
}

void EventSystem::onEnable() { enabledSystems().push_back(this); }

void EventSystem::onDisable() { std::erase(enabledSystems(), this); }

std::vector<GameObject*> EventSystem::raycastAll(Vec2 screen) const {
  std::vector<GameObject*> hits;
  for (Canvas* canvas : CanvasTraversal::rootCanvases()) {
    float s = canvas->scaleFactor();
    // World rects and clips are in canvas units, so the point is converted for each canvas: pixel
    // 300 at scale 2 is unit 150.
    Vec2 p{screen.x / s, screen.y / s};
    CanvasTraversal::walk(*canvas, [&](GameObject& g, const UiFrame& f, const Rect* clip) {
      if (f.world().contains(p) && (!clip || clip->contains(p)) && hasRaycastGraphic(g)) hits.push_back(&g);
      // Children are visited even when their parent misses the point, because they may reach
      // outside its rect.
      return true;
    });
  }
  // Hits were collected in draw order, so reversing puts the topmost first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

GameObject* EventSystem::raycast(Vec2 screen) const {
  GameObject* top = nullptr;
  for (Canvas* canvas : CanvasTraversal::rootCanvases()) {
    float s = canvas->scaleFactor();
    Vec2 p{screen.x / s, screen.y / s};
    CanvasTraversal::walk(*canvas, [&](GameObject& g, const UiFrame& f, const Rect* clip) {
      // A later hit replaces an earlier one, which leaves the object drawn last.
      if (f.world().contains(p) && (!clip || clip->contains(p)) && hasRaycastGraphic(g)) top = &g;
      return true;
    });
  }
  return top;
}

bool EventSystem::isPointerOverGameObject() const {
  Vec3 m = Input::mousePosition();
  return raycast({m.x, m.y}) != nullptr;
}

void EventSystem::setSelectedGameObject(GameObject* g) {
  if (selected_.get() == g) return;
  if (GameObject* old = selected_.get()) {
    // Emptied before onDeselect runs, so the handler does not find the old object still selected
    // and a nested call cannot notify it twice.
    selected_.reset();
    if (auto* h = handlerOn<IDeselectHandler>(*old)) h->onDeselect();
  }
  selected_ = g;
  if (g)
    if (auto* h = handlerOn<ISelectHandler>(*g)) h->onSelect();
}

void EventSystem::process() {
  Vec3 m = Input::mousePosition();
  Vec2 pos{m.x, m.y};
  if (Vec2 wheel = Input::mouseScrollDelta(); wheel.x != 0 || wheel.y != 0) {
    if (GameObject* target = handlerObject<IScrollHandler>(raycast(pos))) {
      PointerEventData e;
      e.position = pos;
      e.delta = wheel;
      if (auto* h = handlerOn<IScrollHandler>(*target)) h->onScroll(e);
    }
  }
  if (Input::getMouseButtonDown(0)) {
    down_ = true;
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = pos;
    GameObject* hit = raycast(pos);
    data_.hovered = hit;
    GameObject* downObj = handlerObject<IPointerDownHandler>(hit);
    GameObject* clickObj = handlerObject<IPointerClickHandler>(hit);
    // Without a down handler the click object counts as pressed, so it can still receive the
    // pointer-up call.
    pressed_ = downObj ? downObj : clickObj;
    clickTarget_ = clickObj;
    dragTarget_ = handlerObject<IDragHandler>(hit);
    data_.pointerPress = pressed_;
    GameObject* selectObj = handlerObject<ISelectHandler>(hit);
    // A press with no select handler at or above the hit passes nullptr, which clears the
    // selection.
    setSelectedGameObject(selectObj);
    if (downObj)
      if (auto* h = handlerOn<IPointerDownHandler>(*downObj)) h->onPointerDown(data_);
    return;
  }
  if (!down_) return;
  data_.delta = pos - data_.position;
  data_.position = pos;
  if (alive(dragTarget_) && (data_.delta.x != 0 || data_.delta.y != 0 || data_.dragging)) {
    Vec2 moved = pos - data_.pressPosition;
    // Distance is measured from the press, not from the last frame, so slow movement adds up: with
    // threshold 10, steps of 4 pixels in one direction start the drag on the third.
    if (!data_.dragging && std::hypot(moved.x, moved.y) >= pixelDragThreshold) {
      data_.dragging = true;
      if (auto* h = handlerOn<IBeginDragHandler>(*dragTarget_)) h->onBeginDrag(data_);
    }
    if (data_.dragging && (data_.delta.x != 0 || data_.delta.y != 0))
      if (auto* h = handlerOn<IDragHandler>(*dragTarget_)) h->onDrag(data_);
  }
  if (!Input::getMouseButtonUp(0)) return;
  down_ = false;
  GameObject* hit = raycast(pos);
  data_.hovered = hit;
  // The up call goes to the object that took the press, even when the release happens elsewhere.
  if (alive(pressed_))
    if (auto* h = handlerOn<IPointerUpHandler>(*pressed_)) h->onPointerUp(data_);
  // A drag cancels the click. Without a drag target dragging stays false, so the pointer may move
  // any distance as long as the release leads to the same click handler.
  if (!data_.dragging && alive(clickTarget_) && handlerObject<IPointerClickHandler>(hit) == clickTarget_.get())
    if (auto* h = handlerOn<IPointerClickHandler>(*clickTarget_)) h->onPointerClick(data_);
  if (data_.dragging && alive(dragTarget_))
    if (auto* h = handlerOn<IEndDragHandler>(*dragTarget_)) h->onEndDrag(data_);
  pressed_.reset();
  clickTarget_.reset();
  dragTarget_.reset();
}

}  // namespace eng
