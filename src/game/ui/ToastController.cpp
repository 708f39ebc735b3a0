#include "game/ui/ToastController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/Tween.h"

namespace game {

void ToastController::Start() {
    engine::Ref<engine::CanvasGroup> group = thisGrp;
    if (!group) return;
    auto setAlpha = [group](float alpha) {
        if (group) group->alpha = alpha;
    };
    group->alpha = 0.0f;
    engine::Tween::Float(0.0f, 1.0f, kFadeSeconds, setAlpha).SetOwner(gameObject());
    engine::Ref<engine::GameObject> self = gameObject();
    engine::Tween::Float(1.0f, 0.0f, kFadeSeconds, setAlpha)
        .SetDelay(kFadeOutAfter)
        .SetOwner(gameObject())
        .OnComplete([self] {
            if (self) engine::Destroy(self.Get());
        });
}

}  // namespace game
