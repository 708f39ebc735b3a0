/*
 * Shows the card held in GameManager::CurrentItemForPopUp and carries out its unlock or upgrade.
 * Start picks the mode from the card and shows the matching picture, button and price; a coin
 * button then pays before it tells the card, while the video path tells it without payment. The
 * card has to be set before the popup opens, and the handlers fetch it again because it can go
 * away meanwhile.
 */
#include "game/progression/UnlockOrUpgradePopUp.h"

#include <string>

#include "game/core/GameManager.h"
#include "game/core/GameStore.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/IAdsService.h"
#include "game/core/RewardReceivers.h"
#include "game/core/SoundManager.h"
#include "game/progression/SelectionItemController.h"
#include "game/widgets/WireButton.h"

namespace game {
namespace {

// Takes `price` when the balance covers it; a balance equal to the price is enough.
bool Pay(int price) {
    return PlayerProgress::SpendCoins(price);
}

}  // namespace

void UnlockOrUpgradePopUp::Awake() {
    Wire_Button(unlockBtn, this, &UnlockOrUpgradePopUp::Unlock_Btn_Click);
    Wire_Button(upgradeBtn, this, &UnlockOrUpgradePopUp::Upgrade_Btn_Click);
    Wire_Button(adBtn, this, &UnlockOrUpgradePopUp::Ad_Btn_Click);
    Wire_Button(closeBtn, this, &UnlockOrUpgradePopUp::Close_Popup_Button_Click);
}

void UnlockOrUpgradePopUp::Start() {
    SelectionItemController* card = GameManager::CurrentItemForPopUp.Get();
    if (!card) {
        // The card went away before the popup could show it: nothing to buy.
        GameManager::HidePopUp();
        return;
    }
    // Pictures are matched to the card by object name, so both must be named alike; with no match
    // all of them stay hidden.
    for (const engine::Ref<engine::GameObject>& item : allItems)
        if (item) item->SetActive(item->name == card->gameObject()->name);
    // True means the card is still to be unlocked, not that it already is.
    const bool unlocking = card->IsUnlock();
    // This active state is also the record of the mode: OnAdClose reads it to choose between
    // unlock and upgrade.
    if (unlockBtn) unlockBtn->SetActive(unlocking);
    if (upgradeBtn) upgradeBtn->SetActive(card->IsUpgrade());
    if (buyTxt) buyTxt->text = card->UnlockPriceTxt();
    if (upgradeTxt) upgradeTxt->text = card->UpgradePriceTxt();
    if (titleText) titleText->text = unlocking ? "UNLOCK" : "UPGRADE";
}

// Plays the refusal sound too, so it suits failures only.
void UnlockOrUpgradePopUp::Toast(std::string_view message) {
    if (GameManager* manager = GameManager::Inst()) manager->MakeToast(std::string(message));
    if (SoundManager* sounds = SoundManager::inst.Get()) sounds->Play("Refused");
}

void UnlockOrUpgradePopUp::Unlock_Btn_Click() {
    SelectionItemController* card = GameManager::CurrentItemForPopUp.Get();
    if (!card) return;
    {
        // The payment and the item's list reach the disk together: a killed game keeps both
        // or neither.
        GameStore::Batch together;
        // A refusal leaves the popup open, so the player can still take the video or close it.
        if (!Pay(card->GetUnlockPrice())) {
            Toast(kNotEnoughCoins);
            return;
        }
        card->OnUnlockFromPopUp();
    }
    GameManager::HidePopUp();
}

void UnlockOrUpgradePopUp::Upgrade_Btn_Click() {
    SelectionItemController* card = GameManager::CurrentItemForPopUp.Get();
    if (!card) return;
    {
        // The inner block ends the batch before the popup is hidden.
        GameStore::Batch together;
        if (!Pay(card->GetUpgradePrice())) {
            Toast(kNotEnoughCoins);
            return;
        }
        card->OnUpgradeFromPopUp();
    }
    GameManager::HidePopUp();
}

void UnlockOrUpgradePopUp::Ad_Btn_Click() {
    const std::string key(kRewardKey);
    // Registered before the ad is requested, so the receiver is in place however soon the answer
    // comes. The reference goes empty with the popup, and a late reward then does nothing.
    RewardReceivers::Register(key, this, [self = engine::Ref<UnlockOrUpgradePopUp>(this)] {
        if (self) self->OnAdClose();
    });
    IAdsService::Current().RequestAndLoadRewardedAd(key);
}

void UnlockOrUpgradePopUp::OnAdClose() {
    if (SelectionItemController* card = GameManager::CurrentItemForPopUp.Get()) {
        // A missing unlock button counts as an upgrade.
        if (unlockBtn && unlockBtn->activeSelf())
            card->OnUnlockFromPopUp();
        else
            card->OnUpgradeFromPopUp();
    }
    GameManager::HidePopUp();
}

void UnlockOrUpgradePopUp::Close_Popup_Button_Click() {
    GameManager::HidePopUp();
}

}  // namespace game
