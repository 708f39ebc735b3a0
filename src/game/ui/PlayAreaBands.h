#pragma once
// The bands of the screen that the gameplay overlay covers: its top row and, while an ad network
// shows one, the banner along the bottom. The camera is told about them every frame, so the
// level is framed in the area the player can actually see, and the threat markers stay inside it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace game {

class PlayAreaBands : public engine::ComponentOf<PlayAreaBands> {
  public:
    // A phone's 50 dp banner on the 1080-wide reference screen, the strip the ad networks draw.
    static constexpr float kBannerHeight = 150.0f;

    // The top row's backdrop: everything above its lower edge counts as covered.
    engine::Ref<engine::RectTransform> topBar;

    // Output pixels (bottom-left origin) the overlay leaves uncovered, as last measured.
    const engine::Rect& Visible() const { return visible_; }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Rect visible_;
};

}  // namespace game
