#pragma once
// The loading overlay that covers every level build and every return from a level: its bar
// fills for a second, the overlay fades for half a second and switches itself off. Switching
// it on again while it runs starts it over.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class LoadingScreen : public engine::ComponentOf<LoadingScreen> {
  public:
    static constexpr float kFillSeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.5f;
    // The bar sits higher while a banner covers the bottom of the screen.
    static constexpr engine::Vector2 kBarPosition{0.0f, 150.0f};
    static constexpr engine::Vector2 kBarPositionOverBanner{0.0f, 330.0f};

    engine::Ref<engine::CanvasGroup> loadingObjCanvasGroup;
    engine::Ref<engine::Image> sliderImg;
    engine::Ref<engine::RectTransform> sliderRect;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Fill();
    void FadeOut();
    void PlaceBar();

    engine::TweenHandle _thisTween;
};

}  // namespace game
