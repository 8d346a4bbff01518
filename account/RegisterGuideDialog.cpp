#include "account/RegisterGuideDialog.h"

#include "account/RegisterDialog.h"
#include "engine/ui/Text.h"
#include "framework/ui/SDialogManager.h"
#include "framework/ui/UGUIExtensions.h"
#include "sdk/bridge/Sdk.h"

void RegisterGuideDialog::OnEnter() {
  if (auto* name = UGUIExtensions::FindCom<eng::Text>(panel.get(), "gameName")) name->text = Sdk::GetAppName();
}

void RegisterGuideDialog::InitTouchListener() {
  AddButtonClick("closeBtn", [this] { Close(); });
  AddButtonClick("signUpBtn", [this] {
    Close();
    SDialogManager::instance().OpenDialog<RegisterDialog>();
  });
}
