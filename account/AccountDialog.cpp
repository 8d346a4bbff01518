/*
 * Shows the login state on the account page and starts logout and deletion from it. RefreshState
 * alone copies the state from LoginNetManager into the widgets; it runs on entry, when a dialog
 * closes and after a logout reply. Replies can arrive when the page is gone, so their callbacks
 * hold a weak pointer and touch the page only if it still locks.
 */
#include "account/AccountDialog.h"

#include "account/AccountDeletionDialog.h"
#include "account/AccountToast.h"
#include "account/LoginDialog.h"
#include "account/LoginNetManager.h"
#include "account/NetLoadingDialog.h"
#include "account/NoNetWorkDialog.h"
#include "account/RegisterDialog.h"
#include "engine/net/UrlOpener.h"
#include "engine/ui/Text.h"
#include "framework/shell/PlayerPrefsMgr.h"
#include "framework/shell/UserLoginObj.h"
#include "framework/ui/SDialogManager.h"
#include "framework/ui/UGUIExtensions.h"
#include "sdk/bridge/Sdk.h"

void AccountDialog::OnEnter() {
  RefreshState();
  // A shared pointer in the listener would keep the dialog alive for as long as the listener stays
  // registered.
  std::weak_ptr<SDialog> weak = weak_from_this();
  SDialogManager::listener().OnDialogClose(this, [weak](std::type_index) {
    if (auto self = std::static_pointer_cast<AccountDialog>(weak.lock())) self->RefreshState();
  });
  for (const char* child : {"TAC", "PP", "CU"})
    if (eng::GameObject* g = panel ? panel->find(child) : nullptr) g->setActive(true);
}

// Pairs with the registration in OnEnter, which uses the same pointer as its key.
void AccountDialog::OnClose() { SDialogManager::listener().Remove(this); }

void AccountDialog::RefreshState() {
  if (!panel) return;
  LoginNetManager* manager = LoginNetManager::instance();
  const bool loggedIn = manager->isLogin();
  if (auto* text = UGUIExtensions::FindCom<eng::Text>(panel.get(), "accountText"))
    text->text = loggedIn ? (!manager->phono.empty() ? manager->phono : manager->account) : "No User";
  if (eng::GameObject* g = panel->find("noUser")) g->setActive(!loggedIn);
  if (eng::GameObject* g = panel->find("haveLogin")) g->setActive(loggedIn);
}

void AccountDialog::InitTouchListener() {
  AddButtonClick("closeBtn", [this] { Close(); });
  // Nothing after Close() uses this, because closing may end the dialog; the sign-up button keeps
  // to the same order.
  AddButtonClick("noUser/login", [this] {
    Close();
    SDialogManager::instance().OpenDialog<LoginDialog>();
  });
  AddButtonClick("noUser/signUp", [this] {
    Close();
    SDialogManager::instance().OpenDialog<RegisterDialog>();
  });
  AddButtonClick("haveLogin/Logout", [this] { Logout(); });
  AddButtonClick("TAC", [] { Sdk::Jump2TermsUse(""); });
  AddButtonClick("PP", [] { Sdk::Jump2PrivacyCenter(""); });
  AddButtonClick("CU", [] {
    if (UserLoginObj* obj = UserLoginObj::instance()) eng::UrlOpener::open(obj->gameConfig.contactUsUrl);
  });
  AddButtonClick("haveLogin/Cancel", [this] { Deletion(); });
}

void AccountDialog::Logout() {
  // Opened before the request is sent, so that the close in the reply callback comes after the
  // open however soon the reply arrives.
  SDialogManager::instance().OpenDialog<NetLoadingDialog>();
  std::weak_ptr<SDialog> weak = weak_from_this();
  const bool started = LoginNetManager::instance()->SendLogout([weak](const LoginNetResponseData<bool>&) {
    SDialogManager::instance().CloseDialog<NetLoadingDialog>();
    AccountToast("Logout Successful");
    if (auto self = std::static_pointer_cast<AccountDialog>(weak.lock())) self->RefreshState();
  });
  // When sending reports that it did not start, the loading dialog is closed here rather than left
  // waiting for a reply.
  if (!started) SDialogManager::instance().CloseDialog<NetLoadingDialog>();
}

void AccountDialog::Deletion() {
  auto confirm = SDialogManager::instance().OpenDialog<AccountDeletionDialog>();
  if (!confirm) return;
  std::weak_ptr<SDialog> weak = weak_from_this();
  confirm->onCallBack = [weak](bool) {
    // Copied when the player confirms and carried into the reply callback, since the manager's
    // account may have changed by the time the reply comes. The local record removed is then the
    // one of the account that was current at the request.
    const std::string account = LoginNetManager::instance()->account;
    LoginNetManager::instance()->SendDeleteAccount([weak, account](const LoginNetResponseData<bool>& reply) {
      auto self = weak.lock();
      if (reply.isSuccess()) {
        AccountToast("Cancel Account Successful");
        PlayerPrefsMgr::DeleteAccount(account);
        if (self) self->Close();
      } else {
        // Failure closes the page too, but keeps the local record, and the no-network dialog opens
        // even if the page is already gone.
        if (self) self->Close();
        SDialogManager::instance().OpenDialog<NoNetWorkDialog>();
      }
    });
  };
}
