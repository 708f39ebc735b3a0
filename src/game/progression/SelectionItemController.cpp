/*
 * Drives one selection card, for a hero or a gun according to inventoryType. Start finds the
 * item's record and fills in its figures; Set_Item then settles, at the end of the frame, whether
 * the card looks locked or unlocked and selected or not. Unlocking and upgrading take two steps: a
 * tap opens the popup with this card in GameManager::CurrentItemForPopUp, and OnUnlockFromPopUp or
 * OnUpgradeFromPopUp makes the change and redraws. Selecting stores the choice in PlayerProgress
 * and then calls the screen's Set_item.
 */
#include "game/progression/SelectionItemController.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/SoundManager.h"
#include "game/progression/SelectionPricing.h"
#include "game/widgets/WireButton.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A fully upgraded card says so across its whole upgrade button, at a size that fits it.
void Fit_Caption_To_Button(engine::Text& caption, const engine::Ref<engine::GameObject>& button) {
    constexpr float kPadding = 18.0f;
    constexpr int kSmallestSize = 20;
    auto* rect = caption.GetComponent<engine::RectTransform>();
    auto* frame = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !frame) return;
    // The padding is kept free on both sides: a button 200 wide leaves 164 for the text.
    const float width = frame->rect().width - 2.0f * kPadding;
    // Anchors and pivot share the centre, so an x of 0 centres the caption across the button. The
    // vertical offset and size are not touched.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition.x = 0.0f;
    rect->sizeDelta.x = width;
    caption.alignment = engine::TextAnchor::MiddleCenter;
    // Shrinks one step at a time until the text fits; the floor of 20 ends the loop when no size
    // would.
    while (caption.fontSize > kSmallestSize && caption.preferredWidth() > width)
        --caption.fontSize;
}

void RefreshCoins() {
    if (SelectionScreenController* screen = SelectionScreenController::Inst()) screen->Set_Coin_Text();
}

void OpenUnlockPopup(SelectionItemController* card) {
    // Set before the popup is shown, so that the popup can find its card from the start.
    GameManager::CurrentItemForPopUp = card;
    // Stacked on the selection popup, which the player returns to.
    if (GameManager* manager = GameManager::Inst())
        manager->Show_Popup(GeneralDataManager::Popup::UnlockItem, false);
}

}  // namespace

// The whole card is the select button. Its handler is picked here from inventoryType, so the type
// has to be set before Awake runs; a later change would not rewire it.
void SelectionItemController::Awake() {
    Wire_Button(UnlockButtonObj.Get(), this, &SelectionItemController::Unlock_Button);
    Wire_Button(upgradeButtonObj.Get(), this, &SelectionItemController::UpgradeButtonClick);
    Wire_Button(gameObject(), this,
                inventoryType == InventoryType::Player ? &SelectionItemController::Select_This_Player
                                                       : &SelectionItemController::Select_This_Gun);
}

// Looks up one record, by type and name; the getters below answer from whichever pointer is set.
void SelectionItemController::Start() {
    GeneralDataManager* data = GeneralDataManager::Inst();
    if (inventoryType == InventoryType::Player) {
        _playerProperties = data ? data->FindPlayer(playerItem.playerName) : nullptr;
        _unlockPrice = SelectionPricing::UnlockPrice(playerItem.upgradePrice);
    } else {
        _gunProperties = data ? data->FindGun(gunItem.itemName) : nullptr;
        _unlockPrice = SelectionPricing::UnlockPrice(gunItem.upgradePrice);
    }
    if (!_playerProperties && !_gunProperties) {
        // A stored list without this item: nothing on the card could be shown or bought.
        engine::Log::Error("selection card without a record: ", ItemName());
        gameObject()->SetActive(false);
        return;
    }
    if (inventoryType == InventoryType::Player)
        Update_PlayerProperty();
    else
        Update_GunProperty();
    // The figures are already filled in at this point; lock state and selection follow when the
    // coroutine resumes.
    StartCoroutine(Set_Item());
}

const std::string& SelectionItemController::ItemName() const {
    return inventoryType == InventoryType::Player ? playerItem.playerName : gunItem.itemName;
}

// A card without a record counts as locked, so upgrading and selecting refuse it.
bool SelectionItemController::Is_Item_Locked() const {
    if (_playerProperties) return _playerProperties->is_Lock;
    if (_gunProperties) return _gunProperties->is_Lock;
    return true;
}

// Without a record the level is 1, so the price calculation still has one to work with.
int SelectionItemController::Get_LevelNumber() const {
    if (_playerProperties) return _playerProperties->level;
    if (_gunProperties) return _gunProperties->level;
    return 1;
}

int SelectionItemController::Get_UnlockLevel_Number() const {
    return inventoryType == InventoryType::Player ? playerItem.unlockLevel : gunItem.unlockLevel;
}

// Derives the unlock price from the item's upgrade price, by the same rule Start uses for
// _unlockPrice; the two have to stay in step.
int SelectionItemController::Get_Min_Price() const {
    return SelectionPricing::UnlockPrice(inventoryType == InventoryType::Player ? playerItem.upgradePrice
                                                                                : gunItem.upgradePrice);
}

// The price depends on the current level, so it has to be worked out again after an upgrade.
// Check_UpgradeButton does so before it shows _price.
void SelectionItemController::Set_UpgradePrice() {
    const int base = inventoryType == InventoryType::Player ? playerItem.upgradePrice : gunItem.upgradePrice;
    _price = SelectionPricing::UpgradePrice(base, Get_LevelNumber());
}

// Reads the button's own active flag, not the record, so it tells what the card shows now.
// Set_Locked and Set_UnLocked switch this button and the upgrade button in opposite directions.
bool SelectionItemController::IsUnlock() const {
    return UnlockButtonObj && UnlockButtonObj->activeSelf();
}

bool SelectionItemController::IsUpgrade() const {
    return upgradeButtonObj && upgradeButtonObj->activeSelf();
}

std::string SelectionItemController::UnlockPriceTxt() const {
    return unlockPriceText ? unlockPriceText->text : std::string();
}

// Gives the caption as shown, which at full level is the word UPGRADED and not a number. It is
// empty when the card has no such label.
std::string SelectionItemController::UpgradePriceTxt() const {
    return upgradeButtonText ? upgradeButtonText->text : std::string();
}

void SelectionItemController::Set_Property(const engine::Ref<engine::Text>& label,
                                           const ProprertyValue& value) {
    // The cast cuts off any fraction: 12.9 is shown as 12.
    if (label) label->text = std::to_string(static_cast<int>(value.currentValue));
}

void SelectionItemController::Update_PlayerProperty() {
    if (!_playerProperties) return;
    Set_Property(playerHealthText, _playerProperties->health);
    Set_Property(playerSpeedText, _playerProperties->speed);
    Set_Property(playerDamageText, _playerProperties->damage);
    Set_Property(playerShieldText, _playerProperties->shield);
    if (levelText) levelText->text = "Level " + std::to_string(_playerProperties->level);
    // A new level changes the price as well as the figures, so the button is refreshed along with
    // them.
    Check_UpgradeButton();
}

void SelectionItemController::Update_GunProperty() {
    if (!_gunProperties) return;
    Set_Property(gunAccuracyText, _gunProperties->accuracy);
    Set_Property(gunFirerateText, _gunProperties->firerate);
    Set_Property(gunDamageText, _gunProperties->damage);
    if (levelText) levelText->text = "Level " + std::to_string(_gunProperties->level);
    Check_UpgradeButton();
}

void SelectionItemController::Check_UpgradeButton() {
    Set_UpgradePrice();
    const bool done = SelectionPricing::IsFullyUpgraded(Get_LevelNumber());
    Show(upgradeBtnIcon, !done);
    Show(upgradeButtonChip, !done);
    if (!upgradeButtonText) return;
    upgradeButtonText->text = done ? "UPGRADED" : std::to_string(_price);
    // Only the final caption is fitted; a price leaves font size and layout alone.
    if (done) Fit_Caption_To_Button(*upgradeButtonText, upgradeButtonObj);
}

engine::Routine SelectionItemController::Set_Item() {
    // The rest runs at the end of the frame, so the lock state and the equipped name are read as
    // they stand then, including changes made after the coroutine was started.
    co_await engine::WaitForEndOfFrame();
    if (!_playerProperties && !_gunProperties) co_return;
    Set_Figure();
    // A locked item is not compared with the equipped one: it is painted as deselected and the
    // coroutine ends.
    if (Is_Item_Locked()) {
        Set_Locked();
        ItemDeselected();
        co_return;
    }
    Set_UnLocked();
    const GameData& game = PlayerProgress::Data();
    const std::string& equipped =
        inventoryType == InventoryType::Player ? game.currentPlayerName : game.currentGunName;
    if (ItemName() == equipped)
        ItemSelected();
    else
        ItemDeselected();
}

// The mirror of Set_UnLocked: what one shows, the other hides. A new part of the card has to be
// handled in both, or it keeps its old state when the item is unlocked.
void SelectionItemController::Set_Locked() {
    Show(lockObj, true);
    Show(UnlockButtonObj, true);
    if (unlockPriceText) unlockPriceText->text = std::to_string(Get_Min_Price());
    if (unlockLevelText) unlockLevelText->text = "LEVEL " + std::to_string(Get_UnlockLevel_Number());
    Show(levelObj, false);
    Show(upgradeButtonObj, false);
}

void SelectionItemController::Set_UnLocked() {
    Show(lockObj, false);
    Show(UnlockButtonObj, false);
    Show(levelObj, true);
    Show(upgradeButtonObj, true);
    if (levelText) levelText->text = "Level " + std::to_string(Get_LevelNumber());
    Check_UpgradeButton();
}

void SelectionItemController::Set_Figure() {
    // A hero holds whatever gun is equipped, as it will in the level.
    if (!player || inventoryType != InventoryType::Player) return;
    // Hero A with gun B gives Sprites/UI/Equipped/A/B. If no picture loads from there, the card
    // keeps the one it has.
    const std::string path =
        "Sprites/UI/Equipped/" + playerItem.playerName + "/" + PlayerProgress::Data().currentGunName;
    if (engine::SpriteRef picture = engine::Sprites::Load(path)) player->sprite = picture;
}

// The gradient is off while its two colours change, and it ends up enabled even if it was disabled
// before.
void SelectionItemController::Paint(const engine::Color& top, const engine::Color& bottom) {
    if (!uIGradient) return;
    uIGradient->SetEnabled(false);
    uIGradient->topColor = top;
    uIGradient->bottomColor = bottom;
    uIGradient->SetEnabled(true);
}

void SelectionItemController::ItemSelected() {
    Show(checkMarkObj, true);
    if (SelectionScreenController* screen = SelectionScreenController::Inst())
        Paint(screen->selectedColor1, screen->selectedColor2);
}

// Without a selection screen the colours stay as they are, but the check mark is still removed.
void SelectionItemController::ItemDeselected() {
    if (SelectionScreenController* screen = SelectionScreenController::Inst())
        Paint(screen->deselectedColor1, screen->deselectedColor2);
    Show(checkMarkObj, false);
}

void SelectionItemController::PlaySound(const std::string& id) const {
    if (SoundManager* sounds = SoundManager::inst.Get()) sounds->Play(id);
}

void SelectionItemController::Unlock_Button() {
    const int gate = Get_UnlockLevel_Number();
    // With a gate of 5, level 4 is refused with a toast and level 5 opens the popup. Coins are not
    // looked at here.
    if (PlayerProgress::Data().currentLevelNumber < gate) {
        if (GameManager* manager = GameManager::Inst())
            manager->MakeToast("Unlock at Level " + std::to_string(gate));
        PlaySound("Refused");
        return;
    }
    OpenUnlockPopup(this);
}

void SelectionItemController::UpgradeButtonClick() {
    if (Is_Item_Locked()) return;
    // Below the top level the popup opens and the upgrade waits for OnUpgradeFromPopUp; at the top
    // level there is nothing to buy and the tap only makes a sound.
    if (Get_LevelNumber() < SelectionPricing::kMaxLevel)
        OpenUnlockPopup(this);
    else
        PlaySound("Click");
    RefreshCoins();
}

void SelectionItemController::Select_This_Player() {
    if (Is_Item_Locked() || PlayerProgress::Data().currentPlayerName == playerItem.playerName) return;
    // The choice is stored before the screen's Set_item is called, so whatever that call reads
    // from PlayerProgress is the new hero.
    PlayerProgress::ChooseHero(playerItem.playerName);
    if (SelectionScreenController* screen = SelectionScreenController::Inst())
        SelectionScreenController::Set_item(screen->Get_Player_Content());
}

void SelectionItemController::Select_This_Gun() {
    // A tap on the gun already equipped returns before the sound, so GunEquip is heard only on a
    // real change.
    if (Is_Item_Locked() || PlayerProgress::Data().currentGunName == gunItem.itemName) return;
    PlaySound("GunEquip");
    PlayerProgress::ChooseGun(gunItem.itemName);
    if (SelectionScreenController* screen = SelectionScreenController::Inst())
        SelectionScreenController::Set_item(screen->Get_Gun_Content());
}

// The item is unlocked before Set_Item starts, because that coroutine reads the lock state again.
// Refreshing the figures alone would leave the lock and the unlock button on the card.
void SelectionItemController::OnUnlockFromPopUp() {
    RefreshCoins();
    if (inventoryType == InventoryType::Gun) {
        gunItem.Unlock();
        PlaySound("GunUpgrade");
    } else {
        playerItem.Unlock();
        PlaySound("PlayerUpgrade");
    }
    if (animator) animator->SetTrigger("Play");
    RefreshCoins();
    StartCoroutine(Set_Item());
}

// Upgrade comes before the Update call, which reads the level and values from the record and
// prices the next step. Lock state and selection are not affected, so Set_Item is not started.
void SelectionItemController::OnUpgradeFromPopUp() {
    RefreshCoins();
    if (inventoryType == InventoryType::Gun) {
        gunItem.Upgrade();
        Update_GunProperty();
        PlaySound("GunUpgrade");
    } else {
        playerItem.Upgrade();
        Update_PlayerProperty();
        PlaySound("PlayerUpgrade");
    }
    if (animator) animator->SetTrigger("Play");
}

}  // namespace game
