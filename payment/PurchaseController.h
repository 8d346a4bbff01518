#pragma once
// Store purchases of the shop (when the build setting IapModel is on): sets the platform store up
// with the shop rows' store product ids once the shop configuration has arrived, buys a product,
// answers the store's callbacks and grants the diamonds of a completed purchase. A purchase is
// granted once: the diamonds and the transaction's "granted" mark are saved together before the
// store hears that the purchase is complete, and a purchase the store delivers again (the game
// stopped in between) is recognised by that mark and only completed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/store/PlatformStore.h"

class PurchaseController : public eng::Component, public eng::StoreListener {
 public:
  static inline PurchaseController* Instance = nullptr;
  // Both present once the store reported that it is ready; they stay for the process.
  static inline eng::PlatformStore* m_StoreController = nullptr;
  static inline eng::PlatformStore* m_StoreExtensionProvider = nullptr;

  bool m_PurchaseInProgress = false;
  std::int32_t initTime = 0;  // set-up retries made after failures with a message

  static constexpr const char* kGrantedPrefix = "iap_granted_";

  // Sets the store up unless it is already.
  void Init();
  void InitializePurchasing();
  void BuyProduct(std::string productId);
  // The store's localized price text; "" while the store is not ready or does not list it.
  std::string GetPrice(std::string_view product) const;
  std::optional<eng::StoreProduct> GetProductInfo(std::string_view _id) const;
  static bool IsInitialized();
  void RestorePurchases();

  void OnInitializeFailed(eng::InitializationFailureReason error) override;
  eng::PurchaseProcessingResult ProcessPurchase(const eng::PurchaseEventArgs& args) override;
  void OnPurchaseFailed(const eng::StoreProduct& product, eng::PurchaseFailureReason failureReason) override;
  void OnInitialized() override;
  void OnInitializeFailed(eng::InitializationFailureReason error, std::string_view message) override;

  // Signals up: a purchase's diamonds are saved (raised before the store hears it is complete,
  // with the transaction id), and a purchase that ended without a grant (with the reason).
  static eng::Event<const std::string&>& purchaseGranted();
  static eng::Event<eng::PurchaseFailureReason>& purchaseFailed();

  void awake() override;
  void onDestroy() override;

  static void ResetStatics();
};
