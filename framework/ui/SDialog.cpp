#include "framework/ui/SDialog.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/SPlayer.h"
#include "framework/ui/SDialogManager.h"
#include "framework/ui/UGUIExtensions.h"
#include "framework/ui/UIManager.h"

namespace {
void destroyPage(eng::GameObject* page) {
  if (!page) return;
  if (UIManager* ui = UIManager::instance())
    ui->DestroyUI(page);
  else
    eng::Destroy(page);
}
}  // namespace

void SDialog::Open(const std::vector<std::any>& args) {
  if (_isOpen) return;
  if (_closing) {
    // Reopened during the close animation: the closing page goes now, with the exit that its
    // close owed, and the pending finish is dropped so it cannot touch the new page.
    _closing = false;
    ++_closeSerial;
    OnExit();
    destroyPage(panel.get());
    panel.reset();
  }
  _isOpen = true;
  if (!args.empty()) InitData(args);
  SDialogManager::instance().OnDialogOpen(*this);
  OnInit();
  OnEnter();
  InitTouchListener();
  eng::Log::info(name + " Open 结束");
}

void SDialog::Close() {
  if (!_isOpen) return;
  _isOpen = false;
  _closing = true;
  ++_closeSerial;
  OnClose();
  DoHideAnimation();
}

const eng::Template* SDialog::SetContentWith(std::string_view dialogName) {
  const eng::Template* tmpl = SDialogManager::instance().GetDialogPrefab(dialogName);
  if (!tmpl) return nullptr;
  UIManager* ui = UIManager::instance();
  if (!ui) {
    eng::Log::error("SDialog: no UIManager in the scene; " + std::string(dialogName) + " is not shown");
    return nullptr;
  }
  eng::GameObject* page = ui->InitUI(*tmpl, UILayer::Dialog);
  if (!page) return nullptr;
  panel = page;
  return tmpl;
}

eng::Button* SDialog::AddButtonClick(std::string_view path, std::function<void()> callback, float clickInterval) {
  return AddButtonClick(UGUIExtensions::FindCom<eng::Button>(panel.get(), path), std::move(callback),
                        clickInterval);
}

eng::Button* SDialog::AddButtonClick(eng::Button* obj, std::function<void()> callback, float clickInterval) {
  if (!obj) return nullptr;
  if (clickInterval <= 0) {
    obj->onClick.add(std::move(callback));
    return obj;
  }
  // The click times are shared with the gates, so a gate never reaches into a dropped dialog.
  if (!_lastButtonClickTimes) _lastButtonClickTimes = std::make_shared<ClickTimes>();
  obj->onClick.add([times = _lastButtonClickTimes, button = obj->lifeToken(), callback = std::move(callback),
                    clickInterval] {
    const double now = eng::Time::unscaledTime();
    auto it = times->find(button);
    if (it != times->end() && now - it->second < clickInterval) return;
    (*times)[button] = now;
    callback();
  });
  return obj;
}

void SDialog::DoHideAnimation() {
  eng::Animator* animator = panel ? panel->getComponent<eng::Animator>() : nullptr;
  const eng::AnimationClip* clip = nullptr;
  if (animator) {
    if (animator->hasState("PageClose")) animator->Play("PageClose");
    clip = UGUIExtensions::GetClip(animator, "PageClose");
  }
  if (!clip) {
    OnCloseAnimationFinish();
    return;
  }
  // The timer holds the dialog, so the close finishes even if the manager forgets it meanwhile.
  std::shared_ptr<SDialog> self = weak_from_this().lock();
  if (!self) {  // not made by the manager: nothing could keep it alive until the timer fires
    OnCloseAnimationFinish();
    return;
  }
  const unsigned serial = _closeSerial;
  SPlayer::timer().SetTimer(clip->length, [self, serial] { self->FinishPendingClose(serial); });
}

void SDialog::FinishPendingClose(unsigned closeSerial) {
  if (!_closing || closeSerial != _closeSerial) return;
  OnCloseAnimationFinish();
}

void SDialog::OnCloseAnimationFinish() {
  _closing = false;
  std::shared_ptr<SDialog> keep = weak_from_this().lock();  // unregistering may drop the last owner
  OnExit();
  SDialogManager::instance().OnDialogClose(*this);
  destroyPage(panel.get());
  panel.reset();
}
