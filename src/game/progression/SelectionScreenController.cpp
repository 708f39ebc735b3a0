/*
 * Switches the selection popup between its hero and gun lists and keeps the scroll area as tall as
 * the shown list. Awake wires the buttons and Start sizes the first list and shows the coins. Both
 * tab handlers lead to ShowTab, which swaps the lists, restyles the tabs, starts the resize and
 * refreshes the cards. _currentInventory is the shared state: it must be set before the resize
 * routine reads it.
 */
#include "game/progression/SelectionScreenController.h"

#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/progression/SelectionItemController.h"
#include "game/widgets/WireButton.h"

namespace game {
namespace {

void LookSelected(engine::Image* tab, const engine::SpriteRef& sprite, float scale,
                  const engine::Color& tint) {
    if (!tab) return;
    tab->sprite = sprite;
    tab->color = tint;
    tab->transform()->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace

void SelectionScreenController::Awake() {
    SingletonComponent::Awake();
    Wire_Button(backButton ? backButton->gameObject() : nullptr, this,
                &SelectionScreenController::Back_Button);
    Wire_Button(playerBtnImg ? playerBtnImg->gameObject() : nullptr, this,
                &SelectionScreenController::Player_Button_Click);
    Wire_Button(gunBtnImage ? gunBtnImage->gameObject() : nullptr, this,
                &SelectionScreenController::Gun_Button_Click);
}

void SelectionScreenController::Start() {
    _currentInventory = InventoryType::Player;
    StartCoroutine(Set_ContentHeight());
    Set_Coin_Text();
}

void SelectionScreenController::Set_Coin_Text() {
    GameManager::Set_CoinText(coinText.Get(), coinRect.Get());
}

void SelectionScreenController::Back_Button() {
    GameManager::HidePopUp();
}

void SelectionScreenController::Player_Button_Click() {
    ShowTab(InventoryType::Player);
}

void SelectionScreenController::Gun_Button_Click() {
    ShowTab(InventoryType::Gun);
}

void SelectionScreenController::ShowTab(InventoryType inventory) {
    // The reordering below needs this early return: with two tabs, child 0 is the one not chosen,
    // so a repeat press would raise the wrong tab.
    if (_currentInventory == inventory) return;
    if (SoundManager* sounds = SoundManager::inst.Get()) sounds->Play("Click");
    _currentInventory = inventory;
    // The tabs overlap: the chosen one is drawn last, over the other.
    if (buttonContainer && buttonContainer->childCount() > 0)
        buttonContainer->GetChild(0)->SetAsLastSibling();
    const bool heroes = inventory == InventoryType::Player;
    if (gunContent) gunContent->gameObject()->SetActive(!heroes);
    if (playerContent) playerContent->gameObject()->SetActive(heroes);
    engine::Image* chosen = heroes ? playerBtnImg.Get() : gunBtnImage.Get();
    engine::Image* other = heroes ? gunBtnImage.Get() : playerBtnImg.Get();
    LookSelected(chosen, selectedTabSprite, kSelectedTabScale, engine::Color::White());
    LookSelected(other, deSelectedTabSprite, 1.0f, deselectColor);
    StartCoroutine(Set_ContentHeight());
    if (playerButtonTextOutLine) playerButtonTextOutLine->SetEnabled(heroes);
    if (gunButtonTextOutLine) gunButtonTextOutLine->SetEnabled(!heroes);
    // Must follow the SetActive calls above, because Set_item skips cards that are not active.
    Set_item(heroes ? playerContent.Get() : gunContent.Get());
}

engine::Routine SelectionScreenController::Set_ContentHeight() {
    co_await engine::WaitForEndOfFrame();
    // Picked after the wait, so two tab presses within one frame both size the area for the last
    // one.
    engine::RectTransform* shown =
        _currentInventory == InventoryType::Player ? playerContent.Get() : gunContent.Get();
    if (!content || !shown) co_return;
    // A list 1042 high gives an area of 1102.
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       shown->rect().height + kContentBottomGap);
}

void SelectionScreenController::Set_item(engine::RectTransform* list) {
    if (!list) return;
    engine::Transform* parent = list->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* card = parent->GetChild(i)->gameObject()->GetComponent<SelectionItemController>();
        // The routine runs on the card, since this static method has no component of its own.
        if (card && card->isActiveAndEnabled()) card->StartCoroutine(card->Set_Item());
    }
}

}  // namespace game
