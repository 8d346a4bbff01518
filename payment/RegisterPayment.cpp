#include "payment/RegisterPayment.h"

#include "account/SGameDataManager.h"
#include "engine/data/Registry.h"
#include "framework/core/SPlayer.h"
#include "framework/shell/UserLoginObj.h"
#include "payment/WebPayManager.h"

void registerPaymentComponents(eng::Registry& /*registry*/) {
  static bool connected = false;
  if (connected) return;
  connected = true;
  SPlayer::initialised().add([] {
    WebPayManager::instance();
    SGameDataManager::instance();
  });
  UserLoginObj::configCheckStarted.add([] {
    WebPayManager* manager = WebPayManager::instance();
    manager->GetShopConfigData();
    manager->GetGuideOpenData(WebPayManager::GuideConfigKey::LevelGuideOpen);
    manager->GetGuideOpenData(WebPayManager::GuideConfigKey::GameDurationOpen);
  });
}
