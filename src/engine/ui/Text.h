#pragma once
// A label in a TTF font with inline rich-text tags. It renders at the output's resolution
// into a texture that is kept until the text, its size, style, colour or wrapping width
// change (fading its alpha does not re-render). Tag colours keep their own colour; the
// rest of the text takes `color`.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text final : public ComponentOf<Text, Graphic> {
  public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    std::string text;
    std::string font = "DejaVuSans";
    int fontSize = 40;  // canvas units
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    float lineSpacing = 1.0f;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;

    // The size the text needs without wrapping, in canvas units (badges size to it).
    float preferredWidth();
    float preferredHeight();

    void BuildMesh(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) override;
    const Texture* SilhouetteOf(const Texture* texture) override;

  private:
    std::vector<TextRun> Runs() const;
    Vector2 Measure();

    std::string renderedKey_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Texture> silhouette_;
    std::string measuredKey_;
    Vector2 measured_{0.0f};
};

}  // namespace engine
