/*
 * Links a tab's toggle to its animation and its bottom panel. start finds the parts and subscribes
 * to the toggle, and each change then fires the show or hide trigger and is passed to
 * DownPanelControler with the tab's number.
 */
#include "world/MyToggleAnim.h"

#include "economy/DownPanelControler.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

MyToggleAnim::MyToggleAnim()
    : showHash(eng::Animator::StringToHash("Show")), hideHash(eng::Animator::StringToHash("Hide")) {}

void MyToggleAnim::start() {
  // A reference set in the scene wins; the object's own component is only the fallback.
  if (!anim) anim = getComponent<eng::Animator>();
  if (!toggle) toggle = getComponent<eng::Toggle>();
  eng::Toggle* t = toggle.get();
  if (!t) {
    eng::Log::warning("MyToggleAnim on \"" + gameObject()->path() + "\" has no Toggle");
    return;
  }
  // Adding a listener on top of a scene binding would handle each change twice. On this return
  // listened_ stays empty, so onDestroy has nothing to remove.
  for (const auto& call : t->onValueChanged.persistentCalls)
    if (call.target.get() == this) return;  // the scene binds onValueChange itself
  listened_ = t;
  listenId_ = t->onValueChanged.add([this](bool on) { onValueChange(on); });
}

void MyToggleAnim::onDestroy() {
  if (eng::Toggle* t = listened_.get()) t->onValueChanged.remove(listenId_);
}

void MyToggleAnim::onValueChange(bool active) {
  if (eng::Animator* a = anim.get()) a->SetTrigger(active ? showHash : hideHash);
  // A scene without bottom panels (a test scene, a menu) only animates its tabs.
  if (DownPanelControler* panels = DownPanelControler::Instance) panels->onToggleChange(active, nr);
}

void MyToggleAnim::close() {
  if (eng::Toggle* t = toggle.get()) t->setIsOn(false);
}
