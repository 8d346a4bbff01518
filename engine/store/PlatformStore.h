#pragma once
// The platform's in-app purchase service, as the game uses it: game services that start
// asynchronously, a store set up with consumable product ids that reports to one listener,
// products with their localized price, purchases that stay with the store until the game says
// they are complete, and a restore of past transactions. This machine has no such service: the
// local stand-in (LocalStore) takes its place unless another store is installed.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7
};
// What the listener answers for a delivered purchase: Complete lets the store finish it; Pending
// keeps it with the store until ConfirmPendingPurchase.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

std::string_view name(InitializationFailureReason reason);
std::string_view name(PurchaseFailureReason reason);

struct StoreProduct {
  std::string definitionId;     // the id the game set the store up with
  std::string storeSpecificId;  // the id at the store (the same here)
  std::string localizedPriceString;
  bool availableToPurchase = false;
};

struct PurchaseEventArgs {
  StoreProduct purchasedProduct;
  std::string transactionID;  // the store's own id of this purchase; the same when it is delivered again
};

// Every callback runs on the main thread, on a frame after the call that caused it.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason failureReason) = 0;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason error, std::string_view message) = 0;
};

class PlatformStore {
 public:
  virtual ~PlatformStore() = default;

  // done(error) once, possibly off the main thread; no error means the services are up.
  virtual void InitializeServices(std::function<void(std::optional<std::string> error)> done) = 0;
  // Sets the store up; the listener then hears OnInitialized or OnInitializeFailed, and after
  // OnInitialized every purchase the store holds as not yet complete is delivered again.
  virtual void Initialize(StoreListener* listener, std::vector<std::string> consumableIds) = 0;
  // The listener goes away: nothing more is delivered to it (a purchase stays with the store).
  virtual void RemoveListener(StoreListener* listener) = 0;
  // The product the store lists under `id` once set up; none otherwise.
  virtual std::optional<StoreProduct> WithID(std::string_view id) const = 0;
  virtual void InitiatePurchase(std::string_view productId) = 0;
  virtual void ConfirmPendingPurchase(std::string_view transactionId) = 0;
  // The Apple stores' restore; done(ok) once. Restored purchases arrive as ordinary ones.
  virtual void RestoreTransactions(std::function<void(bool ok)> done) = 0;

  // The installed store, else the local stand-in.
  static PlatformStore& current();
  // Installs a store the caller owns (nullptr: back to the stand-in); it must outlive its use.
  static void use(PlatformStore* store);
};

}  // namespace eng
