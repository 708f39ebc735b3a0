#pragma once
// The launch screen: its slider runs up while the game comes up (shorter once ads are paid
// away), then the screen fades and hands over to the home screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace game {

class LaunchScreen : public engine::ComponentOf<LaunchScreen> {
  public:
    static constexpr float kSliderSeconds = 7.0f;
    static constexpr float kSliderSecondsWithoutAds = 5.0f;
    static constexpr float kFadeSeconds = 0.4f;

    engine::Ref<engine::Slider> launchSlider;
    engine::Ref<engine::CanvasGroup> thisGrp;

    // Ends the launch screen: by the slider's end, or earlier when the splash ad closes.
    void LoadNextScreen();

  protected:
    void OnEnable() override;

  private:
    engine::TweenHandle _launchTween;
};

}  // namespace game
