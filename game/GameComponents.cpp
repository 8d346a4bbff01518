#include "game/GameComponents.h"

#include "account/DiamondKeeper.h"
#include "account/RegisterAccount.h"
#include "economy/GameWallet.h"
#include "economy/PurchaseBroker.h"
#include "engine/core/MainThreadQueue.h"
#include "payment/OfferSales.h"
#include "payment/RegisterPayment.h"
#include "economy/RegisterEconomyCore.h"
#include "economy/RegisterEconomyHero.h"
#include "economy/RegisterEconomyProgress.h"
#include "economy/RegisterEconomyRows.h"
#include "economy/RegisterEconomyShop.h"
#include "economy/RegisterEconomySkills.h"
#include "economy/RegisterEconomyStore.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/data/Registry.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/RegisterRender.h"
#include "engine/ui/RegisterUi.h"
#include "framework/shell/RegisterShell.h"
#include "framework/ui/RegisterFrameworkUi.h"
#include "world/Launcher.h"
#include "world/RegisterWorldBirds.h"
#include "world/RegisterWorldEnd.h"
#include "world/RegisterWorldHelpers.h"
#include "world/RegisterWorldHud.h"
#include "world/RegisterWorldStory.h"
#include "world/RegisterWorldTown.h"
#include "world/RegisterWorldTutorial.h"
#include "world/RegisterWorldTv.h"

void registerGameComponents() {
  static bool done = false;
  if (done) return;
  done = true;

  eng::registerUiComponents();
  eng::registerRenderComponents();
  eng::registerAnimComponents();
  eng::registerAudioComponents();
  eng::registerPhysicsComponents();

  eng::Registry& registry = eng::Registry::instance();
  registerShellComponents(registry);
  RegisterFrameworkUi();
  registerEconomyCore(registry);
  registerEconomyRows(registry);
  registerEconomyProgress(registry);
  registerWorldHud(registry);
  registerAccountComponents(registry);
  registerPaymentComponents(registry);  // after the account's: its loading dialog opens first
  registerWorldHelpers(registry);
  registerEconomyHero(registry);
  registerEconomyShop(registry);
  registerEconomySkills(registry);
  registerWorldTown(registry);
  registerWorldTv(registry);
  registerEconomyStore(registry);
  registerWorldStory(registry);
  registerWorldEnd(registry);
  registerWorldBirds(registry);
  registerWorldTutorial(registry);
  registry.add<Launcher>("Launcher").field("key", &Launcher::key);

  // The wallet signals every diamond change; the account keeps and uploads it.
  GameWallet::diamondsChanged().add(&DiamondKeeper::OnWalletChanged);
  // A new one-time grant of an account travels with its balance.
  GameWallet::grantRecorded().add(&DiamondKeeper::OnGrantRecorded);

  // A sold offer is granted by the purchase grants of the game scene: at once when they are
  // there, else as soon as the scene starts them. On the next frame, so that a scene that has
  // just started has every offer component started too.
  const auto settleOffers = [] {
    eng::MainThreadQueue::post([] {
      if (!PurchaseBroker::Instance || OfferSales::owed().empty()) return;
      OfferSales::settle([](int product) {
        if (PurchaseBroker* broker = PurchaseBroker::Instance) broker->onPurchaseSuccessful(product);
      });
    });
  };
  OfferSales::owedAdded().add(settleOffers);
  PurchaseBroker::started().add(settleOffers);
}
