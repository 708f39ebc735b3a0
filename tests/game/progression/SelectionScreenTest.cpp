// The selection popup on the real scene: unlocking behind the level gate, paying with coins or
// a rewarded video, upgrading to the cap and equipping.
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../core/GameSceneFixture.h"
#include "../core/RecordingAds.h"
#include "SetProgress.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/progression/SelectionItemController.h"
#include "game/progression/SelectionScreenController.h"
#include "game/progression/UnlockOrUpgradePopUp.h"
#include "game/ui/HomeScreen.h"
#include "game/ui/ToastController.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

// Tests act through the screen's own buttons and then compare three places that must agree: the
// card on screen, the record in memory and the saved text in the store.
class SelectionScreenTest : public GameSceneFixture {
  protected:
    // Removes the pointer to the ads member before that member goes away.
    ~SelectionScreenTest() override { IAdsService::Install(nullptr); }

    // Home, then the selection popup through the home screen's button.
    void OpenSelection(int level, int coins) {
        Build();
        Seconds(8.0f);
        IAdsService::Install(&ads);
        // Level and coins are set before the popup opens, so whatever it reads while opening is
        // already the test's state.
        SetProgress(&GameData::currentLevelNumber, level);
        SetProgress(&GameData::coin, coins);
        HomeScreen::Inst()->PlayerSelect_Button();
        runner.Frames(3);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(GDM::CurrentOpenedPopupList.back(), GDM::Popup::PlayerSelection);
    }
    // Finds a card by its object name inside the active popup, or returns null. It works only
    // while the selection popup is the active one, so tests fetch their cards first and keep the
    // pointers while the unlock popup lies on top.
    static SelectionItemController* Card(const std::string& name) {
        for (auto* card : GDM::ActivePopUpObj->GetComponentsInChildren<SelectionItemController>(true))
            if (card->gameObject()->name == name) return card;
        return nullptr;
    }
    // Fires the button's event directly, without a pointer or hit test, so a passing click does
    // not prove that the button can be reached on screen.
    static void Click(const engine::Ref<engine::GameObject>& object) {
        object->GetComponent<engine::Button>()->onClick.Invoke();
    }
    void ShowGuns() {
        Click(SelectionScreenController::Inst()->gunBtnImage->gameObject());
        runner.Frames(3);
    }
    // Null while any other popup is on top, so the same call proves both that the unlock popup
    // opened and that it did not.
    UnlockOrUpgradePopUp* Popup() const {
        if (GDM::CurrentOpenedPopupList.back() != GDM::Popup::UnlockItem) return nullptr;
        return GDM::ActivePopUpObj->GetComponent<UnlockOrUpgradePopUp>();
    }
    // Gives an empty string when the scene has no toast, so a comparison fails instead of
    // crashing.
    static std::string Toast() {
        auto* toast = engine::FindObjectOfType<ToastController>();
        return toast ? toast->gameObject()->GetComponentInChildren<engine::Text>(true)->text : "";
    }
    // Reads what was really written to the store, not the records in memory. Parsing throws on
    // empty or broken text, which fails the test.
    nlohmann::json Stored(const char* key) const { return nlohmann::json::parse(store->GetString(key)); }

    RecordingAds ads;
};

TEST_F(SelectionScreenTest, CardsShowRecordsLocksAndTheEquippedItem) {
    OpenSelection(1, 0);
    SelectionItemController* viktor = Card("Viktor");
    SelectionItemController* nadia = Card("Nadia");
    ASSERT_TRUE(viktor && nadia);
    EXPECT_EQ(viktor->playerHealthText->text, "100");
    EXPECT_EQ(viktor->playerSpeedText->text, "12");
    EXPECT_EQ(viktor->levelText->text, "Level 1");
    // A base price of 200 plus one tenth for level 1.
    EXPECT_EQ(viktor->upgradeButtonText->text, "220");
    EXPECT_TRUE(viktor->checkMarkObj->activeSelf());
    // The two queries tell which action the card still offers, not what has been done: an owned
    // card answers false to IsUnlock and true to IsUpgrade, and a locked one the reverse.
    EXPECT_FALSE(viktor->IsUnlock());
    EXPECT_TRUE(viktor->IsUpgrade());
    // Nadia: base price 450, gate level 3.
    EXPECT_TRUE(nadia->IsUnlock());
    EXPECT_FALSE(nadia->IsUpgrade());
    EXPECT_TRUE(nadia->lockObj->activeSelf());
    EXPECT_EQ(nadia->UnlockPriceTxt(), "450");
    EXPECT_FALSE(nadia->checkMarkObj->activeSelf());
}

TEST_F(SelectionScreenTest, LevelGateToastsBelowTheLevelAndOpensThePopupAtIt) {
    // The coins far exceed the price of 450, so only the level can be the reason for the refusal.
    OpenSelection(2, 5000);
    Click(Card("Nadia")->UnlockButtonObj);
    runner.Frames(2);
    EXPECT_EQ(Toast(), "Unlock at Level 3");
    EXPECT_EQ(Popup(), nullptr);

    // The level changes while the screen stays open, so the gate has to be read at the click and
    // not once at opening.
    SetProgress(&GameData::currentLevelNumber, 3);
    Click(Card("Nadia")->UnlockButtonObj);
    runner.Frames(2);
    UnlockOrUpgradePopUp* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->unlockBtn->activeSelf());
    EXPECT_FALSE(popup->upgradeBtn->activeSelf());
    EXPECT_EQ(popup->buyTxt->text, "450");
    // Only Nadia's picture shows.
    for (const auto& item : popup->allItems)
        EXPECT_EQ(item->activeSelf(), item->name == "Nadia") << item->name;
}

TEST_F(SelectionScreenTest, UnlockNeedsTheFullPriceAndAnExactBalanceLeavesZero) {
    // Level 3 meets Nadia's gate and 449 is one coin short, so the popup opens and the refusal
    // comes from its buy button.
    OpenSelection(3, 449);
    SelectionItemController* nadia = Card("Nadia");
    Click(nadia->UnlockButtonObj);
    runner.Frames(2);
    ASSERT_NE(Popup(), nullptr);
    Click(Popup()->unlockBtn);
    runner.Frames(2);
    EXPECT_EQ(Toast(), "Not Enough Coins!");
    ASSERT_NE(Popup(), nullptr);  // stays open
    // A refused purchase must leave both the balance and the lock as they were.
    EXPECT_EQ(PlayerProgress::Data().coin, 449);
    EXPECT_TRUE(GDM::Inst()->FindPlayer("Nadia")->is_Lock);

    // The same popup is used again, so the balance must be read afresh at each press.
    SetProgress(&GameData::coin, 450);
    Click(Popup()->unlockBtn);
    runner.Frames(3);
    EXPECT_EQ(PlayerProgress::Data().coin, 0);
    EXPECT_FALSE(GDM::Inst()->FindPlayer("Nadia")->is_Lock);
    EXPECT_EQ(GDM::CurrentOpenedPopupList.back(), GDM::Popup::PlayerSelection);
    // The card was fetched before the purchase, so this shows that the existing card is refreshed
    // after it.
    EXPECT_FALSE(nadia->lockObj->activeSelf());
    EXPECT_TRUE(nadia->IsUpgrade());
    EXPECT_EQ(nadia->levelText->text, "Level 1");
    // The unlock and its payment reach the store together.
    EXPECT_FALSE(Stored("PlayerData")[1]["is_Lock"].get<bool>());
    EXPECT_EQ(Stored("GameData")["coin"].get<int>(), 0);
}

TEST_F(SelectionScreenTest, UpgradesAddIncrementsUpToLevelFiveThenStop) {
    // The four prices add up to 1000, so the last upgrade is paid with the last coin and a wrong
    // price at any step would show.
    OpenSelection(1, 220 + 240 + 260 + 280);
    SelectionItemController* viktor = Card("Viktor");
    // Each price belongs to the level before the purchase: 220 leads from level 1 to 2, and 280
    // from 4 to 5.
    for (int price : {220, 240, 260, 280}) {
        EXPECT_EQ(viktor->GetUpgradePrice(), price);
        Click(viktor->upgradeButtonObj);
        runner.Frames(2);
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(Popup()->upgradeTxt->text, std::to_string(price));
        Click(Popup()->upgradeBtn);
        runner.Frames(3);
    }
    EXPECT_EQ(PlayerProgress::Data().coin, 0);
    // A reference to the live record, so the check at the end sees any later change.
    const PlayerProperties& record = *GDM::Inst()->FindPlayer("Viktor");
    EXPECT_EQ(record.level, 5);
    // Four upgrades add 4 * 20 to health, giving 180, and 4 * 0.5 to speed, giving 14.
    EXPECT_FLOAT_EQ(record.health.currentValue, 100.0f + 4 * 20.0f);
    EXPECT_FLOAT_EQ(record.speed.currentValue, 12.0f + 4 * 0.5f);
    // Upgrades raise the current value only; the lower bound stays at the starting 100.
    EXPECT_FLOAT_EQ(record.health.min, 100.0f);
    EXPECT_EQ(viktor->playerHealthText->text, "180");
    EXPECT_EQ(viktor->upgradeButtonText->text, "UPGRADED");
    EXPECT_FALSE(viktor->upgradeBtnIcon->activeSelf());
    EXPECT_FALSE(viktor->upgradeButtonChip->activeSelf());
    // The word stays on its button: its box lies inside the button and the word fits the box.
    const engine::Rect button = viktor->upgradeButtonObj->GetComponent<engine::RectTransform>()->canvasRect();
    const engine::Rect caption =
        viktor->upgradeButtonText->GetComponent<engine::RectTransform>()->canvasRect();
    EXPECT_GE(caption.xMin(), button.xMin());
    EXPECT_LE(caption.xMax(), button.xMax());
    EXPECT_LE(viktor->upgradeButtonText->preferredWidth(), caption.width);
    EXPECT_EQ(Stored("PlayerData")[0]["level"].get<int>(), 5);

    // At the cap the button opens nothing.
    SetProgress(&GameData::coin, 10000);
    Click(viktor->upgradeButtonObj);
    runner.Frames(2);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(record.level, 5);
}

TEST_F(SelectionScreenTest, FreeUpgradeThroughAVideoTakesNoCoinsAndRaisesTheNextPrice) {
    // 100 coins are fewer than the 220 asked, so the upgrade cannot have been paid with coins.
    OpenSelection(1, 100);
    SelectionItemController* viktor = Card("Viktor");
    Click(viktor->upgradeButtonObj);
    runner.Frames(2);
    ASSERT_NE(Popup(), nullptr);
    Click(Popup()->adBtn);
    // The popup requests its video under this name for an upgrade too.
    ASSERT_EQ(ads.rewarded.back(), "UnlockItemFromPopUp");
    EXPECT_EQ(GDM::Inst()->FindPlayer("Viktor")->level, 1);  // nothing before the video pays
    ASSERT_TRUE(ads.PayLast());
    runner.Frames(3);
    EXPECT_EQ(PlayerProgress::Data().coin, 100);
    EXPECT_EQ(GDM::Inst()->FindPlayer("Viktor")->level, 2);
    // The price follows the new level at once: 200 + 2 * 20 = 240.
    EXPECT_EQ(viktor->GetUpgradePrice(), 240);
    EXPECT_EQ(GDM::CurrentOpenedPopupList.back(), GDM::Popup::PlayerSelection);
}

TEST_F(SelectionScreenTest, BothListsStandInUnlockOrder) {
    OpenSelection(1, 0);
    const SelectionScreenController* screen = SelectionScreenController::Inst();
    for (const auto& list : {screen->playerContent, screen->gunContent}) {
        std::vector<int> gates;
        // The order of the children is the order of the cards in the list. Each card fills either
        // its hero or its gun item, so the gate is read from the one that matches its type.
        for (engine::Transform* child : list->transform()->children()) {
            const auto* card = child->gameObject()->GetComponent<SelectionItemController>();
            gates.push_back(card->inventoryType == SelectionScreenController::InventoryType::Player
                                ? card->playerItem.unlockLevel
                                : card->gunItem.unlockLevel);
        }
        // An empty list or a single card would count as sorted and prove nothing. Equal gates side
        // by side are accepted.
        EXPECT_GT(gates.size(), 1u);
        EXPECT_TRUE(std::is_sorted(gates.begin(), gates.end())) << list->gameObject()->name;
    }
}

TEST_F(SelectionScreenTest, OnlyUnlockedItemsThatAreNotEquippedCanBeEquipped) {
    OpenSelection(1, 0);
    // The record is unlocked before the gun list is shown, so the cards come up with P2 already
    // owned.
    GDM::Inst()->FindGun("P2")->is_Lock = false;
    ShowGuns();
    SelectionItemController* p1 = Card("P1");
    SelectionItemController* p2 = Card("P2");
    SelectionItemController* smg = Card("SMG1");  // locked

    // Clicking the card itself equips the item, while its buttons unlock or upgrade it. On a
    // locked card the click must leave P1 in place.
    Click(smg->gameObject());
    runner.Frames(2);
    EXPECT_EQ(PlayerProgress::Data().currentGunName, "P1");

    Click(p2->gameObject());
    runner.Frames(2);
    EXPECT_EQ(PlayerProgress::Data().currentGunName, "P2");
    EXPECT_TRUE(p2->checkMarkObj->activeSelf());
    EXPECT_FALSE(p1->checkMarkObj->activeSelf());

    // Heroes: a locked one stays unequipped. What was equipped is saved at once.
    Click(SelectionScreenController::Inst()->playerBtnImg->gameObject());
    runner.Frames(3);
    Click(Card("Nadia")->gameObject());
    runner.Frames(2);
    EXPECT_EQ(PlayerProgress::Data().currentPlayerName, "Viktor");
    EXPECT_TRUE(Card("Viktor")->checkMarkObj->activeSelf());
    // Read back through GameData's own conversion. The gun chosen earlier must still be there
    // after the visit to the heroes.
    EXPECT_EQ(nlohmann::ordered_json::parse(store->GetString("GameData")).get<GameData>().currentGunName,
              "P2");

    // Closing the popup shows the new gun on the home screen's hero.
    SelectionScreenController::Inst()->Back_Button();
    runner.Frames(3);
    // The hero's picture is told apart by the equipped gun, whose name the sprite carries.
    EXPECT_EQ(HomeScreen::Inst()->heroImage->sprite->name, "P2");
}

}  // namespace
}  // namespace game
