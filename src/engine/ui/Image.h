#pragma once
// A sprite or a plain colour filling the element's rectangle: stretched, nine-sliced by the
// sprite's border, or partly filled (bars, countdown rings) by fillAmount.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image final : public ComponentOf<Image, Graphic> {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
    enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
    enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    SpriteRef sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;

    // Sizes the element to the sprite's pixels (100 sprite pixels per unit make one canvas unit).
    void SetNativeSize();

    void BuildMesh(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) override;

  private:
    struct UvRect {
        Vector2 lo{0.0f}, hi{1.0f};  // texture space, top-left origin
    };
    UvRect SpriteUv() const;
    void AddSimple(UiMeshPart& part, Rect rect) const;
    void AddSliced(UiMeshPart& part, const Rect& rect) const;
    void AddFilled(UiMeshPart& part, const Rect& rect) const;
    void AddRadial(UiMeshPart& part, const Rect& rect, float amount) const;
};

}  // namespace engine
