/*
 * Both setters find the target's SpriteRenderer on every call and write its public fields, which
 * its next Emit reads.
 */
#include "engine/render/SpriteAnimationBindings.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

bool SpriteAnimationBindings::SetSprite(GameObject& target, const AnimatedValue& value) {
    auto* renderer = target.GetComponent<SpriteRenderer>();
    if (!renderer) return false;
    // The result stays true without a picture: it tells whether a renderer was there.
    if (SpriteRef picture = Sprites::Load(value.text)) renderer->sprite = std::move(picture);
    return true;
}

bool SpriteAnimationBindings::SetAlpha(GameObject& target, const AnimatedValue& value) {
    auto* renderer = target.GetComponent<SpriteRenderer>();
    if (!renderer) return false;
    renderer->color.a = value.number;
    return true;
}

}  // namespace engine
