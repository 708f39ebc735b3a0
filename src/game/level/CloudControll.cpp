/*
 * Sets up a smoke sprite once and leaves the rest to timers. Start turns it, launches the grow and
 * drift tweens with the repeating fade, and books the object's destruction, so no per-frame method
 * is needed.
 */
#include "game/level/CloudControll.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/routine/Tween.h"

namespace game {

void CloudControll::Start() {
    const engine::Vector3 angles = transform()->eulerAngles();
    transform()->SetEulerAngles({90.0f, static_cast<float>(engine::Random::Range(0, 360)), angles.z});
    Start_Animation();
    engine::Destroy(gameObject(), kLifetime);
}

void CloudControll::Start_Animation() {
    // The tween callbacks hold this raw transform pointer, so they must not run once the object is
    // gone; both tweens name it as their owner.
    engine::Transform* self = transform();
    const float size = engine::Random::Range(0.8f, 1.0f);
    engine::Tween::Vector(self->localScale(), engine::Vector3(size), kGrowTime,
                          [self](const engine::Vector3& scale) { self->SetLocalScale(scale); })
        .SetOwner(gameObject());
    const engine::Vector3 from = self->position();
    // The object lives for 2 of the drift's 25 seconds, so it covers just the first part of the
    // 2.5 units.
    engine::Tween::Vector(from, from + engine::Vector3(0.0f, 0.0f, kDrift), kDriftTime,
                          [self](const engine::Vector3& at) { self->SetPosition(at); })
        .SetOwner(gameObject());
    InvokeRepeating(&CloudControll::Fade_Step, 0.0f, kFadePeriod);
}

void CloudControll::Fade_Step() {
    engine::SpriteRenderer* sprite = spriteRenderer.Get();
    if (!sprite) return;
    // Once it has faded out it keeps stepping back and forth around nothing.
    sprite->color.a += sprite->color.a > 0.0f ? -kFadeStep : kFadeStep;
}

}  // namespace game
