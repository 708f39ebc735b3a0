/*
 * Runs the daily reward popup from the stored day count and last claim date: it paints the day
 * slots, pays a claim, offers one doubling by rewarded video and counts down to midnight.
 * ChangeDayCount restarts a finished week when a new day has come and SetupGeneralDataToItem
 * paints the slots; both start the timer when nothing is left to claim today. Set_Time_Text then
 * moves the claim button between countdown, doubling offer and plain claim. is_Claimed and
 * is_Double_Reward steer all this, so they must be set before the slots are painted again, because
 * the timer's first tick runs at once.
 */
#include "game/progression/DailyRewardPopupManager.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/IAdsService.h"
#include "game/core/RewardReceivers.h"
#include "game/core/SoundManager.h"
#include "game/progression/DailyrewardDayButtonController.h"
#include "game/widgets/WireButton.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

constexpr float kPulseScale = 0.06f;
constexpr float kPulsesPerSecond = 1.5f;

std::string Today() {
    return GameClock::FormatDate(GameClock::Now());
}

void Toast(const std::string& text) {
    if (GameManager* manager = GameManager::Inst()) manager->MakeToast(text);
}

}  // namespace

const engine::MethodTable* DailyRewardPopupManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable().Add("Destroy_Popup", &DailyRewardPopupManager::Destroy_Popup);
    return &table;
}

GameClock::Moment DailyRewardPopupManager::NextMidnight(GameClock::Moment now) {
    // Rounding down before adding a day means that a moment exactly at midnight gives the
    // following midnight, not itself.
    return std::chrono::floor<std::chrono::days>(now) + std::chrono::days{1};
}

std::string DailyRewardPopupManager::CountdownText(GameClock::Moment now, GameClock::Moment until) {
    // The span's hours, minutes and seconds components, as a time span shows them.
    const long long total = (until - now).count();
    // For 25509 seconds this gives 7 hours, 425 % 60 = 5 minutes and 9 seconds, shown as "07 : 05
    // : 09".
    const long long hours = (total / 3600) % 24;
    const long long minutes = (total / 60) % 60;
    const long long seconds = total % 60;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld : %02lld : %02lld", hours, minutes, seconds);
    return text;
}

void DailyRewardPopupManager::Awake() {
    inst = this;
    engine::Ref<DailyRewardPopupManager> self = this;
    Wire_Button(claimButton, this, &DailyRewardPopupManager::Claime_Reward_Button_Click);
    Wire_Button(closeButton, this, &DailyRewardPopupManager::Close_Popup_Button_Click);
    // The receiver can outlive the popup, so it holds a Ref and tests it before paying.
    RewardReceivers::Register(std::string(kDoubleRewardKey), this, [self] {
        if (self) self->Give_Double_Reward();
    });
    // The deadline and the claim picture must be in place before ChangeDayCount, which may run the
    // first countdown tick and use both.
    tomorrow = NextMidnight(GameClock::Now());
    if (claimButton)
        if (auto* picture = claimButton->GetComponent<engine::Image>()) claimSprite_ = picture->sprite;
    if (adIconObj) adIconObj->SetActive(false);
    Set_Claim_Animation(false);
    ChangeDayCount();
}

void DailyRewardPopupManager::OnDestroy() {
    // Tied to destruction and not to the close button, so the ad is asked for whichever way the
    // popup goes.
    IAdsService::Current().ShowInterstitialAd("ShowLoaded", nullptr);
}

void DailyRewardPopupManager::ChangeDayCount() {
    // A count above 6 means all seven days are paid. On the day of the seventh claim the dates
    // still match, so the week stays full and the countdown starts below; the restart waits for
    // another day and comes before the slots are painted.
    if (PlayerProgress::Data().dailyRewardClaimedDayCount > 6 && GDM::dailyRewardOpenDate() != Today())
        PlayerProgress::RestartDailyWeek();
    SetupGeneralDataToItem();
    if (PlayerProgress::Data().dailyRewardClaimedDayCount > 6) {
        is_Claimed = true;
        Start_Time_Text();
    }
}

void DailyRewardPopupManager::SetupGeneralDataToItem() {
    // Slots are taken in child order, so the order in the container decides which day each one
    // stands for; children without the controller are skipped.
    std::vector<DailyrewardDayButtonController*> slots;
    if (buttonContainerObject)
        for (engine::Transform* child : buttonContainerObject->transform()->children())
            if (auto* slot = child->gameObject()->GetComponent<DailyrewardDayButtonController>())
                slots.push_back(slot);
    const int count = PlayerProgress::Data().dailyRewardClaimedDayCount;
    const bool claimedToday = GDM::dailyRewardOpenDate() == Today();
    // With a count of 3 and no claim today, slots 0 to 2 are collected, slot 3 is offered and
    // later ones are default. After today's claim the slot at the count is not offered; the
    // countdown starts instead.
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        if (i < count) {
            slots[i]->Set_Collected(buttonDefaultColor);
        } else if (i == count) {
            if (!claimedToday) {
                slots[i]->Set_TodayReward(buttonDefaultColor);
            } else {
                Start_Time_Text();
                is_Claimed = true;
            }
        } else {
            slots[i]->Set_Default(buttonDefaultColor);
        }
    }
    // With every slot collected the loop never meets i == count, so the countdown has to be
    // started here.
    if (count >= static_cast<int>(slots.size())) {
        Start_Time_Text();
        is_Claimed = true;
    }
}

void DailyRewardPopupManager::Start_Time_Text() {
    // Scheduled before the first tick runs, so a tick that stops the timer stops this one.
    InvokeRepeating(&DailyRewardPopupManager::Set_Time_Text, 1.0f, 1.0f);
    // Ticking at once keeps the old caption from standing for the first second.
    Set_Time_Text();
}

void DailyRewardPopupManager::Set_Time_Text() {
    // An open doubling offer takes the place of the countdown: the timer stops and the button is
    // made tappable again for the video.
    if (is_Double_Reward) {
        CancelInvoke(&DailyRewardPopupManager::Set_Time_Text);
        if (claimText) claimText->text = std::string(kDoubleCaption);
        if (adIconObj) adIconObj->SetActive(true);
        Show_Waiting(false);
        Set_Claim_Animation(true);
        return;
    }
    const GameClock::Moment now = GameClock::Now();
    if (claimText) claimText->text = CountdownText(now, tomorrow);
    Show_Waiting(true);
    if ((tomorrow - now).count() <= 0) {
        // The deadline moves on first, so that a tick started from within ChangeDayCount does not
        // find it expired and enter this branch again. Clearing is_Claimed and cancelling the
        // timer come afterwards because ChangeDayCount can set the one and start the other.
        tomorrow = NextMidnight(now);
        ChangeDayCount();
        is_Claimed = false;
        CancelInvoke(&DailyRewardPopupManager::Set_Time_Text);
        if (claimText) claimText->text = std::string(kClaimCaption);
        Show_Waiting(false);
    }
}

void DailyRewardPopupManager::Show_Waiting(bool waiting) {
    if (waitingHint) waitingHint->SetActive(waiting);
    if (!claimButton) return;
    // The button is dead while waiting; without a waitingSprite it keeps its usual picture.
    claimButton->interactable = !waiting;
    if (auto* picture = claimButton->GetComponent<engine::Image>())
        picture->sprite = waiting && waitingSprite ? waitingSprite : claimSprite_;
}

void DailyRewardPopupManager::Claime_Reward_Button_Click() {
    // The same button serves claim and doubling. kDoubleCaption must keep "X2" in it, or this test
    // fails and the tap ends at the is_Claimed check. Nothing is paid here: the coins come through
    // Give_Double_Reward.
    if (claimText && claimText->text.find("X2") != std::string::npos && is_Double_Reward) {
        IAdsService::Current().RequestAndLoadRewardedAd(std::string(kDoubleRewardKey));
        return;
    }
    if (is_Claimed) return;
    const int count = PlayerProgress::Data().dailyRewardClaimedDayCount;
    // A stored count outside the table has no day to pay.
    if (count < 0 || count >= static_cast<int>(dailyRewardItemDatas.size())) return;
    const int amount = dailyRewardItemDatas[static_cast<std::size_t>(count)];
    // The coins, the day and the claim's date go to the store in one transaction.
    PlayerProgress::RecordDailyClaim(amount, Today());
    Toast("+" + std::to_string(amount) + " Coins.");
    // Both flags go up before the repaint, whose immediate tick then shows the doubling offer and
    // not the countdown.
    is_Claimed = true;
    is_Double_Reward = true;
    SetupGeneralDataToItem();
    if (SoundManager* sounds = SoundManager::inst.Get()) sounds->Play("DailyRewardCollect");
}

void DailyRewardPopupManager::Give_Double_Reward() {
    // One doubling per claim, however many videos report in.
    if (!is_Double_Reward) return;
    // The claim has already moved the count on, so the day just paid is one back: a claim at count
    // 2 leaves 3, and index 2 is doubled.
    const int index = PlayerProgress::Data().dailyRewardClaimedDayCount - 1;
    const int amount = index >= 0 && index < static_cast<int>(dailyRewardItemDatas.size())
                           ? dailyRewardItemDatas[static_cast<std::size_t>(index)]
                           : kMissingDoubleAmount;
    Set_Claim_Animation(false);
    if (adIconObj) adIconObj->SetActive(false);
    PlayerProgress::AddCoins(amount);
    Toast("+" + std::to_string(amount) + " Coins Added!");
    // Lowered before the repaint, so that its first tick shows the countdown and not the offer
    // again.
    is_Double_Reward = false;
    SetupGeneralDataToItem();
}

void DailyRewardPopupManager::Close_Popup_Button_Click() {
    GameManager::HidePopUp();
}

void DailyRewardPopupManager::Destroy_Popup() {
    engine::Destroy(gameObject());
}

void DailyRewardPopupManager::Set_Claim_Animation(bool on) {
    // The running pulse is stopped first so that two never write the scale together, and the scale
    // is reset because a pulse can stop in mid swing.
    if (claimAnimation_) {
        StopCoroutine(claimAnimation_);
        claimAnimation_ = {};
    }
    if (claimButton) claimButton->transform()->SetLocalScale(engine::Vector3(1.0f));
    if (on && claimButton) claimAnimation_ = StartCoroutine(Pulse_Claim_Button());
}

engine::Routine DailyRewardPopupManager::Pulse_Claim_Button() {
    float elapsed = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        // The button may have gone while the routine waited for the frame, so it is tested each
        // time round.
        if (!claimButton) co_return;
        // The scale swings between 0.94 and 1.06, one full swing taking two thirds of a second;
        // the first peak comes after a sixth of a second.
        const float scale = 1.0f + kPulseScale * std::sin(elapsed * kPulsesPerSecond * 2.0f * 3.14159265f);
        claimButton->transform()->SetLocalScale(engine::Vector3(scale));
    }
}

}  // namespace game
