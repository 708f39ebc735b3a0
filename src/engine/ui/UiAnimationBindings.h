#pragma once
// The presentation side of animation clips: the "sprite" and "alpha" properties for UI
// elements and world sprites alike. The app registers them once at start-up.
//   "sprite" — the picture at AnimatedValue::text (a sheet path plus picture name, or the
//              path of a single picture) on the target's Image, else its SpriteRenderer;
//   "alpha"  — the target's CanvasGroup alpha (fading a whole popup), else its Image or
//              Text colour alpha, else its SpriteRenderer colour alpha.
// A target with none of these is left alone.
#include "engine/anim/AnimatedValue.h"

namespace engine {

class GameObject;

class UiAnimationBindings {
  public:
    static void RegisterPresentationBindings();

    // False when the target has no Image.
    static bool SetSprite(GameObject& target, const AnimatedValue& value);
    // False when the target has no CanvasGroup, Image or Text.
    static bool SetAlpha(GameObject& target, const AnimatedValue& value);
};

}  // namespace engine
