#include "account/AccountDeletionDialog.h"

void AccountDeletionDialog::InitTouchListener() {
  AddButtonClick("Cancel", [this] { Close(); });
  AddButtonClick("closeBtn", [this] { Close(); });
  AddButtonClick("Delete", [this] {
    // Closing may end this dialog, so the callback is taken first.
    auto callback = std::move(onCallBack);
    onCallBack = nullptr;
    Close();
    if (callback) callback(true);
  });
}
