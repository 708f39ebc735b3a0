/*
 * Shows one catalogue entry on a shop button and passes a tap on to IAPManager::BuyProduct,
 * raising the shop's loader first and leaving it to the manager to take down.
 */
#include "game/progression/IAPProductButton.h"

#include "game/core/GameManager.h"
#include "game/progression/IAPManager.h"
#include "game/progression/ShopManager.h"

namespace game {

void IAPProductButton::Awake() {
    engine::Ref<IAPProductButton> self = this;
    if (button)
        button->onClick.AddListener([self] {
            if (self) self->OnClicked();
        });
}

void IAPProductButton::Update_IAP_Button() {
    const IAPManager* iap = IAPManager::inst.Get();
    const IAPManager::IAPItem* item = iap ? iap->FindItem(productId) : nullptr;
    if (!item) return;
    // Label i serves reward i: with coin 100 followed by removeads, label 0 shows 100 and label 1
    // keeps its text.
    for (std::size_t i = 0; i < item->rewards.size() && i < rewardTexts.size(); ++i)
        if (item->rewards[i].first != IAPManager::kRemoveAdsKey && rewardTexts[i])
            rewardTexts[i]->text = std::to_string(item->rewards[i].second);
    if (priceText) priceText->text = item->price;
}

void IAPProductButton::OnClicked() {
    if (!GameManager::Is_Internet_Available()) {
        if (GameManager* manager = GameManager::Inst()) manager->MakeToast("No Internet Connection!");
        return;
    }
    IAPManager* iap = IAPManager::inst.Get();
    // Checked before the loader goes up, since without a manager nothing would hide it again.
    if (!iap) return;
    if (ShopManager* shop = ShopManager::inst.Get())
        if (shop->loader) shop->loader->SetActive(true);
    iap->BuyProduct(productId);
}

}  // namespace game
