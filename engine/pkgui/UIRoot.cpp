/*
 * Holds the single stage in a shared pointer, makes it at 1080 by 1920 on the first inst(), and
 * drops it on an engine reset.
 */
#include "engine/pkgui/UIRoot.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng::pkgui {

namespace {
std::shared_ptr<UIRoot>& root() {
  static std::shared_ptr<UIRoot> r;
  static const bool hooked = [] {
    Engine::addResetHook([] { UIRoot::reset(); });
    return true;
  }();
  (void)hooked;
  return r;
}
}  // namespace

UIRoot* UIRoot::inst() {
  auto& r = root();
  if (!r) {
    r = std::make_shared<UIRoot>();
    r->name = "GRoot";
    r->SetSize(1080, 1920);
    r->staged_ = true;
  }
  return r.get();
}

bool UIRoot::exists() { return root() != nullptr; }

void UIRoot::reset() {
  auto& r = root();
  if (!r) return;
  const auto old = r;
  // Cleared before Dispose, so exists() already answers false to code that runs during disposal.
  r.reset();
  old->Dispose();
}

double UIRoot::unscaledTime() { return Time::unscaledTime(); }

}  // namespace eng::pkgui
