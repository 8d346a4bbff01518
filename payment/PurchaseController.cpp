/*
 * Turns store callbacks into granted goods. Set-up runs in steps: the game services start first,
 * then a queued main-thread step hands the store the product ids and this listener, and
 * OnInitialized fills the two static store pointers. Buying, prices, product lookups and restoring
 * do nothing useful until both pointers are set. A finished purchase comes back through
 * ProcessPurchase, which grants, marks and saves before it raises the signals.
 */
#include "payment/PurchaseController.h"

#include "account/SGameDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Platform.h"
#include "engine/store/Prefs.h"
#include "framework/core/SPlayer.h"
#include "framework/shell/UserLoginObj.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "payment/OfferSales.h"

namespace {
// Registers the reset at static initialisation, before any controller exists, so that the static
// pointers don't outlive an engine reset.
const bool kResetRegistered = (eng::Engine::addResetHook(&PurchaseController::ResetStatics), true);

// Both test helpers read the start-up object on every call and fall back to "off" and an empty id
// when there is none.
bool iapTest() {
  const UserLoginObj* startup = UserLoginObj::instance();
  return startup && startup->gameConfig.IapTest;
}
std::string testProductId() {
  const UserLoginObj* startup = UserLoginObj::instance();
  return startup ? startup->gameConfig.IapTestProductID() : std::string();
}
}  // namespace

// Clears just the statics; the listener registration is removed in onDestroy.
void PurchaseController::ResetStatics() {
  Instance = nullptr;
  m_StoreController = nullptr;
  m_StoreExtensionProvider = nullptr;
}

// The event lives in a function-local static, so it exists on first use whatever the
// initialisation order of the files that subscribe to it.
eng::Event<const std::string&>& PurchaseController::purchaseGranted() {
  static eng::Event<const std::string&> event;
  return event;
}

eng::Event<eng::PurchaseFailureReason>& PurchaseController::purchaseFailed() {
  static eng::Event<eng::PurchaseFailureReason> event;
  return event;
}

void PurchaseController::awake() {
  // The latest controller to awake becomes the Instance; its object then survives scene changes,
  // so store callbacks keep a live listener.
  Instance = this;
  eng::DontDestroyOnLoad(gameObject());
  // The main-thread context is the engine's queue: steps posted from any thread run on a frame.
}

void PurchaseController::onDestroy() {
  eng::PlatformStore::current().RemoveListener(this);
  // A second controller may have taken over Instance already, so an older one clears it only when
  // it still points here.
  if (Instance == this) Instance = nullptr;
}

bool PurchaseController::IsInitialized() { return m_StoreController && m_StoreExtensionProvider; }

void PurchaseController::Init() {
  if (!m_StoreController) InitializePurchasing();
}

void PurchaseController::InitializePurchasing() {
  eng::Log::info("PurchaseController InitializePurchasing start");
  if (IsInitialized()) return;
  // The services answer later, when the component may be gone. The weak handle is tested again in
  // the queued step, and a destroyed controller ends the set-up there.
  eng::Ref<PurchaseController> self(this);
  eng::PlatformStore::current().InitializeServices([self](std::optional<std::string> error) {
    if (error) {
      eng::Log::error("PurchaseController: the game services failed to initialise: " + *error);
      return;
    }
    eng::Log::info("PurchaseController: the game services are initialised");
    eng::MainThreadQueue::post([self] {
      PurchaseController* controller = self.get();
      if (!controller) return;
      // The ids are gathered inside the queued step, so they reflect the shop rows at that moment.
      // In test mode the test product comes first, in addition to the rows.
      std::vector<std::string> ids;
      if (iapTest()) ids.push_back(testProductId());
      for (const GeneralProductItemData& row : Util::GetShopItemData()) ids.push_back(row.IapProductId);
      eng::PlatformStore::current().Initialize(controller, std::move(ids));
      controller->RestorePurchases();
      eng::Log::info("PurchaseController InitializePurchasing end");
    });
  });
}

void PurchaseController::BuyProduct(std::string productId) {
  // The test product replaces whatever was asked for, before any lookup, so every button buys the
  // same item in test mode.
  if (iapTest()) productId = testProductId();
  if (!IsInitialized()) {
    eng::Log::info("BuyProductID FAIL. Not initialized. 初始化失败");
    return;
  }
  // The store may know a product without offering it, so both conditions are tested before the
  // purchase starts. The result arrives later in ProcessPurchase or OnPurchaseFailed.
  const auto product = m_StoreController->WithID(productId);
  if (!product || !product->availableToPurchase) {
    eng::Log::info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase :" +
                   productId + " ");
    return;
  }
  eng::Log::info("Purchasing product asychronously: '" + product->definitionId + "'");
  m_StoreController->InitiatePurchase(product->definitionId);
}

std::string PurchaseController::GetPrice(std::string_view product) const {
  if (!IsInitialized()) return "";
  const auto p = m_StoreController->WithID(product);
  return p ? p->localizedPriceString : "";
}

std::optional<eng::StoreProduct> PurchaseController::GetProductInfo(std::string_view _id) const {
  eng::Log::info("PurchaseController GetProductInfo: " + std::string(_id));
  if (!IsInitialized()) return std::nullopt;
  // The temporary test id lives until the end of this full expression, long enough for the lookup;
  // don't move the view into a variable of its own.
  return m_StoreController->WithID(iapTest() ? std::string_view(testProductId()) : _id);
}

void PurchaseController::RestorePurchases() {
  if (!IsInitialized()) {
    eng::Log::info("RestorePurchases FAIL. Not initialized.");
    return;
  }
  // Restoring is asked for on iPhone only; other platforms log and return. The callback reports
  // just whether the restore ran, and grants nothing itself.
  if (eng::Platform::current() != eng::Platform::IPhone) {
    eng::Log::info(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") +
                   (eng::Platform::current() == eng::Platform::Android ? "Android" : "Desktop"));
    return;
  }
  eng::Log::info("RestorePurchases started ...");
  m_StoreExtensionProvider->RestoreTransactions([](bool ok) {
    eng::Log::info(std::string("RestorePurchases continuing: ") + (ok ? "True" : "False") +
                   ". If no further messages, no purchases available to restore.");
  });
}

void PurchaseController::OnInitialized() {
  eng::Log::info("PurchaseController OnInitialized");
  // Both pointers refer to the same store object. They are set before the event goes out, because
  // its subscribers may ask for prices at once and IsInitialized must already be true.
  m_StoreController = &eng::PlatformStore::current();
  m_StoreExtensionProvider = m_StoreController;
  SPlayer::listener().EmitEvent(SPlayer::EventType::OnIAPInitFinish);
}

void PurchaseController::OnInitializeFailed(eng::InitializationFailureReason error) {
  eng::Log::info("OnInitializeFailed InitializationFailureReason:" + std::string(eng::name(error)));
}

void PurchaseController::OnInitializeFailed(eng::InitializationFailureReason error, std::string_view message) {
  eng::Log::info("OnInitializeFailed InitializationFailureReason:" + std::string(eng::name(error)) + " message:" +
                 std::string(message));
  // The counter starts at 0 and is tested before it grows, so the values 0, 1 and 2 each allow a
  // retry: three in all, and a fourth failure is only logged. The overload without a message never
  // retries.
  if (initTime <= 2) {
    InitializePurchasing();
    ++initTime;
  }
}

eng::PurchaseProcessingResult PurchaseController::ProcessPurchase(const eng::PurchaseEventArgs& args) {
  const std::string& id = args.purchasedProduct.definitionId;
  eng::Log::info("IAP ProcessPurchase:" + id);
  // The mark is keyed by transaction and not by product, so the same product can be bought again
  // while one transaction delivered twice finds its own mark.
  const std::string mark = kGrantedPrefix + args.transactionID;
  if (args.transactionID.empty()) {
    // Without an id the purchase could not be recognised when delivered again.
    eng::Log::error("PurchaseController: a purchase of " + id + " came without a transaction id; it is not granted");
    return eng::PurchaseProcessingResult::Pending;
  }
  if (eng::Prefs::GetInt(mark, 0) != 0) {
    eng::Log::info("PurchaseController: the purchase " + args.transactionID + " was granted before; it is only completed");
    return eng::PurchaseProcessingResult::Complete;
  }
  // The test amount is added on top of whatever the loop below grants for matching rows.
  if (iapTest()) SGameDataManager::AddGems(10000);
  bool owed = false;
  // The loop doesn't stop at the first match: if two rows share a store id, both grant.
  for (const GeneralProductItemData& row : Util::GetShopItemData()) {
    if (row.IapProductId != id) continue;
    // An offer's row owes its grant instead of diamonds.
    if (const auto grant = OfferSales::grantOf(row.itemType)) {
      OfferSales::owe(*grant);
      owed = true;
    } else {
      SGameDataManager::AddGems(row.propCount);
    }
  }
  // The wallet's diamonds (or the owed grant) and the mark go to the store in one transaction.
  eng::Prefs::SetInt(mark, 1);
  // The save comes before the signals and the Complete result. If the game stopped after
  // completing but before saving, the store would have closed a purchase whose grant was lost.
  eng::Prefs::Save();
  purchaseGranted().raise(args.transactionID);
  if (owed) OfferSales::owedAdded().raise();
  return eng::PurchaseProcessingResult::Complete;
}

void PurchaseController::OnPurchaseFailed(const eng::StoreProduct& product, eng::PurchaseFailureReason failureReason) {
  eng::Log::info("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                 "', PurchaseFailureReason: " + std::string(eng::name(failureReason)));
  // The player hears how it ended; nothing was granted.
  UIManager::ShowTips(failureReason == eng::PurchaseFailureReason::UserCancelled
                          ? "Purchase cancelled: nothing was charged."
                          : "The purchase did not go through: nothing was charged.");
  // Raised for a cancellation as well as for a real failure; subscribers tell them apart by the
  // reason.
  purchaseFailed().raise(failureReason);
}
