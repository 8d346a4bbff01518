/*
 * Builds the effects out of tween sequences run on the nodes. The coin bursts go through flyCoins,
 * which schedules one creation per coin; makeCoin builds the node, BurstPoint scatters it and a
 * second tween takes it to the target, directly or through RunBezierJump. The number effects share
 * split and pop. Callbacks that run later hold nodes through Ref and check them again, since a
 * node may be gone by then.
 */
#include "framework/ui/TweenTool.h"

#include <cmath>
#include <numbers>

#include "engine/pkgui/UIPackage.h"
#include "framework/core/RandomUtil.h"
#include "framework/tween/TWActions.h"
#include "framework/ui/SPavoExtend.h"
#include "framework/ui/STopUILayer.h"

using eng::Ease;
using eng::Ref;
using eng::Vec2;
using eng::pkgui::UIObject;

namespace {
bool live(UIObject* o) { return o && !o->isDisposed(); }

using CreateCoin = TweenTool::UIContainer* (*)(std::string_view, TweenTool::UIContainer*, UIObject*, float, float, float,
                                               float, TweenTool::Proc);

// `count` coins made by `create`, the first 0.05 s from now and each next one 0.01 s later.
void flyCoins(CreateCoin create, std::string_view iconUrl, TweenTool::UIContainer* parent, UIObject* flyToTarget,
              int count, float startX, float startY, float width, const TweenTool::Proc& onOneFinish) {
  if (!parent) return;
  // The callbacks run after this call has returned, so the url is copied instead of keeping the
  // view.
  const std::string url(iconUrl);
  Ref<TweenTool::UIContainer> p(parent);
  Ref<UIObject> target(flyToTarget);
  // Coin 3 is created at 0.08 s and gets a delay of 0.13 s, so it both starts later than coin 0
  // and takes longer to reach its burst point. A count of 0 or less makes none.
  for (int i = 0; i < count; ++i)
    tw::RunTween(parent, tw::Callback(0.05f + 0.01f * static_cast<float>(i), [=] {
                   create(url, p.get(), target.get(), 0.1f + 0.01f * static_cast<float>(i), startX, startY, width,
                          onOneFinish);
                 }));
}
}  // namespace

void TweenTool::DelayShow(UIObject* node, float delayTime) {
  if (!live(node)) return;
  // Alpha goes to 0 as well as the visible flag, so that the node is still transparent when the
  // callback shows it and the fade starts from nothing.
  node->setAlpha(0);
  node->setVisible(false);
  Ref<UIObject> ref(node);
  tw::RunTween(node, tw::Sequence(tw::Callback(delayTime, [ref] {
                                    if (UIObject* o = ref.get()) o->setVisible(true);
                                  }),
                                  tw::AlphaTo(0.3f, 1)));
}

void TweenTool::RunBezierJump(UIObject* node, float normalScale, float toX, float toY, Proc onFinish) {
  if (!live(node)) return;
  tw::RunTween(node, tw::ScaleTo(0.3f, normalScale));
  // The start point is read now, not when the flight begins 0.32 s later, so a move of the node in
  // between is ignored.
  const float startX = node->x(), startY = node->y();
  Ref<UIObject> ref(node);
  tw::RunTween(node, tw::Callback(0.32f, [ref, normalScale, startX, startY, toX, toY, onFinish] {
                 UIObject* o = ref.get();
                 if (!live(o)) return;
                 tw::RunTween(o, tw::Sequence(tw::ScaleTo(0.4f, normalScale * 1.5f, Ease::InQuad),
                                              tw::ScaleTo(0.5f, normalScale * 0.7f, Ease::OutQuad)));
                 eng::TweenPtr flight = tw::RunTween(
                     o, tw::BezierFromTo(0.6f, startX, startY, toX, toY, 0.2f, 0.2f, 0.8f, 0.2f, RandomUtil::sign()));
                 // onFinish hangs on the flight alone, which lands at 0.32 + 0.6 = 0.92 s, before
                 // the node is removed at 0.32 + 0.65 + 0.15 = 1.12 s.
                 if (flight && onFinish) flight->onComplete(onFinish);
                 tw::RunTween(o, tw::AlphaTo(0.25f, 0)->SetDelay(0.65f));
                 tw::RunTween(o, tw::Sequence(tw::Delay(0.65f), tw::ScaleTo(0.15f, normalScale * 1.3f), tw::RemoveSelf(0)));
               }));
}

namespace {

struct Split {
  std::int64_t a, b;
};
// Marks 20% and 80% of the way, cut toward zero: 0 to 1000 gives 200 and 800. Just these inner
// points go through double; the callers use the given ends as they are.
Split split(std::int64_t from, std::int64_t to) {
  const double d = static_cast<double>(to - from);
  return {static_cast<std::int64_t>(static_cast<double>(from) + d * 0.2),
          static_cast<std::int64_t>(static_cast<double>(from) + d * 0.8)};
}

// For a duration of 2 s it waits 0.1 s, grows to 1.2 in 0.2 s and is back at 1 after 0.5 s. The
// final scale is 1 whatever the node had before.
void pop(UIObject* node, float duration) {
  tw::RunTween(node, tw::Sequence(tw::Delay(duration * 0.05f), tw::ScaleTo(duration * 0.1f, 1.2f),
                                  tw::ScaleTo(duration * 0.1f, 1)));
}

}  // namespace

void TweenTool::RunNumber(UIObject* node, std::int64_t fromValue, std::int64_t toValue, tw::NumberMode numberMode,
                          const std::string& prefix, const std::string& suffix, float duration) {
  if (!live(node)) return;
  const Split s = split(fromValue, toValue);
  // The shares add up to 1: the first 20% of the way takes 11.7% of the time, the middle 60% takes
  // 18.1% and the last 20% takes 70.2%, so the count races and then settles slowly.
  auto c1 = tw::TextIntFromTo(duration * 0.117f, fromValue, s.a, numberMode, prefix, suffix);
  auto c2 = tw::TextIntFromTo(duration * 0.181f, s.a, s.b, numberMode, prefix, suffix);
  auto c3 = tw::TextIntFromTo(duration * 0.702f, s.b, toValue, numberMode, prefix, suffix, Ease::OutQuart);
  // The start value at once; Thousand and unknown modes show thousands groups here.
  std::string text;
  switch (numberMode) {
    case tw::NumberMode::Normal: text = std::to_string(fromValue); break;
    case tw::NumberMode::KMBT: text = Util::ToKMBTUnitString(fromValue); break;
    case tw::NumberMode::Currency:
      text = Util::CurrencyToRateMoneyString(static_cast<double>(fromValue) * 0.0001, 2, true);
      break;
    case tw::NumberMode::ThousandAtom: text = Util::ToThousandAtomString(fromValue, 3); break;
    default: text = Util::ToThousandsString(fromValue); break;
  }
  if (!prefix.empty()) text = prefix + text;
  if (!suffix.empty()) text += suffix;
  node->setText(text);
  pop(node, duration);
  tw::RunTween(node, tw::Sequence(c1, c2, c3));
}

void TweenTool::RunTemplateValue(eng::pkgui::UITextField* node, std::int64_t fromValue, std::int64_t toValue,
                                 const std::string& key, float duration) {
  const Split s = split(fromValue, toValue);
  auto c1 = tw::TextTemplateValueFromTo(duration * 0.117f, fromValue, s.a, key);
  auto c2 = tw::TextTemplateValueFromTo(duration * 0.181f, s.a, s.b, key);
  auto c3 = tw::TextTemplateValueFromTo(duration * 0.702f, s.b, toValue, key, Ease::OutQuart);
  node->SetVar(key, std::to_string(fromValue));
  node->FlushVars();
  pop(node, duration);
  tw::RunTween(node, tw::Sequence(c1, c2, c3));
}

void TweenTool::ShowFlyAni(std::string_view iconUrl, UIContainer* parent, UIObject* flyToTarget, int count,
                           float startX, float startY, float width, Proc onOneFinish) {
  flyCoins(&CreateFlyCoin, iconUrl, parent, flyToTarget, count, startX, startY, width, onOneFinish);
}

void TweenTool::ShowFlyAni2(std::string_view iconUrl, UIContainer* parent, UIObject* flyToTarget, int count,
                            float startX, float startY, float width, Proc onOneFinish) {
  flyCoins(&CreateFlyCoin2, iconUrl, parent, flyToTarget, count, startX, startY, width, onOneFinish);
}

// Picks an angle in steps of 20 degrees and separate radii for x (c * 10) and y (d * 6), so the
// burst is wider than high. With k 3, c and d 10 and e and f 0, the angle is 60 degrees and the
// point lies 50 from the start in x and about 52 in y.
Vec2 TweenTool::BurstPoint(float startX, float startY) {
  const int k = RandomUtil::FromTo(0, 18);
  const int c = RandomUtil::FromTo(8, 25);
  const int d = RandomUtil::FromTo(8, 25);
  const int e = RandomUtil::FromTo(-10, 10);
  const int f = RandomUtil::FromTo(-2, 4);
  const double angle = 20.0 * k * std::numbers::pi / 180.0;
  return {static_cast<float>(startX + std::cos(angle) * c * 10 + e), static_cast<float>(startY + std::sin(angle) * d * 6 + f)};
}

TweenTool::UIContainer* TweenTool::makeCoin(std::string_view iconUrl, UIContainer* parent, UIObject* flyToTarget,
                                            float startX, float startY, float width, Vec2& end) {
  if (iconUrl.empty() || !live(parent) || !live(flyToTarget)) return nullptr;
  auto coin = std::make_shared<UIContainer>();
  coin->setTouchable(false);
  coin->setFocusable(false);
  parent->AddChild(coin);
  end = SPavoExtend::ConvertToTargetXY(flyToTarget, parent, 0.5f, 0.5f);
  // Without an icon the empty coin still flies, so its finish callback still runs.
  if (eng::pkgui::UIObjectPtr icon = eng::pkgui::UIPackage::CreateObjectFromURL(iconUrl)) {
    coin->AddChild(icon);
    // Keeps the proportions: a 100 by 80 icon at width 50 becomes 50 by 40. A width of 0 or less
    // leaves the size alone.
    if (width > 0 && icon->width() > 0) icon->SetSize(width, icon->height() * width / icon->width());
    icon->SetPivot(0.5f, 0.5f, true);
  }
  coin->SetXY(startX, startY);
  return coin.get();
}

TweenTool::UIContainer* TweenTool::CreateFlyCoin(std::string_view iconUrl, UIContainer* parent, UIObject* flyToTarget,
                                                 float delay, float startX, float startY, float width, Proc onFinish) {
  Vec2 end;
  UIContainer* coin = makeCoin(iconUrl, parent, flyToTarget, startX, startY, width, end);
  if (!coin) return nullptr;
  const Vec2 burst = BurstPoint(startX, startY);
  Ref<UIObject> ref(coin);
  // With a delay of 0.1 s the coin bursts for 0.3 s, lands at 1.1 s and is removed 0.3 s after,
  // which leaves the fade and the growth time to finish.
  tw::RunTween(coin, tw::Sequence(tw::MoveTo(delay + 0.2f, burst.x, burst.y, Ease::OutQuart),
                                  tw::MoveTo(0.8f, end.x, end.y, Ease::OutQuart), tw::Callback([ref, onFinish] {
                                    if (onFinish) onFinish();
                                    // onFinish may have disposed the coin, so it is checked after
                                    // that call.
                                    if (UIObject* o = ref.get(); live(o)) {
                                      tw::RunTween(o, tw::AlphaTo(0.2f, 0));
                                      tw::RunTween(o, tw::ScaleTo(0.3f, 2));
                                    }
                                  }),
                                  tw::RemoveSelf(0.3f)));
  return coin;
}

TweenTool::UIContainer* TweenTool::CreateFlyCoin2(std::string_view iconUrl, UIContainer* parent, UIObject* flyToTarget,
                                                  float delay, float startX, float startY, float width, Proc onFinish) {
  Vec2 end;
  UIContainer* coin = makeCoin(iconUrl, parent, flyToTarget, startX, startY, width, end);
  if (!coin) return nullptr;
  const Vec2 burst = BurstPoint(startX, startY);
  Ref<UIObject> ref(coin);
  // There is no removal step here, because RunBezierJump disposes the coin itself; onFinish comes
  // 0.92 s after the burst ends.
  tw::RunTween(coin, tw::Sequence(tw::MoveTo(delay + 0.2f, burst.x, burst.y, Ease::OutQuart), tw::Callback([ref, end, onFinish] {
                                    if (UIObject* o = ref.get()) RunBezierJump(o, 1, end.x, end.y, onFinish);
                                  })));
  return coin;
}

void TweenTool::ShowIconFlyToEffect(UIObject* iconObj, UIObject* targetIcon, float normalScale, Proc onFinish) {
  if (!targetIcon || !live(iconObj)) return;
  STopUILayer* top = STopUILayer::instance();
  if (!top) return;
  const Vec2 target = SPavoExtend::ConvertToTargetXY(targetIcon, top, 0.5f, 0.5f);
  ShowIconFlyToEffect(iconObj, target, normalScale, std::move(onFinish));
}

// Takes the icon from its parent for good: the jump disposes it at the end.
void TweenTool::ShowIconFlyToEffect(UIObject* iconObj, Vec2 targetVector, float normalScale, Proc onFinish) {
  if (!live(iconObj)) return;
  STopUILayer* top = STopUILayer::instance();
  if (!top) return;
  // The packaged UI runs no tweens of its own. Moving the icon under the top layer takes it off the
  // stage for a moment, which ends the tween layer's tweens on it.
  const Vec2 origin = SPavoExtend::ConvertToTargetXY(iconObj, top, 0.5f, 0.5f);
  // Holds the icon while it changes parents, since the old parent may own the last other
  // reference.
  const auto keep = iconObj->shared_from_this();
  top->AddChild(keep);
  // origin is the icon's centre, so the pivot must be the centre too, or the icon would shift by
  // half its size.
  iconObj->SetPivot(0.5f, 0.5f, true);
  iconObj->SetPosition(origin.x, origin.y, 0);
  iconObj->setVisible(true);
  RunBezierJump(iconObj, normalScale, targetVector.x, targetVector.y, std::move(onFinish));
}
