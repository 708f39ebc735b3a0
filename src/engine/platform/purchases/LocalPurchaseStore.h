#pragma once
// The desktop's stand-in for a phone's in-app purchase store. It behaves the way the real
// stores do as far as the game can tell: starting needs the network; products carry the
// localized prices of its listings; a purchase opens a payment sheet the player buys or
// cancels; a paid purchase is handed to the game in a later frame and stays pending, kept by
// the account, until the game completes it, so a purchase the game never received is
// delivered again at the next start. Like Google Play, starting also delivers every
// non-consumable the account owns that this install has not yet been given (a fresh install
// gets them back), and does so before reporting that it is ready. What this install was
// already given is noted in the key-value store under kFinishedKey, in the same transaction as
// the game's grant (the game grants inside ProcessPurchase), so a kill never loses a purchase
// nor gives it twice; what the account owns lives in the account file beside it, and a purchase
// the account still holds as pending but the install noted as given is only finished there. Every callback
// comes in a later frame, on the game thread, right after the components' Update.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/purchases/LocalStoreSettings.h"
#include "engine/platform/purchases/PurchaseAccount.h"
#include "engine/platform/purchases/PurchaseService.h"
#include "engine/platform/purchases/PurchaseSheet.h"

namespace engine {

class LocalPurchaseStore final : public SceneSystem,
                                 public PurchaseService,
                                 public StoreController,
                                 public ExtensionProvider {
  public:
    static constexpr std::string_view kFinishedKey = "Platform.Purchases.Finished";
    static constexpr std::string_view kAccountFileName = "purchase-account.json";

    // `install` (this game install's store) must outlive the scene. Installs itself as the
    // purchase service; uninstalls when the scene goes.
    LocalPurchaseStore(Scene& scene, KeyValueStore& install, std::filesystem::path accountFile,
                       LocalStoreSettings settings);
    ~LocalPurchaseStore() override;

    void Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) override;
    void ForgetListener(const StoreListener* listener) override;

    const std::vector<Product>& all() const override { return products_; }
    const Product* WithID(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;

    void RestoreTransactions(std::function<void(bool)> done) override;

    void AfterUpdate(float dt) override;
    void SceneClosing() override;

    LocalStoreSettings& settings() { return settings_; }
    const PurchaseAccount& account() const { return account_; }
    bool isInitialized() const { return initialized_; }
    // The payment sheet on screen, or null.
    PurchaseSheet* sheet() const { return sheet_.Get(); }

  private:
    struct Pending {
        double due;
        std::int64_t postedFrame;
        std::uint64_t order;
        std::function<void()> call;
    };
    void Post(float delaySeconds, std::function<void()> call);
    void CompleteInitialization();
    void Answer(const std::string& productId, bool bought);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    // Hands a paid purchase to the game; finished when the game says it is complete.
    void Deliver(const PurchaseAccount::Transaction& transaction);
    Product ProductFor(const std::string& productId) const;
    static bool Offline();
    void LoadFinished();
    void SaveFinished() const;

    Scene& scene_;
    KeyValueStore& install_;
    PurchaseAccount account_;
    LocalStoreSettings settings_;
    StoreListener* listener_ = nullptr;
    std::vector<Product> products_;
    std::set<std::string> finished_;  // transactions this install was given
    bool initialized_ = false;
    bool paymentUnderWay_ = false;
    Ref<PurchaseSheet> sheet_;
    std::vector<Pending> pending_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
