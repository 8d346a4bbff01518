/*
 * Shows short toasts and keeps a static list of those still counted, which decides how the next
 * one is placed. ShowTips makes room in that list, builds a view, enters it and starts its tweens;
 * later a timed callback or the view's removal from the stage takes it out again. The list holds
 * raw pointers, so a view has to leave it before it is destroyed.
 */
#include "account/LoginBigTips.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/pkgui/UIPackage.h"
#include "engine/pkgui/UIRoot.h"
#include "framework/tween/tw.h"
#include "framework/ui/STopUILayer.h"

namespace {
// Exists only to register the hook during static initialization; without it the list would keep
// its pointers across an engine reset.
[[maybe_unused]] const bool g_resetRegistered = [] {
  eng::Engine::addResetHook([] { LoginBigTips::Reset(); });
  return true;
}();
}  // namespace

void LoginBigTips::StopAnimations(View* view) {
  // Copied first: a killed tween may run code that touches the list.
  const auto tweens = std::move(view->data.tweenList);
  view->data.tweenList.clear();
  for (const auto& t : tweens)
    if (t) t->kill();
}

// Reached from both the timed callback and the removal handler; the tag makes the second call do
// nothing.
void LoginBigTips::Uncount(View* view) {
  if (view->data.tag != 1) return;
  view->data.tag = 0;
  std::erase(_bigTipsList, view);
}

void LoginBigTips::ShowTips(const std::string& msg) {
  if (_bigTipsList.size() > 1) {
    View* last = _bigTipsList.back();
    _bigTipsList.pop_back();
    StopAnimations(last);
    // Already popped, so the tag is cleared by hand and the later removal skips Uncount's erase.
    last->data.tag = 0;
    tw::RunTween(last, tw::Sequence(tw::AlphaTo(0.1f, 0), tw::RemoveSelf()));
  }
  if (!eng::pkgui::UIPackage::GetItemByURL(TipsPath)) {
    eng::Log::error(std::string("LoginBigTips: the toast item is missing: ") + TipsPath);
    return;
  }
  auto made = eng::pkgui::UIPackage::CreateObjectFromURL(TipsPath, [] { return std::make_shared<View>(); });
  auto view = std::dynamic_pointer_cast<View>(made);
  if (!view) {
    eng::Log::error(std::string("LoginBigTips: the toast item is not a label: ") + TipsPath);
    return;
  }
  view->setTitle(msg);
  STopUILayer::instance()->AddChild(view);
  view->data = TipsData{};
  view->data.tag = 1;
  view->opaque = false;
  view->setTouchable(false);
  // Taken before the push, so it counts the toasts ahead of this one: 0 or 1.
  const int n = static_cast<int>(_bigTipsList.size());
  _bigTipsList.push_back(view.get());

  eng::pkgui::UIRoot* root = eng::pkgui::UIRoot::inst();
  const float w = root->width(), h = root->height();
  view->setWidth(w);
  view->SetPivot(0.5f, 0.5f, true);
  view->setAlpha(0);
  view->SetScale(1, 0.1f);
  view->SetXY(w * 0.5f, h * TipsHeightPercent);

  View* raw = view.get();
  view->onRemovedFromStage.Add(raw, [raw](eng::pkgui::UIEventContext&) {
    Uncount(raw);
    StopAnimations(raw);
  });

  auto& list = view->data.tweenList;
  eng::Ref<eng::pkgui::UIObject> self(raw);
  list.push_back(tw::RunTween(raw, tw::AlphaTo(0.1f, 1)));
  list.push_back(tw::RunTween(raw, tw::ScaleTo(0.2f, 1, 1, eng::Ease::OutBack)));
  // Negative moves up: with h = 1000, n = 0 gives -100 and n = 1 gives -80.
  const float rise = static_cast<float>(std::min(n, 15) * 20) - 0.1f * h;
  list.push_back(tw::RunTween(raw, tw::MoveByY(1.2f, rise, eng::Ease::OutSine)->SetDelay(0.3f)));
  list.push_back(tw::RunTween(raw, tw::Callback(1.0f, [self] {
    if (auto* v = dynamic_cast<View*>(self.get())) Uncount(v);
  })));
  // The rise ends at 0.3 + 1.2 = 1.5, just as this fade begins.
  list.push_back(tw::RunTween(raw, tw::Sequence(tw::Delay(1.5f), tw::AlphaTo(0.2f, 0), tw::RemoveSelf())));
}
