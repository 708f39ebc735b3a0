/*
 * Moves a needle back and forth with a tween that restarts itself, keeping the current amount in
 * step with its position. A tap pauses the tween, stores the amount and requests a video; the
 * payout arrives through the registered receiver, while the per-frame check resumes the sweep if
 * none came.
 */
#include "game/progression/FreeCoinsPopupManager.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/IAdsService.h"
#include "game/core/RewardReceivers.h"
#include "game/widgets/WireButton.h"

namespace game {

const engine::MethodTable* FreeCoinsPopupManager::Methods() const {
    // Start schedules the sweep by this name, so the string here and the one passed to Invoke must
    // match.
    static const engine::MethodTable table =
        engine::MethodTable().Add("StartSlider", &FreeCoinsPopupManager::StartSlider);
    return &table;
}

int FreeCoinsPopupManager::AmountAt(float x) {
    // Zones mirror around the centre and a border belongs to the outer one: -100 gives 100, 75.9
    // gives 200, and exactly 76 gives 100.
    const float distance = std::fabs(x);
    if (distance < 76.0f) return 200;
    if (distance < 228.0f) return 100;
    return 50;
}

void FreeCoinsPopupManager::Awake() {
    Wire_Button(watchButton, this, &FreeCoinsPopupManager::Watch_Video_Ad_Button_Click);
    Wire_Button(closeButton, this, &FreeCoinsPopupManager::Close_Popup_Button_Click);
}

void FreeCoinsPopupManager::Start() {
    static constexpr const char* kLabels[] = {"50", "100", "200", "100", "50"};
    for (std::size_t i = 0; i < allTxt.size() && i < std::size(kLabels); ++i)
        if (allTxt[i]) allTxt[i]->text = kLabels[i];
    // The needle waits at the left end, where the amount is 50, so a tap before the first sweep is
    // worth 50.
    if (slider) slider->anchoredPosition.x = -kEnd;
    _currentAmount = AmountAt(-kEnd);
    _targetPos = kEnd;
    Invoke("StartSlider", kFirstSweepDelay);
}

void FreeCoinsPopupManager::StartSlider() {
    if (!slider) return;
    engine::Ref<FreeCoinsPopupManager> self = this;
    // Every leg lasts kSweepSeconds whatever its length; a full one covers 730 units.
    _sliderTween = engine::Tween::Float(slider->anchoredPosition.x, _targetPos, kSweepSeconds,
                                        [self](float x) {
                                            if (!self || !self->slider) return;
                                            self->slider->anchoredPosition.x = x;
                                            self->_currentAmount = AmountAt(x);
                                        })
                       .SetEase(engine::Ease::Linear)
                       .SetOwner(gameObject())
                       .OnComplete([self] {
                           if (!self) return;
                           // Flipping the sign sends the next leg to the opposite end, 365 to
                           // -365, and the call below keeps the sweep going.
                           self->_targetPos = -self->_targetPos;
                           self->StartSlider();
                       });
}

void FreeCoinsPopupManager::SetTween(bool isPause) {
    // No tween exists until the first sweep starts, so an early tap has nothing to pause.
    if (!_sliderTween) return;
    if (isPause)
        _sliderTween.Pause();
    else
        _sliderTween.Resume();
}

void FreeCoinsPopupManager::Watch_Video_Ad_Button_Click() {
    SetTween(true);
    waitingForVideo_ = true;
    // Copied at the tap, so the payout doesn't depend on where the needle is later.
    rewardAmount_ = _currentAmount;
    engine::Ref<FreeCoinsPopupManager> self = this;
    // Registered ahead of the request, so the receiver is in place whenever the answer comes.
    RewardReceivers::Register(kRewardKey, this, [self] {
        if (self) self->Give_FreeCoin();
    });
    IAdsService::Current().RequestAndLoadRewardedAd(kRewardKey);
}

void FreeCoinsPopupManager::Update() {
    // The sweep goes on once the video request is over without a payout: the busy panel came
    // and went, or never came (no video to be had).
    if (!waitingForVideo_) return;
    const GameManager* manager = GameManager::Inst();
    const bool panelOn = manager && manager->adLoaderPanel && manager->adLoaderPanel->activeSelf();
    if (panelOn) return;
    waitingForVideo_ = false;
    SetTween(false);
}

void FreeCoinsPopupManager::Give_FreeCoin() {
    // Killing the tween and clearing the wait flag keeps Update from resuming the sweep after the
    // payout.
    _sliderTween.Kill();
    _sliderTween = {};
    waitingForVideo_ = false;
    // What the needle showed when the player tapped, even if the sweep ran on meanwhile.
    const int amount = rewardAmount_ > 0 ? rewardAmount_ : _currentAmount;
    _currentAmount = amount;
    PlayerProgress::AddCoins(amount);
    if (GameManager* manager = GameManager::Inst())
        manager->MakeToast("+" + std::to_string(amount) + " Coin Added!");
    GameManager::HidePopUp();
}

void FreeCoinsPopupManager::Close_Popup_Button_Click() {
    GameManager::HidePopUp();
}

void FreeCoinsPopupManager::OnDestroy() {
    // Tied to destruction rather than to a button, so it doesn't matter how the popup was left.
    IAdsService::Current().ShowInterstitialAd("ShowLoaded", nullptr);
}

}  // namespace game
