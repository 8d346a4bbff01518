#include "account/RegisterEmailConfirmDialog.h"

#include "engine/ui/Text.h"
#include "framework/ui/UGUIExtensions.h"
#include "framework/util/Util.h"

void RegisterEmailConfirmDialog::InitData(const std::vector<std::any>& args) {
  email = Util::TryGetArgs<std::string>(args, 0, "");
  callBack = Util::TryGetArgs<std::function<void(bool)>>(args, 1, nullptr);
}

void RegisterEmailConfirmDialog::OnEnter() {
  if (eng::GameObject* shown = UGUIExtensions::FindChildByName(panel.get(), "email"))
    if (auto* text = shown->getComponent<eng::Text>()) text->text = email;
}

void RegisterEmailConfirmDialog::InitTouchListener() {
  AddButtonClick("Confirm", [this] { Answer(true); }, 1);
  AddButtonClick("Modify", [this] { Answer(false); }, 1);
}

void RegisterEmailConfirmDialog::Answer(bool confirmed) {
  // Closing may end this dialog, so the callback is taken first.
  auto callback = std::move(callBack);
  callBack = nullptr;
  Close();
  if (callback) callback(confirmed);
}
