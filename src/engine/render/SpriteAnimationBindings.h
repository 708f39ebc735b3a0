#pragma once
// What the animation properties "sprite" and "alpha" do to a world sprite. The UI's
// bindings (UiAnimationBindings) fall back on these for targets that are not UI elements,
// so one registration serves both.
#include "engine/anim/AnimatedValue.h"

namespace engine {

class GameObject;

class SpriteAnimationBindings {
  public:
    // Shows the picture at the value's resource path on the target's SpriteRenderer. A
    // missing picture keeps the one shown (the lookup logs it) rather than blanking the body.
    // False when the target has no SpriteRenderer.
    static bool SetSprite(GameObject& target, const AnimatedValue& value);
    // The SpriteRenderer's colour alpha; false when the target has no SpriteRenderer.
    static bool SetAlpha(GameObject& target, const AnimatedValue& value);
};

}  // namespace engine
