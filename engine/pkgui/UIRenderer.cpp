/*
 * Draws the object tree under UIRoot each frame and turns touches into listener calls on its
 * objects. drawTree walks the tree from back to front and hit walks it from front to back, so the
 * object seen on top is asked first. Touches are converted to stage units and passed to
 * TouchBegin, TouchMove and TouchEnd, which share one table of presses keyed by touch id. A press
 * keeps the target it began on, whatever lies under the finger later.
 */
#include "engine/pkgui/UIRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/pkgui/UIRoot.h"
#include "engine/pkgui/UIWidgets.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRef.h"

namespace eng::pkgui {

namespace {

// One finger's press: the object it began on, which may be none, the stage point where it began,
// and whether it has gone too far to count as a click.
struct Pointer {
  Ref<UIObject> target;
  Vec2 down{};
  bool moved = false;
};

std::map<int, Pointer>& pointers() {
  static std::map<int, Pointer> p;
  // Registered once, on the first use of the table, so an engine reset drops presses still held.
  static const bool hooked = [] {
    Engine::addResetHook([] { pointers().clear(); });
    return true;
  }();
  (void)hooked;
  return p;
}

Color faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// `offset`: stage units added to every point (the content of a loader is drawn at the loader).
void drawTree(Renderer& r, const UIObject& o, float alpha, float scale, Vec2 offset = {}) {
  if (!o.visible() || o.isDisposed()) return;
  // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25, and at 0 the whole subtree is
  // skipped.
  const float a = alpha * o.alpha();
  if (a <= 0) return;
  const Vec2 tl = o.LocalToGlobal({0, 0}) + offset, br = o.LocalToGlobal({o.width(), o.height()}) + offset;
  const SDL_FRect px{tl.x * scale, tl.y * scale, (br.x - tl.x) * scale, (br.y - tl.y) * scale};
  if (auto* g = dynamic_cast<const UIGraph*>(&o)) {
    if (g->shape == UIGraph::Shape::Ellipse) r.drawShape(ShapeKind::Circle, px, faded(g->color, a));
    else r.fillRect(px, faded(g->color, a));
  } else if (auto* img = dynamic_cast<const UIImage*>(&o)) {
    if (img->sprite.empty()) r.drawShape(ShapeKind::RoundBox, px, faded(img->color, a));
    else r.drawSprite(SpriteRef{img->sprite}, px, faded(img->color, a));
  } else if (auto* t = dynamic_cast<const UITextField*>(&o)) {
    const std::string text = t->text();
    if (!text.empty()) {
      // The font size follows the stage scale: 24 at scale 0.5 and scaleY 1 asks for 12 pixels,
      // and the result is kept at 1 or more.
      const auto img = r.text(text, std::max(1, static_cast<int>(std::lround(t->fontSize * scale * o.scaleY()))),
                              faded(t->color, a), static_cast<int>(std::max(0.0f, px.w)), 1, t);
      if (img.texture) {
        const SDL_FRect dst{px.x + (px.w - static_cast<float>(img.w)) / 2, px.y + (px.h - static_cast<float>(img.h)) / 2,
                            static_cast<float>(img.w), static_cast<float>(img.h)};
        r.drawTexture(img.texture, nullptr, dst, Color::white());  // colour and fade are in the texture
      }
    }
  } else if (auto* l = dynamic_cast<const UILoader*>(&o)) {
    // A texture wins over the content. The content's offset is the loader's corner minus the
    // content's own, which puts it at the loader wherever it sits itself.
    if (!l->texture.empty()) r.drawSprite(SpriteRef{l->texture}, px, faded(Color::white(), a));
    else if (const UIObject* c = l->content()) drawTree(r, *c, a, scale, tl - c->LocalToGlobal({0, 0}));
  }
  if (auto* c = dynamic_cast<const UIContainer*>(&o)) {
    std::vector<const UIObject*> kids;
    for (const auto& k : c->children()) kids.push_back(k.get());
    // Stable, so children with equal sortingOrder keep their child order and the later one is
    // drawn on top.
    std::stable_sort(kids.begin(), kids.end(), [](auto* x, auto* y) { return x->sortingOrder() < y->sortingOrder(); });
    for (const UIObject* k : kids) drawTree(r, *k, a, scale, offset);
  }
}

UIObject* hit(UIObject& o, Vec2 global) {
  if (!o.visible() || !o.touchable() || o.isDisposed()) return nullptr;
  if (auto* c = dynamic_cast<UIContainer*>(&o)) {
    std::vector<UIObject*> kids;
    for (const auto& k : c->children()) kids.push_back(k.get());
    std::stable_sort(kids.begin(), kids.end(), [](auto* x, auto* y) { return x->sortingOrder() < y->sortingOrder(); });
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (UIObject* h = hit(**it, global)) return h;
    // Reached when no child was hit. A container that is not opaque lets the touch through to what
    // lies behind it, and the root is not a target itself.
    if (!c->opaque || dynamic_cast<UIRoot*>(c)) return nullptr;
  }
  const Vec2 l = o.GlobalToLocal(global);
  return l.x >= 0 && l.y >= 0 && l.x <= o.width() && l.y <= o.height() ? &o : nullptr;
}

// Calls the listener on the object and its parents until one stops the propagation.
void bubble(UIObject* target, UIEventListener UIObject::*which, int touchId, Vec2 at) {
  UIEventContext ctx{target, touchId, at};
  // The chain is taken before any listener runs, so a listener that reparents an object does not
  // change the route.
  std::vector<Ref<UIObject>> chain;
  for (UIObject* o = target; o; o = o->parent()) chain.emplace_back(o);
  for (auto& ref : chain) {
    UIObject* o = ref.get();
    if (!o || o->isDisposed()) continue;
    (o->*which).Call(ctx);
    if (ctx.propagationStopped) break;
  }
}

}  // namespace

void UIRenderer::install(Engine& engine, Renderer* renderer) {
  engine.addSystem(FrameStage::Input, [] {
    if (!UIRoot::exists()) return;
    const float sx = UIRoot::inst()->width() / static_cast<float>(std::max(1, Screen::width()));
    const float sy = UIRoot::inst()->height() / static_cast<float>(std::max(1, Screen::height()));
    for (int i = 0; i < Input::touchCount(); ++i) {
      const Touch t = Input::getTouch(i);
      // Input counts y up from the bottom, the stage down from the top: with screen and stage both
      // 1920 high, 1900 becomes 20.
      const float x = t.position.x * sx, y = (static_cast<float>(Screen::height()) - t.position.y) * sy;
      if (t.phase == TouchPhase::Began) TouchBegin(t.fingerId, x, y);
      else if (t.phase == TouchPhase::Moved) TouchMove(t.fingerId, x, y);
      else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) TouchEnd(t.fingerId, x, y);
    }
  });
  if (renderer) renderer->addOverlay([renderer] { draw(*renderer); });
}

void UIRenderer::draw(Renderer& renderer) {
  if (!UIRoot::exists()) return;
  UIRoot* root = UIRoot::inst();
  const float scale = static_cast<float>(renderer.width()) / std::max(1.0f, root->width());
  drawTree(renderer, *root, 1, scale);
}

UIObject* UIRenderer::HitTest(float x, float y) {
  if (!UIRoot::exists()) return nullptr;
  return hit(*UIRoot::inst(), {x, y});
}

void UIRenderer::TouchBegin(int touchId, float x, float y) {
  UIObject* target = HitTest(x, y);
  pointers()[touchId] = Pointer{Ref<UIObject>(target), {x, y}, false};
  if (target) bubble(target, &UIObject::onTouchBegin, touchId, {x, y});
}

void UIRenderer::TouchMove(int touchId, float x, float y) {
  auto it = pointers().find(touchId);
  if (it == pointers().end()) return;
  // Sums both axes in stage units: 6 across and 5 down is a drag, 5 and 5 is not. Moving back does
  // not clear the flag.
  if (std::fabs(x - it->second.down.x) + std::fabs(y - it->second.down.y) > 10) it->second.moved = true;
  if (UIObject* target = it->second.target.get()) bubble(target, &UIObject::onTouchMove, touchId, {x, y});
}

void UIRenderer::TouchEnd(int touchId, float x, float y) {
  auto it = pointers().find(touchId);
  if (it == pointers().end()) return;
  const Pointer p = it->second;
  // Erased before any listener runs, so nothing a listener does to the table can affect this
  // press; the copy in p serves from here on.
  pointers().erase(it);
  UIObject* target = p.target.get();
  if (!target) return;
  bubble(target, &UIObject::onTouchEnd, touchId, {x, y});
  // A press released on its object without dragging is a click.
  if (!p.moved && (target = p.target.get()) && HitTest(x, y) == target) bubble(target, &UIObject::onClick, touchId, {x, y});
}

}  // namespace eng::pkgui
