#pragma once
// A short message that fades in, stays about two seconds, fades out and removes itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class ToastController : public engine::ComponentOf<ToastController> {
  public:
    static constexpr float kFadeSeconds = 0.33f;
    static constexpr float kFadeOutAfter = 2.1f;

    engine::Ref<engine::CanvasGroup> thisGrp;

  protected:
    void Start() override;
};

}  // namespace game
