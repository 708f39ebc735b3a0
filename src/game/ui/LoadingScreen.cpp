/*
 * Runs the loading overlay as a chain of two tweens, fill then fade, that begins on enable and
 * ends with the object switching itself off. Both phases share one handle, so killing it stops
 * whichever is running.
 */
#include "game/ui/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "game/core/EventLog.h"
#include "game/core/IAdsService.h"

namespace game {

void LoadingScreen::OnEnable() {
    // Bar and alpha are reset first because an earlier run may have left the overlay faded out.
    if (sliderImg) sliderImg->fillAmount = 0.0f;
    if (loadingObjCanvasGroup) loadingObjCanvasGroup->alpha = 1.0f;
    if (_thisTween) _thisTween.Kill();
    Fill();
    PlaceBar();
    EventLog::Record("loading_shown");
}

void LoadingScreen::OnDisable() {
    // Switching off midway must stop the chain here, or a later phase could go on behind the
    // hidden overlay.
    if (_thisTween) _thisTween.Kill();
    if (sliderImg) sliderImg->fillAmount = 0.0f;
}

void LoadingScreen::Fill() {
    engine::Ref<engine::Image> bar = sliderImg;
    engine::Ref<LoadingScreen> self = this;
    _thisTween = engine::Tween::Float(0.0f, 1.0f, kFillSeconds,
                                      [bar](float amount) {
                                          if (bar) bar->fillAmount = amount;
                                      })
                     .SetEase(engine::Ease::Linear)
                     .SetOwner(gameObject())
                     .OnComplete([self] {
                         if (self) self->FadeOut();
                     });
}

void LoadingScreen::FadeOut() {
    engine::Ref<engine::CanvasGroup> group = loadingObjCanvasGroup;
    engine::Ref<LoadingScreen> self = this;
    // Replaces the finished fill in the shared handle, so OnDisable can stop the fade as well.
    _thisTween = engine::Tween::Float(1.0f, 0.0f, kFadeSeconds,
                                      [group](float alpha) {
                                          if (group) group->alpha = alpha;
                                      })
                     .SetEase(engine::Ease::Linear)
                     .SetOwner(gameObject())
                     .OnComplete([self] {
                         if (self) self->gameObject()->SetActive(false);
                     });
}

void LoadingScreen::PlaceBar() {
    if (!sliderRect) return;
    // The banner state is read once per showing; a banner that loads later does not move the bar.
    sliderRect->anchoredPosition =
        IAdsService::Current().isBanner_Loded() ? kBarPositionOverBanner : kBarPosition;
}

}  // namespace game
