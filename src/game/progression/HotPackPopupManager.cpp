/*
 * Fills the popup's labels once, in Start, from the purchase manager's catalogue, and routes its
 * two buttons. A purchase is only begun here: its outcome goes to IAPManager, and nothing here
 * closes the popup on it. Destroy_Popup is listed in Methods, so it can be reached by name.
 */
#include "game/progression/HotPackPopupManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/widgets/WireButton.h"

namespace game {

const engine::MethodTable* HotPackPopupManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable().Add("Destroy_Popup", &HotPackPopupManager::Destroy_Popup);
    return &table;
}

void HotPackPopupManager::Awake() {
    Wire_Button(buyButton, this, &HotPackPopupManager::On_Buy_Product_Button_Click);
    Wire_Button(closeButton, this, &HotPackPopupManager::Close_Popup_Click);
}

void HotPackPopupManager::Start() {
    const IAPManager* iap = IAPManager::inst.Get();
    const IAPManager::IAPItem* item = iap ? iap->FindItem(productId) : nullptr;
    if (!item) {
        engine::Log::Error("the hot pack offers ", productId, ", which the catalogue lacks");
        return;
    }
    // Copied, because LoadIAPData empties and refills the catalogue, which would leave the pointer
    // dangling.
    iAPItem = *item;
    if (priceAmountText) priceAmountText->text = iAPItem.price;
    // Labels pair with rewards by position, and the shorter list ends the loop. An ad-removal
    // entry uses up its position, but its label is left alone.
    for (std::size_t i = 0; i < iAPItem.rewards.size() && i < rewardTexts.size(); ++i)
        if (iAPItem.rewards[i].first != IAPManager::kRemoveAdsKey && rewardTexts[i])
            rewardTexts[i]->text = std::to_string(iAPItem.rewards[i].second);
}

void HotPackPopupManager::On_Buy_Product_Button_Click() {
    GameManager* manager = GameManager::Inst();
    IAPManager* iap = IAPManager::inst.Get();
    if (!GameManager::Is_Internet_Available()) {
        if (manager) manager->MakeToast("No Internet Connection!");
    } else if (!iap || !iap->IsInitialized()) {
        if (manager) manager->MakeToast("Somthing Went Wrong!");
    } else {
        iap->BuyProduct(productId);
    }
}

void HotPackPopupManager::Close_Popup_Click() {
    GameManager::HidePopUp();
}

void HotPackPopupManager::Destroy_Popup() {
    engine::Destroy(gameObject());
}

}  // namespace game
