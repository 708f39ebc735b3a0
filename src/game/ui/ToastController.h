#pragma once
// A short message that fades in, stays about two seconds, fades out and removes itself. Long
// messages wrap inside the toast, which grows to hold every line, and it stands where it
// covers no button.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class ToastController : public engine::ComponentOf<ToastController> {
  public:
    static constexpr float kFadeSeconds = 0.33f;
    static constexpr float kFadeOutAfter = 2.1f;
    // Narrower than the narrowest canvas (the portrait reference, 1080 wide), so no line of a
    // message ever meets the screen's edges.
    static constexpr float kWidth = 920.0f;
    static constexpr float kMinHeight = 130.0f;
    // Room between the toast's frame and its lines.
    static constexpr float kPaddingX = 50.0f;
    static constexpr float kPaddingY = 30.0f;
    // Where a toast's centre goes when nothing is in the way, above the bottom edge, and the
    // strips it keeps clear of when it moves: the banner below, the top bar above.
    static constexpr float kUsualY = 460.0f;
    static constexpr float kBottomStrip = 150.0f;
    static constexpr float kTopStrip = 170.0f;

    engine::Ref<engine::CanvasGroup> thisGrp;

  protected:
    void Start() override;
    // A popup that opens under a toast (the level-complete popup after a gift is paid) gets
    // its buttons cleared too.
    void LateUpdate() override;

  private:
    void Fit_Message();
    // Moves the toast up or down to the nearest height where it covers no button of the
    // popup on top (or of the screen when none is open): the message is often about the
    // button just pressed, and must not hide it or its neighbours.
    void Keep_Clear_Of_Buttons();

    engine::Ref<engine::GameObject> placedFor_;
};

}  // namespace game
