#pragma once
// Where things are on the glass, for the bot's finger: a world point through the main camera,
// a UI element's centre through its canvas, and what a press at a screen point would land on
// (the UI's own hit test), so the bot never presses a button when it means the play area.
// Screen points are output pixels, bottom-left origin.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace app {

class AutoplayScreen {
  public:
    // Presses this close to the edge of the output are not trusted to land.
    static constexpr float kEdgeMargin = 0.06f;

    // Where the main camera shows a world point; nothing without a camera or off the output.
    static std::optional<engine::Vector2> Of_World(const engine::Vector3& world);
    // The centre of a UI element on the output; nothing when it has no canvas.
    static std::optional<engine::Vector2> Of_Element(const engine::GameObject& element);
    // The top-most UI element a press at the point would reach, or null.
    static engine::GameObject* Hit(const engine::Vector2& at);
    // A press at the point starts on the play area that steers the hero.
    static bool On_Play_Area(const engine::Vector2& at);
    // A press at the point reaches the element itself (or one of its children).
    static bool Reaches(const engine::Vector2& at, const engine::GameObject& element);
};

}  // namespace app
