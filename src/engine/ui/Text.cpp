/*
 * Turns a string and its style into one textured quad, and reports the size that string takes when
 * unwrapped. BuildMesh lays out the runs, has them rasterized and keeps the texture; Measure uses
 * the same layout at one pixel per unit and keeps only the size. Each result is stored beside a
 * string key built from the public fields, so those can be written directly and a change is
 * noticed on the next call.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRasterizer.h"

namespace engine {

namespace {

// Everything that changes the pixels, apart from the layout box.
std::string StyleKey(const Text& t) {
    // The \x1f separators keep neighbouring strings apart, so text "ab" with font "c" cannot give
    // the same key as "a" with "bc". Colour alpha is left out because BuildMesh applies it on the
    // quad.
    return t.text + '\x1f' + t.font + '\x1f' + std::to_string(t.fontSize) + (t.bold ? "b" : "r") +
           (t.richText ? "t" : "p") + std::to_string(t.lineSpacing) + '\x1f' + std::to_string(t.color.r) +
           ',' + std::to_string(t.color.g) + ',' + std::to_string(t.color.b) + ',' +
           std::to_string(static_cast<int>(t.alignment));
}

}  // namespace

std::vector<TextRun> Text::Runs() const {
    // Alpha is fixed at 1 here; the label's own alpha reaches the screen through the quad colour,
    // and using it here too would apply it twice.
    const TextStyle base{fontSize, Color{color.r, color.g, color.b, 1.0f}, bold};
    return richText ? RichText::Parse(text, base) : RichText::Plain(text, base);
}

Vector2 Text::Measure() {
    const std::string key = StyleKey(*this);
    if (key != measuredKey_) {
        TextLayoutSettings settings;
        settings.family = font;
        settings.lineSpacing = lineSpacing;
        const TextBlock block = TextLayout::Lay(Runs(), settings);
        measured_ = {static_cast<float>(block.width), static_cast<float>(block.height)};
        measuredKey_ = key;
    }
    return measured_;
}

float Text::preferredWidth() {
    return Measure().x;
}

float Text::preferredHeight() {
    return Measure().y;
}

void Text::BuildMesh(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) {
    if (text.empty() || pixelsPerUnit <= 0.0f) return;
    const Vector2 align = AlignmentFactors(alignment);
    TextLayoutSettings settings;
    settings.family = font;
    settings.scale = pixelsPerUnit;
    settings.lineSpacing = lineSpacing;
    settings.alignX = align.x;
    if (horizontalOverflow == HorizontalOverflow::Wrap) settings.wrapWidth = rect.width * pixelsPerUnit;
    if (verticalOverflow == VerticalOverflow::Truncate) settings.maxHeight = rect.height * pixelsPerUnit;

    // Box limits enter the key as whole pixels, so a box that moves or changes by a fraction of a
    // pixel usually keeps its texture.
    const std::string key = StyleKey(*this) + '\x1f' + std::to_string(settings.scale) + ',' +
                            std::to_string(std::lround(settings.wrapWidth)) + ',' +
                            std::to_string(std::lround(settings.maxHeight));
    if (key != renderedKey_) {
        texture_ = TextRasterizer::Render(TextLayout::Lay(Runs(), settings), font);
        // The silhouette was made from the previous texture; dropping it lets SilhouetteOf build a
        // new one on demand.
        silhouette_.reset();
        renderedKey_ = key;
    }
    if (!texture_) return;

    // Whole output pixels keep the glyphs crisp.
    const Vector2 size =
        Vector2(static_cast<float>(texture_->width()), static_cast<float>(texture_->height())) /
        pixelsPerUnit;
    // Shares out the free space by the alignment factors: a 50 wide text in a 200 wide rect starts
    // 75 from the left when centred. Factors run downwards while y runs up, hence the subtraction
    // from yMax.
    Vector2 lo{rect.xMin() + (rect.width - size.x) * align.x,
               rect.yMax() - size.y - (rect.height - size.y) * align.y};
    lo = glm::round(lo * pixelsPerUnit) / pixelsPerUnit;
    mesh.PartFor(texture_.get())
        .AddQuad(lo, lo + size, Color{1.0f, 1.0f, 1.0f, color.a}, {0.0f, 0.0f}, {1.0f, 1.0f});
}

const Texture* Text::SilhouetteOf(const Texture* texture) {
    // Textures that this label did not make are handed back unchanged.
    if (texture != texture_.get() || !texture_) return texture;
    if (!silhouette_) silhouette_ = TextRasterizer::Silhouette(*texture_);
    return silhouette_.get();
}

}  // namespace engine
