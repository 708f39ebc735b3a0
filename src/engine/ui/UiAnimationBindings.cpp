/*
 * Connects animated property names to the components that show them. Each registered callback
 * tries the UI setter first and turns to the sprite bindings only when that returns false, so the
 * return value means "a UI component was found", not "something changed".
 */
#include "engine/ui/UiAnimationBindings.h"

#include "engine/anim/AnimationBindings.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAnimationBindings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void UiAnimationBindings::RegisterPresentationBindings() {
    AnimationBindings::Register("sprite", [](GameObject& target, const AnimatedValue& value) {
        if (!SetSprite(target, value)) SpriteAnimationBindings::SetSprite(target, value);
    });
    AnimationBindings::Register("alpha", [](GameObject& target, const AnimatedValue& value) {
        if (!SetAlpha(target, value)) SpriteAnimationBindings::SetAlpha(target, value);
    });
}

bool UiAnimationBindings::SetSprite(GameObject& target, const AnimatedValue& value) {
    auto* image = target.GetComponent<Image>();
    if (!image) return false;
    // A picture that fails to load leaves the current one in place, yet the target still counts as
    // handled.
    if (SpriteRef picture = Sprites::Load(value.text)) image->sprite = std::move(picture);
    return true;
}

bool UiAnimationBindings::SetAlpha(GameObject& target, const AnimatedValue& value) {
    // A group takes precedence: an Image or Text on the same object keeps its own alpha.
    if (auto* group = target.GetComponent<CanvasGroup>()) {
        group->alpha = value.number;
        return true;
    }
    Graphic* graphic = target.GetComponent<Image>();
    if (!graphic) graphic = target.GetComponent<Text>();
    if (!graphic) return false;
    graphic->color.a = value.number;
    return true;
}

}  // namespace engine
