/*
 * Runs a slider up to 100, then fades the screen out and shows home. The slider's end and the
 * closing of the splash ad both lead to LoadNextScreen, which stops the slider before it starts
 * the fade.
 */
#include "game/ui/LaunchScreen.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/IAdsService.h"
#include "game/services/AdsManager.h"

namespace game {

void LaunchScreen::OnEnable() {
    engine::Ref<LaunchScreen> self = this;
    if (AdsManager* ads = AdsManager::Inst())
        ads->When_Splash_Closed(this, [self] {
            if (self && self->gameObject()->activeInHierarchy()) self->LoadNextScreen();
        });
    engine::Slider* slider = launchSlider.Get();
    if (!slider) return;
    const float seconds = GeneralDataManager::purchaseAdsRemove() ? kSliderSecondsWithoutAds : kSliderSeconds;
    engine::Ref<engine::Slider> target = slider;
    // The run starts at the slider's present value, so the full duration covers only what remains:
    // from 0 over 7 seconds it passes 50 at 3.5.
    _launchTween = engine::Tween::Float(slider->value(), 100.0f, seconds,
                                        [target](float value) {
                                            if (target) target->SetValue(value);
                                        })
                       .SetEase(engine::Ease::Linear)
                       .SetOwner(gameObject())
                       .OnComplete([self] {
                           if (self) self->LoadNextScreen();
                       });
}

void LaunchScreen::LoadNextScreen() {
    // When the splash closes early, this stops the slider so that its completion does not call
    // this method again.
    if (_launchTween) _launchTween.Kill();
    engine::Ref<engine::CanvasGroup> group = thisGrp;
    // Without a canvas group the tween still runs with nothing to fade, because its completion is
    // what opens the home screen.
    const float from = group ? group->alpha : 1.0f;
    engine::Tween::Float(from, 0.0f, kFadeSeconds,
                         [group](float alpha) {
                             if (group) group->alpha = alpha;
                         })
        .SetEase(engine::Ease::Linear)
        .OnComplete([] {
            IAdsService::Current().RequestBannerAd();
            if (GameManager* manager = GameManager::Inst()) {
                manager->Show_Screen(GameManager::Screens::Home);
                manager->Check_And_Open_DailyReward_Popup();
            }
        });
}

}  // namespace game
