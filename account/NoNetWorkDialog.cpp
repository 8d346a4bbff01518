#include "account/NoNetWorkDialog.h"

#include "framework/util/Util.h"

void NoNetWorkDialog::InitData(const std::vector<std::any>& args) {
  onCloseCallBack = Util::TryGetArgs<std::function<void()>>(args, 0, nullptr);
}

void NoNetWorkDialog::InitTouchListener() {
  AddButtonClick("OK", [this] { CloseAndCallBack(); });
  AddButtonClick("closeBtn", [this] { CloseAndCallBack(); });
}

void NoNetWorkDialog::CloseAndCallBack() {
  // Closing may end this dialog, so the callback is taken first.
  auto callback = std::move(onCloseCallBack);
  onCloseCallBack = nullptr;
  Close();
  if (callback) callback();
}
