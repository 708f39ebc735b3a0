#include "game/combat/BillboardHealthBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace game {

void BillboardHealthBar::Set_Bar_Height(engine::SpriteRenderer* bar, float height) {
    if (!bar || !bar->sprite) return;
    // The fill's pivot is its bottom: scaling its length shortens it from the top.
    const float full = bar->sprite->sizeInUnits().y;
    engine::Transform* t = bar->transform();
    engine::Vector3 scale = t->localScale();
    scale.y = full > 0.0f ? std::max(0.0f, height) / full : 0.0f;
    t->SetLocalScale(scale);
}

void BillboardHealthBar::Start() {
    if (engine::Camera* camera = engine::Camera::main()) cameraTransform = camera->transform();
}

void BillboardHealthBar::LateUpdate() {
    const engine::Transform* character = target.Get();
    if (!character || character->gameObject()->IsMarkedForDestroy()) {
        engine::Destroy(gameObject());
        return;
    }
    // The camera's transform stays unturned while it looks straight down, so facing it means
    // lying flat under it, turned as it is.
    if (const engine::Transform* camera = cameraTransform.Get())
        transform()->SetRotation(camera->rotation() * engine::math::Euler(90.0f, 0.0f, 0.0f));
    const engine::Vector3 at = character->position();
    const float yaw = character->eulerAngles().y;
    const float side = yaw > 225.0f && yaw < 315.0f ? kSide : -kSide;
    transform()->SetPosition({at.x + side, kHeight, at.z - kBehind});
}

}  // namespace game
