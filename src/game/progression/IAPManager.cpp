/*
 * Runs a purchase from product list to reward. InitilizitionIAP hands the list to the purchase
 * service, which answers through OnInitialized or OnInitializeFailed; both call LoadIAPData, which
 * rebuilds the catalogue and refreshes an open shop. BuyProduct starts a purchase, then
 * ProcessPurchase filters repeated transactions and raises OnProductPurchased, whose listener from
 * Start grants the reward. Until both store pointers are set, buying and restoring are refused,
 * while FindItem already answers from the catalogue loaded in Awake.
 */
#include "game/progression/IAPManager.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/core/GameManager.h"
#include "game/core/GameStore.h"
#include "game/core/GeneralDataManager.h"
#include "game/progression/ShopManager.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

constexpr std::string_view kShopSavedDataKey = "ShopSavedDatas";

void Toast(const std::string& text) {
    if (GameManager* manager = GameManager::Inst()) manager->MakeToast(text);
}

ShopManager* OpenShop() {
    return ShopManager::inst.Get();
}

// The loader covers the shop while a purchase is under way, so the refusals in BuyProduct and the
// handlers of success and failure all come through here. With no shop open it does nothing.
void HideShopLoader() {
    if (ShopManager* shop = OpenShop())
        if (shop->loader) shop->loader->SetActive(false);
}

void HideRemoveAdsButton() {
    if (ShopManager* shop = OpenShop())
        if (shop->removeAdsButton) shop->removeAdsButton->SetActive(false);
}

bool TestMode() {
    const GDM* data = GDM::Inst();
    return data && data->testMode;
}

}  // namespace

bool IAPManager::IAPItem::Has(std::string_view key) const {
    return std::any_of(rewards.begin(), rewards.end(),
                       [&](const auto& reward) { return reward.first == key; });
}

// Zero stands both for an absent key and for a listed amount of 0; Has tells the two apart.
int IAPManager::IAPItem::Reward(std::string_view key) const {
    for (const auto& [name, amount] : rewards)
        if (name == key) return amount;
    return 0;
}

// One bad entry rejects the whole text: a missing field, a wrong type or a bad amount throws, and
// the catch drops what was read so far, so callers get a full catalogue or none.
IAPManager::Catalogue IAPManager::ParseCatalogue(std::string_view json) {
    Catalogue catalogue;
    try {
        // ordered_json keeps the keys in file order. LoadIAPData pairs entries with productIDs by
        // index, so a plain json object, which sorts its keys, could put prices on the wrong
        // products.
        const auto parsed = nlohmann::ordered_json::parse(json);
        if (!parsed.is_object()) throw nlohmann::json::type_error::create(302, "not an object", &parsed);
        for (const auto& [id, entry] : parsed.items()) {
            IAPItem item;
            item.price = entry.at("price").get<std::string>();
            item.packName = entry.at("packName").get<std::string>();
            // 2500 passes; 2500.0 is a floating-point number and is refused, as is 3000000000,
            // which is above the usual int limit of 2147483647.
            for (const auto& [key, amount] : entry.at("rewards").items()) {
                // Converting 1e30 or -5 to a count would be undefined or take coins away.
                if (!amount.is_number_integer() || amount.get<long long>() < 0 ||
                    amount.get<long long>() > std::numeric_limits<int>::max())
                    throw nlohmann::json::type_error::create(302, "a reward is not a count", &amount);
                item.rewards.emplace_back(key, amount.get<int>());
            }
            catalogue.emplace_back(id, std::move(item));
        }
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("product catalogue is unreadable: ", e.what());
        catalogue.clear();
    }
    return catalogue;
}

// Writes the three fields ParseCatalogue demands, in list order, so the cached text can be read
// back. A field added to IAPItem has to be handled in both methods.
std::string IAPManager::CatalogueJson(const Catalogue& catalogue) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [id, item] : catalogue) {
        nlohmann::ordered_json rewards = nlohmann::ordered_json::object();
        for (const auto& [key, amount] : item.rewards)
            rewards[key] = amount;
        json[id] = {{"price", item.price}, {"packName", item.packName}, {"rewards", rewards}};
    }
    return json.dump();
}

IAPManager::Catalogue IAPManager::LoadCatalogueResource() {
    const auto text = engine::Resources::LoadText(kCataloguePath);
    if (!text) {
        engine::Log::Error("no product catalogue at ", kCataloguePath);
        return {};
    }
    return ParseCatalogue(text->text);
}

// The pointer leads into the catalogue vector and dies when LoadIAPData clears it, so use it at
// once or copy the entry.
const IAPManager::IAPItem* IAPManager::FindItem(std::string_view productId) const {
    for (const auto& [id, item] : iAPSavedDataDictonary)
        if (id == productId) return &item;
    return nullptr;
}

void IAPManager::Awake() {
    inst = this;
    // Read from the resource here, so that entries can be shown even if the store never answers.
    iAPSavedDataDictonary = LoadCatalogueResource();
    purchasedNonConsumables.clear();
}

void IAPManager::Start() {
    // Offline this skips the service, and purchases are refused until InitilizitionIAP is called
    // and answered.
    if (GameManager::Is_Internet_Available()) InitilizitionIAP();
    engine::Ref<IAPManager> self = this;
    // ProcessPurchase itself gives nothing; without this listener a purchase would complete with
    // no reward.
    OnProductPurchased.AddListener([self](const engine::Product& product) {
        if (self) self->OnProductPurchases(product);
    });
}

// The service was handed this object as its listener and must drop it before it is gone. The two
// store pointers are borrowed, so they are cleared, not deleted.
void IAPManager::OnDestroy() {
    if (engine::PurchaseService* service = engine::PurchaseService::Installed())
        service->ForgetListener(this);
    storeController = nullptr;
    extensionProvider = nullptr;
}

void IAPManager::InitilizitionIAP() {
    engine::PurchaseService* service = engine::PurchaseService::Installed();
    if (!service) {
        engine::Log::Warning("IAP: this device has no purchase service");
        return;
    }
    std::vector<engine::ProductDefinition> products;
    // The key may stand anywhere in the id. The type matters later: ProcessPurchase records
    // whatever is not consumable in purchasedNonConsumables.
    for (const std::string& id : productIDs)
        products.push_back({id, id.find(kRemoveAdsKey) != std::string::npos
                                    ? engine::ProductType::NonConsumable
                                    : engine::ProductType::Consumable});
    service->Initialize(products, this);
}

void IAPManager::OnInitialized(engine::StoreController& controller, engine::ExtensionProvider& extensions) {
    // Both pointers are set before LoadIAPData, which asks IsInitialized before it reads the
    // store's prices. The reload passes true so that a cache from an earlier run cannot hide the
    // current ones.
    storeController = &controller;
    extensionProvider = &extensions;
    LoadIAPData(true);
    if (GDM::purchaseAdsRemove() || TestMode()) return;
    // With eight ids, positions 6 and 7 are checked; with six or fewer, none is.
    for (std::size_t i = kFirstAdRemovalIndex; i < productIDs.size(); ++i) {
        if (!IsProductPurchased(productIDs[i])) continue;
        GDM::purchaseAdsRemove(true);
        HideRemoveAdsButton();
    }
}

void IAPManager::OnInitializeFailed(engine::InitializationFailureReason reason) {
    // Passing false prefers the cache, so prices the store gave in an earlier run can still be
    // shown.
    LoadIAPData(false);
    engine::Log::Info("IAP initialization failed: ", engine::InitializationFailureReasonName(reason));
}

// With loadNew the cache is ignored; without it, a cache that parses to at least one entry is used
// as it is. In the other cases the resource is loaded, given the store's prices if the store is
// ready, and written back to the cache.
void IAPManager::LoadIAPData(bool loadNew) {
    iAPSavedDataDictonary.clear();
    const std::string cached = GDM::shopSavedData();
    if (!cached.empty() && !loadNew) {
        iAPSavedDataDictonary = ParseCatalogue(cached);
        // The resource is written over it below; what was there stays readable aside.
        if (iAPSavedDataDictonary.empty()) GameStore::Get().SetAside(kShopSavedDataKey);
    }
    // An unreadable cache is as good as none: the resource takes its place.
    if (iAPSavedDataDictonary.empty()) {
        iAPSavedDataDictonary = LoadCatalogueResource();
        if (IsInitialized()) {
            // The lists are paired by index, so the shorter one bounds the loop: eight ids and six
            // entries give six look-ups.
            const std::size_t count = std::min(productIDs.size(), iAPSavedDataDictonary.size());
            for (std::size_t i = 0; i < count; ++i)
                // A product the store does not list keeps the catalogue's own price.
                if (const engine::Product* product = storeController->WithID(productIDs[i]);
                    product && !product->metadata.localizedPriceString.empty())
                    iAPSavedDataDictonary[i].second.price = product->metadata.localizedPriceString;
        }
        GDM::shopSavedData(CatalogueJson(iAPSavedDataDictonary));
    }
    // Started last, so an open shop builds its list from the finished catalogue.
    if (ShopManager* shop = OpenShop()) shop->StartCoroutine(shop->SetupIAPList());
}

void IAPManager::BuyProduct(const std::string& productId) {
    if (!IsInitialized()) {
        engine::Log::Warning("IAP: BuyProduct FAIL. Not initialized.");
        // Nothing will answer: the shop must not stay busy.
        HideShopLoader();
        return;
    }
    const engine::Product* product = storeController->WithID(productId);
    if (product && product->availableToPurchase) {
        engine::Log::Info("IAP: purchasing product asynchronously: ", productId);
        // This only hands over the request. The answer comes through ProcessPurchase or
        // OnPurchaseFailed, so the loader is left on.
        storeController->InitiatePurchase(productId);
        return;
    }
    engine::Log::Warning("IAP: BuyProduct FAIL. ", productId,
                         " does not exist or is not available for purchase");
    HideShopLoader();
}

const engine::Product* IAPManager::GetProductInformation(const std::string& productId) const {
    return IsInitialized() ? storeController->WithID(productId) : nullptr;
}

// Answers from the set that ProcessPurchase fills and Awake empties, so it covers purchases
// reported in this run; the stored sign of ad removal is GDM::purchaseAdsRemove.
bool IAPManager::IsProductPurchased(const std::string& productId) const {
    return purchasedNonConsumables.contains(productId);
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) {
        engine::Log::Warning("IAP: RestorePurchases FAIL. Not initialized.");
        return;
    }
    if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) {
        engine::Log::Info("IAP: RestorePurchases is not needed on this platform");
        return;
    }
    // What is restored comes back through ProcessPurchase.
    extensionProvider->RestoreTransactions([](bool) {});
}

engine::PurchaseProcessingResult IAPManager::ProcessPurchase(const engine::PurchaseEventArgs& args) {
    const engine::Product& product = args.purchasedProduct;
    engine::Log::Info("IAP: ProcessPurchase ", product.definition.id, " ", product.transactionID);
    // insert gives false for an id already in the set, so a repeated report is answered Complete
    // with no second grant. Empty ids cannot be told apart and skip the test.
    if (!product.transactionID.empty() && !grantedTransactions_.insert(product.transactionID).second) {
        engine::Log::Info("IAP: transaction ", product.transactionID, " was already granted in this run");
        return engine::PurchaseProcessingResult::Complete;
    }
    if (product.definition.type != engine::ProductType::Consumable)
        purchasedNonConsumables.insert(product.definition.id);
    OnProductPurchased.Invoke(product);
    return engine::PurchaseProcessingResult::Complete;
}

void IAPManager::OnProductPurchases(const engine::Product& product) {
    // Hidden before the grant, so the shop is freed even when the product has no catalogue entry.
    HideShopLoader();
    GivePurchasedRewardIAP(product);
}

void IAPManager::GivePurchasedRewardIAP(const engine::Product& product) {
    const IAPItem* found = FindItem(product.definition.id);
    if (!found) {
        engine::Log::Error("IAP: no catalogue entry for ", product.definition.id, ", nothing granted");
        return;
    }
    // Granted before ProcessPurchase answers, so the store notes the purchase finished in the
    // same transaction as the grant: a killed game has both or neither.
    const IAPItem& item = *found;
    const bool coin = item.Has("coin");
    const bool mine = item.Has("mine");
    // Tested first, because a bundle of both would also match either single branch and pay only
    // half. Coin 500 with mine 3 shows "500 coins And 3 mines Added".
    if (coin && mine) {
        PlayerProgress::AddCoins(item.Reward("coin"));
        PlayerProgress::AddMines(item.Reward("mine"));
        Toast(std::to_string(item.Reward("coin")) + " coins And " + std::to_string(item.Reward("mine")) +
              " mines Added");
    } else if (coin) {
        PlayerProgress::AddCoins(item.Reward("coin"));
        Toast("+" + std::to_string(item.Reward("coin")) + " Added");
    } else if (mine) {
        PlayerProgress::AddMines(item.Reward("mine"));
        Toast("+" + std::to_string(item.Reward("mine")) + " Added");
    } else if (item.Has(kRemoveAdsKey)) {
        // Storing the flag takes the ads down as well.
        GDM::purchaseAdsRemove(true);
        Toast("Ads Removed!");
        HideRemoveAdsButton();
    }
}

// Nothing was recorded or granted when the purchase began, so there is nothing to undo here.
void IAPManager::OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) {
    Toast("Purchase Failed!");
    HideShopLoader();
    engine::Log::Info("IAP: OnPurchaseFailed: ", product.definition.id,
                      ", reason: ", engine::PurchaseFailureReasonName(reason));
}

}  // namespace game
