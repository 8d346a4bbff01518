#pragma once
// The steps that every account dialog takes around a request: check the fields and the network
// before sending, and show a failed reply (no message: a network failure).
#include <memory>
#include <string>
#include <string_view>

#include "account/AccountToast.h"
#include "account/LoginInputItem.h"
#include "account/NoNetWorkDialog.h"
#include "framework/ui/SDialog.h"
#include "framework/ui/SDialogManager.h"
#include "sdk/bridge/Sdk.h"

namespace AccountDialogFlow {

// False when a field is marked, or (closing the dialog for the no-network dialog) when the
// network is down.
inline bool ReadyToSend(SDialog& dialog, LoginInputItem& input) {
  if (input.CheckInputTextFormat() != InputFormatErrorTag::None) return false;
  if (Sdk::IsNetworkOk()) return true;
  dialog.Close();
  SDialogManager::instance().OpenDialog<NoNetWorkDialog>();
  return false;
}

// A failed reply: without a message the dialog closes for the no-network dialog; with one, a
// toast of prefix + message and the dialog stays.
inline void ShowFailure(const std::shared_ptr<SDialog>& dialog, const std::string& message, std::string_view prefix) {
  if (message.empty()) {
    if (dialog) dialog->Close();
    SDialogManager::instance().OpenDialog<NoNetWorkDialog>();
  } else {
    AccountToast(std::string(prefix) + message);
  }
}

}  // namespace AccountDialogFlow
