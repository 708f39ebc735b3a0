#pragma once
// How an animated property reaches the object it animates. Clips name properties by text;
// each property has one setter. The transform and activity setters ("position", "rotation",
// "scale", "active") are built in; the renderers register the rest at start-up:
//   "sprite" — AnimatedValue::text is "<sheet>/<picture name>", a picture resource path;
//   "alpha"  — AnimatedValue::number is the colour alpha of the target's renderer.
// A later registration for the same property replaces the earlier one.
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/AnimatedValue.h"

namespace engine {

class GameObject;

class AnimationBindings {
  public:
    using Setter = std::function<void(GameObject& target, const AnimatedValue& value)>;

    static void Register(std::string property, Setter setter);
    // nullptr when nothing is registered for the property.
    static const Setter* Find(std::string_view property);
};

}  // namespace engine
