#pragma once
// The device's in-app purchase service as the game sees a store SDK: it is started once with
// the product list and a listener; when it is ready it hands the listener a controller (the
// products with their store prices, starting a purchase) and the extensions (restoring on
// Apple's stores). Every completed purchase reaches the listener once through
// ProcessPurchase, also those delivered again at start-up or by a restore. All callbacks come
// on the game thread in a later frame, never inside the call that caused them. The app
// installs the platform's service (the local store on the desktop); where there is none,
// Installed() is null and nothing can be bought.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/purchases/PurchaseTypes.h"

namespace engine {

class StoreController {
  public:
    virtual ~StoreController() = default;
    virtual const std::vector<Product>& all() const = 0;
    // Null when the product was not listed.
    virtual const Product* WithID(const std::string& productId) const = 0;
    // The answer is a ProcessPurchase or an OnPurchaseFailed, later.
    virtual void InitiatePurchase(const std::string& productId) = 0;
};

class ExtensionProvider {
  public:
    virtual ~ExtensionProvider() = default;
    // Apple's restore: every non-consumable the account owns is delivered again through
    // ProcessPurchase, then `done` says whether the store could be asked.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

class StoreListener {
  public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller, ExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason, const std::string&) {}
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class PurchaseService {
  public:
    virtual ~PurchaseService() = default;

    // The listener must stay alive until it is forgotten.
    virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) = 0;
    // Nothing more reaches `listener` (it is going away); its purchases stay with the store.
    virtual void ForgetListener(const StoreListener* listener) = 0;

    static PurchaseService* Installed();
    // The service must stay alive while installed; nullptr uninstalls.
    static void Install(PurchaseService* service);
};

}  // namespace engine
