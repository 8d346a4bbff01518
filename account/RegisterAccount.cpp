#include "account/RegisterAccount.h"

#include "account/AccountButton.h"
#include "account/ApiHost.h"
#include "account/AccountDialog.h"
#include "account/DialogMask.h"
#include "account/LoginNetManager.h"
#include "account/NetLoadingDialog.h"
#include "account/SGameDataManager.h"
#include "account/ToProtocol.h"
#include "engine/data/Registry.h"
#include "framework/shell/UserLoginObj.h"
#include "framework/ui/SDialogManager.h"

void registerAccountComponents(eng::Registry& registry) {
  registry.add<AccountButton>("AccountButton");
  registry.add<ToProtocol>("ToProtocol")
      .method("ToTermsUse", &ToProtocol::ToTermsUse)
      .method("ToPrivacyCenter", &ToProtocol::ToPrivacyCenter);
  registry.add<DialogMask>("DialogMask");

  static bool connected = false;
  if (connected) return;
  connected = true;
  UserLoginObj::configCheckStarted.add([] {
    // The payment layer's shop configuration reply closes it (also when the request fails).
    SDialogManager::instance().OpenDialog<NetLoadingDialog>();
  });
  UserLoginObj::silentLoginRequested.add([](std::function<void(bool)> done) {
    // A refused host is reported at start, once, and gets no request: the game plays offline.
    if (!ApiHost::Check(LoginNetManager::URL())) {
      LoginNetManager::KeepLastBalance();
      if (done) done(false);
      return;
    }
    LoginNetManager::instance()->QuiteLoginLastUser(std::move(done));
  });
  UserLoginObj::accountDialogRequested.add([] { SDialogManager::instance().OpenDialog<AccountDialog>(); });
}
