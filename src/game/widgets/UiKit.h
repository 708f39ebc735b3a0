#pragma once
// Small builders for the game's screens and popup templates, so every panel, label and button
// comes out with the same art, fonts and click sound.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::uikit {

// The game's palette.
inline const engine::Color kInk{0.11f, 0.13f, 0.2f, 1.0f};
inline const engine::Color kCream{1.0f, 0.97f, 0.88f, 1.0f};
inline const engine::Color kGold{1.0f, 0.8f, 0.25f, 1.0f};
inline const engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.55f};

// Anchor points inside the parent.
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vector2 kBottomLeft{0.0f, 0.0f};
inline constexpr engine::Vector2 kBottomRight{1.0f, 0.0f};

// An element pinned at `anchor` of its parent, its centre `position` away from it.
engine::RectTransform* Node(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size);
// An element filling its parent.
engine::RectTransform* Fill(std::string name, engine::Transform* parent);

// A picture from Sprites/UI; nine-sliced when the art has borders.
engine::Image* AddImage(engine::RectTransform* rect, std::string_view sprite,
                        engine::Color color = engine::Color::White());
// A plain colour block (veils, panels that block taps).
engine::Image* AddColour(engine::RectTransform* rect, engine::Color color);
// A bold label with a soft outline, as every title and number of the game.
engine::Text* AddLabel(engine::RectTransform* rect, std::string text, int fontSize,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                       engine::Color color = engine::Color::White());

// A wide button with a caption; it clicks with the "Click" sound.
engine::Button* TextButton(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, std::string_view sprite,
                           std::string caption, int fontSize);
// A round button with an icon on it.
engine::Button* IconButton(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 position, float diameter, std::string_view sprite,
                           std::string_view icon);

// One switch row: icon, caption and a track whose knob sits right when on, left when off.
struct SwitchRow {
    engine::Button* button;
    engine::Image* track;
    engine::GameObject* onKnob;
    engine::GameObject* offKnob;
};
// The row pinned at the top of `parent`, `y` below it; its track clicks like every button.
SwitchRow Switch(const char* name, engine::Transform* parent, float y, const char* icon, const char* caption);

}  // namespace game::uikit
