#pragma once
// Draws a sprite as a quad in the object's local x-y plane through its world matrix, so a
// sprite can lie at any angle; a flat floor sprite has rotation (90, yaw, 0). The material's
// "_HitEffectBlend" (0..1) blends the picture towards white.
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public ComponentOf<SpriteRenderer, Renderer> {
  public:
    SpriteRef sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Emit(const WorldView& view, DrawBatch& batch) override;
};

}  // namespace engine
