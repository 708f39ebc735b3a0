#include "game/ui/PlayAreaBands.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/IAdsService.h"
#include "game/level/CameraRoomController.h"

namespace game {

void PlayAreaBands::Update() {
    const engine::Vector2 output = engine::Canvas::OutputSize();
    const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    float top = 0.0f;
    if (const engine::RectTransform* bar = topBar.Get(); bar && bar->gameObject()->activeInHierarchy()) {
        const engine::Rect rect = bar->canvasRect();
        // Canvas units grow upwards from the bottom edge, like output pixels.
        top = std::max(0.0f, output.y - rect.yMin() * scale);
    }
    const float bottom = IAdsService::Current().isBanner_Loded() ? kBannerHeight * scale : 0.0f;
    visible_ = {0.0f, bottom, output.x, std::max(0.0f, output.y - top - bottom)};
    if (CameraRoomController* room = CameraRoomController::inst.Get()) room->Set_Covered_Bands(top, bottom);
}

void PlayAreaBands::OnDestroy() {
    // Screens without a level (home, selection) draw no world under them.
    if (CameraRoomController* room = CameraRoomController::inst.Get()) room->Set_Covered_Bands(0.0f, 0.0f);
}

}  // namespace game
