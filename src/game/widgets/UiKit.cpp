/*
 * Builds interface elements in layers: Node and Fill create a placed object, the Add functions put
 * a picture, colour or label on it, and TextButton, IconButton and Switch combine these into whole
 * controls. The controls come back without an action of their own, which a caller can add through
 * the returned Button. Pictures and labels laid over a button are not raycast targets, so that a
 * tap on them is meant for the button beneath.
 */
#include "game/widgets/UiKit.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Outline.h"
#include "game/core/ButtonSound.h"

namespace game::uikit {

using namespace engine;

RectTransform* Node(std::string name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    auto* rect = object->AddComponent<RectTransform>();
    // Both anchors share one point, so sizeDelta is the element's full size and does not follow
    // the parent's.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

RectTransform* Fill(std::string name, Transform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->Stretch();
    return rect;
}

Image* AddImage(RectTransform* rect, std::string_view sprite, Color color) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->sprite = Sprites::Load(sprite);
    // A sprite that failed to load is skipped here and the image keeps its default type; the
    // colour is still set.
    if (image->sprite && image->sprite->border != Vector4(0.0f)) image->type = Image::Type::Sliced;
    image->color = color;
    return image;
}

Image* AddColour(RectTransform* rect, Color color) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* AddLabel(RectTransform* rect, std::string text, int fontSize, TextAnchor alignment, Color color) {
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->bold = true;
    label->alignment = alignment;
    label->color = color;
    label->raycastTarget = false;
    // With overflow both ways, a text larger than its rectangle runs past the edges instead of
    // being wrapped or cut, so the caller has to choose a font size that fits.
    label->horizontalOverflow = Text::HorizontalOverflow::Overflow;
    label->verticalOverflow = Text::VerticalOverflow::Overflow;
    auto* outline = rect->gameObject()->AddComponent<Outline>();
    outline->effectColor = kShadow;
    outline->effectDistance = {2.0f, -3.0f};
    return label;
}

Button* TextButton(std::string name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   std::string_view sprite, std::string caption, int fontSize) {
    RectTransform* rect = Node(std::move(name), parent, anchor, position, size);
    AddImage(rect, sprite);
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->transition = Selectable::Transition::Scale;
    rect->gameObject()->AddComponent<ButtonSound>();
    // The label fills the button, so the caption is laid out over its whole size whatever size was
    // asked for; the next line then shifts it by 6 units.
    RectTransform* labelRect = Fill("Label", rect->transform());
    labelRect->anchoredPosition = {0.0f, 6.0f};
    AddLabel(labelRect, std::move(caption), fontSize);
    return button;
}

Button* IconButton(std::string name, Transform* parent, Vector2 anchor, Vector2 position, float diameter,
                   std::string_view sprite, std::string_view icon) {
    RectTransform* rect = Node(std::move(name), parent, anchor, position, {diameter, diameter});
    AddImage(rect, sprite);
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->transition = Selectable::Transition::Scale;
    rect->gameObject()->AddComponent<ButtonSound>();
    // The icon takes 0.6 of the diameter: 60 units on a button of 100.
    RectTransform* iconRect =
        Node("Icon", rect->transform(), kCentre, {0.0f, 4.0f}, Vector2(diameter * 0.6f));
    AddImage(iconRect, icon)->raycastTarget = false;
    return button;
}

// Lays out a row 720 wide from both ends: icon and caption are anchored to the left edge, the
// track to the right. Both knobs are created and neither is hidden here; ShowToggle takes the
// track and the two knobs and leaves the matching one active.
SwitchRow Switch(const char* name, Transform* parent, float y, const char* icon, const char* caption) {
    RectTransform* row = Node(name, parent, kTop, {0.0f, y}, {720.0f, 150.0f});
    AddImage(row, "Sprites/UI/Panel/Inner");
    AddImage(Node("Icon", row->transform(), {0.0f, 0.5f}, {85.0f, 0.0f}, {100.0f, 100.0f}), icon)
        ->raycastTarget = false;
    RectTransform* label = Node("Label", row->transform(), {0.0f, 0.5f}, {160.0f, 0.0f}, {300.0f, 100.0f});
    // With the pivot on its left edge, the label starts at 160 and ends at 460. The icon before it
    // covers 35 to 135.
    label->pivot = {0.0f, 0.5f};
    AddLabel(label, caption, 56, TextAnchor::MiddleLeft, kCream);
    // The centre is 140 in from the right edge, so the track covers 480 to 680 of the row and
    // starts 20 units after the caption's box.
    RectTransform* track = Node("Toggle", row->transform(), {1.0f, 0.5f}, {-140.0f, 0.0f}, {200.0f, 92.0f});
    SwitchRow result{};
    result.track = AddImage(track, "Sprites/UI/Toggle/Background");
    result.button = track->gameObject()->AddComponent<Button>();
    track->gameObject()->AddComponent<ButtonSound>();
    // A knob 84 wide, centred 54 from the middle, ends at 96, which is 4 units inside the track's
    // half width of 100. The off knob mirrors it.
    RectTransform* on = Node("On", track->transform(), kCentre, {54.0f, 0.0f}, {84.0f, 84.0f});
    // The track borrows this colour when the switch is on.
    AddImage(on, "Sprites/UI/Toggle/KnobOn", Color(0.62f, 0.95f, 0.55f, 1.0f))->raycastTarget = false;
    RectTransform* off = Node("Off", track->transform(), kCentre, {-54.0f, 0.0f}, {84.0f, 84.0f});
    AddImage(off, "Sprites/UI/Toggle/KnobOff")->raycastTarget = false;
    result.onKnob = on->gameObject();
    result.offKnob = off->gameObject();
    return result;
}

}  // namespace game::uikit
