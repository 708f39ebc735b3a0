#pragma once
// The one purchase manager of the run: it registers the product list with the device's
// purchase service, keeps the product catalogue with the store's display prices (cached
// across runs), starts purchases, and grants what a completed purchase pays: coins, mines or
// ad removal. The shop, its product buttons and the hot-pack offer are views over it.
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/purchases/PurchaseService.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UiEvent.h"

namespace game {

class IAPManager : public engine::ComponentOf<IAPManager>, public engine::StoreListener {
  public:
    struct IAPItem {
        std::string price;
        std::string packName;
        // Reward key ("coin", "mine", "removeads") and amount, in display order.
        std::vector<std::pair<std::string, int>> rewards;

        bool Has(std::string_view key) const;
        int Reward(std::string_view key) const;
    };
    // Product identifier and entry, in the order of productIDs.
    using Catalogue = std::vector<std::pair<std::string, IAPItem>>;

    static constexpr const char* kCataloguePath = "Data/IAP_Details";
    static constexpr std::string_view kRemoveAdsKey = "removeads";
    // Ad removal is looked for from this index of productIDs on.
    static constexpr std::size_t kFirstAdRemovalIndex = 6;

    static inline engine::Ref<IAPManager> inst;

    std::vector<std::string> productIDs;
    engine::StoreController* storeController = nullptr;
    engine::ExtensionProvider* extensionProvider = nullptr;
    std::set<std::string> purchasedNonConsumables;
    engine::UiEvent<> OnInitializedSuccessfully;
    engine::UiEvent<const engine::Product&> OnProductPurchased;
    Catalogue iAPSavedDataDictonary;

    void InitilizitionIAP();
    bool IsInitialized() const { return storeController && extensionProvider; }
    void BuyProduct(const std::string& productId);
    const engine::Product* GetProductInformation(const std::string& productId) const;
    bool IsProductPurchased(const std::string& productId) const;
    void RestorePurchases();
    void LoadIAPData(bool loadNew);
    // The catalogue entry of a product, or null.
    const IAPItem* FindItem(std::string_view productId) const;

    void OnInitialized(engine::StoreController& controller, engine::ExtensionProvider& extensions) override;
    void OnInitializeFailed(engine::InitializationFailureReason reason) override;
    using engine::StoreListener::OnInitializeFailed;
    engine::PurchaseProcessingResult ProcessPurchase(const engine::PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) override;

    // The catalogue's JSON form, as the resource and the cache hold it. An unreadable text
    // gives an empty catalogue and a log line.
    static Catalogue ParseCatalogue(std::string_view json);
    static std::string CatalogueJson(const Catalogue& catalogue);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnProductPurchases(const engine::Product& product);
    void GivePurchasedRewardIAP(const engine::Product& product);
    static Catalogue LoadCatalogueResource();

    // Transactions already granted in this run: a store that reports one twice pays once.
    std::set<std::string> grantedTransactions_;
};

}  // namespace game
