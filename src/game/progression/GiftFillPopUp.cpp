/*
 * Animates the gift bar down by a fifth and, on every fifth level, draws a gift and shows its
 * panel. Control runs from Start through the bar tween to SetReward, which picks coins, mines, a
 * gun or a hero and starts PlayAnim. The claim buttons only request a video; the payout sits in
 * the OnAdClose methods, registered in Awake under one key per gift kind. The drawn count or item
 * stays in the fields between those two moments. Paid, declined and skipped popups all leave
 * through ShowNextLevel.
 */
#include "game/progression/GiftFillPopUp.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/routine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/IAdsService.h"
#include "game/core/RewardReceivers.h"
#include "game/widgets/WireButton.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

constexpr float kTitleFadeOutSeconds = 0.9f;
constexpr float kTitleFadeInSeconds = 0.25f;
// Slightly longer than the 0.9 second fade-out, so the title has already changed its word when the
// panel appears, while the new word is still fading in.
constexpr float kPanelDelay = 0.95f;
// PlayAnim draws an index from 0 to 4, so a change in the number of words must be matched there.
constexpr std::array<const char*, 5> kTitleWords{"AMAZING", "GOOD", "FANTASTIC", "NICE", "EXCELLENT"};

// A uniform whole number with both bounds included.
int Draw(int min, int max) {
    // Range stops short of its upper bound, hence the + 1: Draw(1, 9) asks for Range(1, 10).
    return engine::Random::Range(min, max + 1);
}

void Toast(const std::string& message) {
    if (GameManager* manager = GameManager::Inst()) manager->MakeToast(message);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void Write(const engine::Ref<engine::Text>& label, float value) {
    // The cast drops the fraction, so 12.9 is shown as 12.
    if (label) label->text = std::to_string(static_cast<int>(value));
}

// The hero or gun a gift offers: when anything owned can still be upgraded, one of those;
// otherwise one still locked whose unlock level lies ahead (the ones the player could already
// buy are never gifts). Nothing when neither exists.
template <class Item>
struct GiftChoice {
    // Points into the catalogue passed to Choose_Gift and owns nothing; the callers copy the item
    // into a field at once.
    const Item* item = nullptr;
    bool upgrade = false;
};

template <class Record, class Item, class Find>
GiftChoice<Item> Choose_Gift(const std::vector<Record>& records, const std::vector<Item>& catalogue,
                             Find find) {
    // The first pass over the records settles the kind of gift. A single unlocked record below
    // level 5 turns the whole draw into an upgrade, however many are still locked.
    bool anyLocked = false;
    bool anyToUpgrade = false;
    for (const Record& record : records) {
        if (record.is_Lock)
            anyLocked = true;
        else if (record.level <= 4)
            anyToUpgrade = true;
    }
    if (!anyToUpgrade && !anyLocked) return {};
    const int levelNumber = PlayerProgress::Data().currentLevelNumber;
    std::vector<const Item*> candidates;
    for (const Item& item : catalogue) {
        const Record* record = find(item);
        // A catalogue entry without a player record can be neither locked nor upgraded, so it is
        // passed over.
        if (!record) continue;
        // With level number 10, a locked item with unlock level 10 or 12 qualifies and one with 8
        // does not.
        if (!anyToUpgrade ? record->is_Lock && item.unlockLevel >= levelNumber
                          : !record->is_Lock && record->level < 5)
            candidates.push_back(&item);
    }
    // Reached when locked items exist but all of them have unlock levels below the current number;
    // the caller then draws another gift.
    if (candidates.empty()) return {};
    return {candidates[static_cast<std::size_t>(Draw(0, static_cast<int>(candidates.size()) - 1))],
            anyToUpgrade};
}

}  // namespace

float GiftFillPopUp::Bar_Start(int levelNumber) {
    // Level 7 leaves 2 and starts at 1.2 - 0.4 = 0.8. A multiple of five needs its own case, since
    // the formula would give 1.2 instead of 0.2.
    const int a = levelNumber % 5;
    return a == 0 ? 0.2f : 1.2f - 0.2f * static_cast<float>(a);
}

bool GiftFillPopUp::IsShown(const engine::Ref<engine::GameObject>& object) {
    // Reads the object's own flag, so the answer holds even while the panel around it is hidden.
    return object && object->activeSelf();
}

void GiftFillPopUp::Awake() {
    engine::Ref<GiftFillPopUp> self = this;
    Wire_Button(coinClaimButton.Get(), this, &GiftFillPopUp::GetCoin_Btn_Click);
    Wire_Button(mineClaimButton.Get(), this, &GiftFillPopUp::GetMine_Btn_Click);
    // Unlock and upgrade share a handler and a reward key; the payout tells them apart by which
    // button is shown.
    Wire_Button(gunUnlockBtn, this, &GiftFillPopUp::UnlockOrUpgradeGun_Btn_Click);
    Wire_Button(gunUpgradeBtn, this, &GiftFillPopUp::UnlockOrUpgradeGun_Btn_Click);
    Wire_Button(playerUnlockBtn, this, &GiftFillPopUp::UnlockOrUpgradePlayer_Btn_Click);
    Wire_Button(playerUpgradeBtn, this, &GiftFillPopUp::UnlockOrUpgradePlayer_Btn_Click);
    Wire_Button(skipBtn, this, &GiftFillPopUp::Skip_Btn_Click);
    for (const auto& button : loseRewardButtons)
        Wire_Button(button.Get(), this, &GiftFillPopUp::LoseReward_Btn_Click);

    auto receive = [&self](std::string_view key, void (GiftFillPopUp::*payout)()) {
        // `receive` borrows `self` only while Awake runs, but the stored callback takes its own
        // copy, because it is called much later.
        RewardReceivers::Register(std::string(key), self.Get(), [self, payout] {
            if (self) (self.Get()->*payout)();
        });
    };
    receive(kCoinRewardKey, &GiftFillPopUp::OnAdClose_Coin);
    receive(kMineRewardKey, &GiftFillPopUp::OnAdClose_Mine);
    receive(kGunRewardKey, &GiftFillPopUp::OnAdClose_SetGun);
    receive(kPlayerRewardKey, &GiftFillPopUp::OnAdClose_SetPlayer);
}

void GiftFillPopUp::Start() {
    // The level number is still the one just completed; the level-complete popup raises it.
    const int levelNumber = PlayerProgress::Data().currentLevelNumber;
    _isRewardTime = levelNumber % 5 == 0;
    const float start = Bar_Start(levelNumber);
    if (fillImg) fillImg->fillAmount = start;
    engine::Ref<engine::Image> bar = fillImg;
    engine::Ref<GiftFillPopUp> self = this;
    // On level 10 this runs from 0.2 to 0, an empty bar; on level 7 it stops at 0.6.
    engine::Tween::Float(start, start - 0.2f, kBarSeconds,
                         [bar](float amount) {
                             if (bar) bar->fillAmount = amount;
                         })
        .SetDelay(kBarDelay)
        .SetEase(engine::Ease::Linear)
        .SetOwner(gameObject())
        .OnComplete([self] {
            if (self) self->Bar_Filled();
        });
}

void GiftFillPopUp::Bar_Filled() {
    // Between gifts the popup stays until the player taps on: gone by itself after a second
    // and a half, nobody could read how far the next gift is.
    if (_isRewardTime) SetReward();
}

void GiftFillPopUp::SetReward() {
    // A gift level is left through the panel's own buttons, so the skip button goes before
    // anything is drawn.
    SetActive(skipBtn, false);
    // Of nine equal outcomes, one is a hero, two are guns (7 and 8) and six are coins or mines.
    const int r = Draw(1, 9);
    if (r == 9) {
        SelectPlayer();
        return;
    }
    if (r >= 7) {
        SelectGun();
        return;
    }
    if (giftOpenAnim) giftOpenAnim->Play("Open");
    // Four times in five this gives 50 or 60 coins, otherwise 1 to 3 mines.
    _rewardCount = Draw(0, 4) != 0 ? 10 * Draw(5, 6) : Draw(1, 3);
    // The count alone tells the two apart: mines never exceed 3 and coins never fall below 50. New
    // amounts must keep those ranges on either side of 4.
    StartCoroutine(PlayAnim(_rewardCount <= 4 ? MinePanel : CoinPanel));
}

void GiftFillPopUp::SelectGun() {
    GeneralDataManager* data = GeneralDataManager::Inst();
    if (!data) return;
    const auto choice = Choose_Gift(data->gunData, data->allGunData, [data](const GunInventoryItem& item) {
        return data->FindGun(item.itemName);
    });
    if (!choice.item) {
        // With no gun to offer the whole draw is repeated. Six of the nine outcomes need no item,
        // so the repeats soon end.
        SetReward();
        return;
    }
    (choice.upgrade ? _gunForUpgrade : _gunForUnlock) = *choice.item;
    // Needs no null check, because Choose_Gift offers only items for which this same lookup found
    // a record.
    const GunProperties* record = data->FindGun(choice.item->itemName);
    Write(gunAccuracyText, record->accuracy.currentValue);
    Write(gunFireRateText, record->firerate.currentValue);
    Write(gunDamageText, record->damage.currentValue);
    Show_Figure(allGuns, record->gunName);
    // Exactly one of the two buttons is left on, and OnAdClose_SetGun later reads that state to
    // decide between unlocking and upgrading.
    SetActive(gunUnlockBtn, !choice.upgrade);
    SetActive(gunUpgradeBtn, choice.upgrade);
    if (giftOpenAnim) giftOpenAnim->Play("Open");
    StartCoroutine(PlayAnim(GunPanel));
}

void GiftFillPopUp::SelectPlayer() {
    GeneralDataManager* data = GeneralDataManager::Inst();
    if (!data) return;
    const auto choice =
        Choose_Gift(data->playerData, data->allPlayerData,
                    [data](const PlayerInventoryItem& item) { return data->FindPlayer(item.playerName); });
    if (!choice.item) {
        SetReward();
        return;
    }
    (choice.upgrade ? _playerForUpgrade : _playerForUnlock) = *choice.item;
    // Same flow as SelectGun: the record exists for any chosen item, and the visible button
    // records the kind of gift for the payout.
    const PlayerProperties* record = data->FindPlayer(choice.item->playerName);
    Write(playerHealthText, record->health.currentValue);
    Write(playerSpeedText, record->speed.currentValue);
    Write(playerDamageText, record->damage.currentValue);
    Write(playerShieldText, record->shield.currentValue);
    Show_Figure(allCharacters, record->playerName);
    SetActive(playerUnlockBtn, !choice.upgrade);
    SetActive(playerUpgradeBtn, choice.upgrade);
    if (giftOpenAnim) giftOpenAnim->Play("Open");
    StartCoroutine(PlayAnim(PlayerPanel));
}

void GiftFillPopUp::Show_Figure(const std::vector<engine::Ref<engine::GameObject>>& figures,
                                std::string_view name) {
    for (const auto& figure : figures)
        if (figure) figure->SetActive(figure->name == name);
}

engine::Routine GiftFillPopUp::PlayAnim(int id) {
    engine::Ref<engine::Text> title = titleTxt;
    if (title) {
        const engine::Color colour = title->color;
        engine::Tween::Float(colour.a, 0.0f, kTitleFadeOutSeconds,
                             [title](float alpha) {
                                 if (title) title->color.a = alpha;
                             })
            .SetEase(engine::Ease::Linear)
            .SetOwner(gameObject())
            .OnComplete([title, owner = engine::Ref<engine::GameObject>(gameObject())] {
                // The word is swapped at zero alpha, so the change itself is not seen. The owner
                // is captured separately to tie the second tween to the popup as well.
                if (!title) return;
                title->text = kTitleWords[static_cast<std::size_t>(Draw(0, 4))];
                engine::Tween::Float(0.0f, 1.0f, kTitleFadeInSeconds,
                                     [title](float alpha) {
                                         if (title) title->color.a = alpha;
                                     })
                    .SetEase(engine::Ease::Linear)
                    .SetOwner(owner.Get());
            });
    }
    // The title tweens run alongside this wait; only the panel is held back.
    co_await engine::WaitForSeconds(kPanelDelay);
    switch (id) {
        case CoinPanel:
            if (coinCountTxt) coinCountTxt->text = "+" + std::to_string(_rewardCount);
            Show_Panel(coinRewardAnim.Get());
            break;
        case MinePanel:
            if (mineCountTxt) mineCountTxt->text = "+" + std::to_string(_rewardCount);
            Show_Panel(mineRewardAnim.Get());
            break;
        case GunPanel:
            Show_Panel(gunRewardAnim.Get());
            break;
        case PlayerPanel:
            Show_Panel(playerRewardAnim.Get());
            break;
        default:
            break;
    }
}

void GiftFillPopUp::Show_Panel(engine::Animator* panel) {
    if (!panel) return;
    // The template builds panels inactive, so the object is switched on before its animation is
    // played.
    panel->gameObject()->SetActive(true);
    panel->Play("Show");
}

void GiftFillPopUp::GetCoin_Btn_Click() {
    // Nothing is paid on the click; the receiver registered under this key pays after the video.
    IAdsService::Current().RequestAndLoadRewardedAd(std::string(kCoinRewardKey));
}

void GiftFillPopUp::GetMine_Btn_Click() {
    IAdsService::Current().RequestAndLoadRewardedAd(std::string(kMineRewardKey));
}

void GiftFillPopUp::UnlockOrUpgradeGun_Btn_Click() {
    IAdsService::Current().RequestAndLoadRewardedAd(std::string(kGunRewardKey));
}

void GiftFillPopUp::UnlockOrUpgradePlayer_Btn_Click() {
    IAdsService::Current().RequestAndLoadRewardedAd(std::string(kPlayerRewardKey));
}

void GiftFillPopUp::OnAdClose_Coin() {
    PlayerProgress::AddCoins(_rewardCount);
    Toast("+" + std::to_string(_rewardCount) + " Coins Added!");
    Invoke(&GiftFillPopUp::ShowNextLevel, kAfterPayDelay);
}

void GiftFillPopUp::OnAdClose_Mine() {
    PlayerProgress::AddMines(_rewardCount);
    Toast(std::to_string(_rewardCount) + " Mine Added!");
    Invoke(&GiftFillPopUp::ShowNextLevel, kAfterPayDelay);
}

void GiftFillPopUp::OnAdClose_SetGun() {
    // SelectGun filled only the field that matches the visible button, so the button also picks
    // the item to act on.
    if (IsShown(gunUnlockBtn)) {
        _gunForUnlock.Unlock();
        Toast(_gunForUnlock.itemName + " Unlocked!");
    } else {
        _gunForUpgrade.Upgrade();
        Toast(_gunForUpgrade.itemName + " Upgraded!");
    }
    Invoke(&GiftFillPopUp::ShowNextLevel, kAfterPayDelay);
}

void GiftFillPopUp::OnAdClose_SetPlayer() {
    if (IsShown(playerUnlockBtn)) {
        _playerForUnlock.Unlock();
        Toast(_playerForUnlock.playerName + " Unlocked!");
    } else {
        _playerForUpgrade.Upgrade();
        Toast(_playerForUpgrade.playerName + " Upgraded!");
    }
    Invoke(&GiftFillPopUp::ShowNextLevel, kAfterPayDelay);
}

void GiftFillPopUp::LoseReward_Btn_Click() {
    // Declining pays nothing and goes straight to the closing fade.
    SetActive(skipBtn, false);
    ShowNextLevel();
}

void GiftFillPopUp::Skip_Btn_Click() {
    // On a gift level the button stays visible until the bar has emptied, about 1.7 seconds in;
    // taps during that time are ignored so the gift can't be skipped by accident.
    if (!_isRewardTime) ShowNextLevel();
}

void GiftFillPopUp::ShowNextLevel() {
    engine::CanvasGroup* group = fadeGroup.Get();
    // Falls back to a group on the popup itself, creating one if needed, so there is always
    // something to fade and the completion below still fires.
    if (!group) group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Ref<engine::CanvasGroup> fade = group;
    engine::Tween::Float(group->alpha, 0.0f, kFadeSeconds,
                         [fade](float alpha) {
                             if (fade) fade->alpha = alpha;
                         })
        .SetEase(engine::Ease::Linear)
        .SetOwner(gameObject())
        .OnComplete([] {
            // The next popup is requested through the manager only after the fade ends, and the
            // callback needs nothing from this component.
            if (GameManager* manager = GameManager::Inst())
                manager->Show_Popup(GameManager::Popup::LevelComplete, true);
        });
}

}  // namespace game
