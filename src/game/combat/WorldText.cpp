/*
 * Turns a string into a sprite: LateUpdate compares the text with the last one rendered, and
 * Refresh lays it out, rasterizes it and gives the result to the renderer.
 */
#include "game/combat/WorldText.h"

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRasterizer.h"

namespace game {

void WorldText::LateUpdate() {
    // Only the text is compared, so a new font, size or colour shows at the next text change or
    // direct Refresh.
    if (text != rendered_) Refresh();
}

void WorldText::Refresh() {
    rendered_ = text;
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    engine::TextLayoutSettings settings;
    settings.family = font;
    const engine::TextBlock block = engine::TextLayout::Lay(
        engine::RichText::Plain(text, engine::TextStyle{fontSize, textColor, bold}), settings);
    std::shared_ptr<engine::Texture> texture = engine::TextRasterizer::Render(block, font);
    if (!texture) {
        renderer->sprite = nullptr;
        return;
    }
    auto picture = std::make_shared<engine::Sprite>();
    picture->name = text;
    // The size is read here because the texture is moved away below.
    picture->rect = {0, 0, texture->width(), texture->height()};
    picture->pixelsPerUnit = pixelsPerUnit;
    picture->texture = std::move(texture);
    renderer->sprite = std::move(picture);
}

}  // namespace game
