#pragma once
// Base of the elements that draw something (images, texts). The renderer asks for the
// mesh, lets the object's mesh modifiers rework it and multiplies in the tint of the
// selectable that drives it and the alpha of the canvas groups above.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color = Color::White();
    // Whether the pointer can hit it; hits go to the top-most target.
    bool raycastTarget = true;

    // Fills `mesh` for the rectangle `rect` (local space); pixelsPerUnit is the output
    // resolution, for elements that render at it (text).
    virtual void BuildMesh(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) = 0;
    // The texture an outline draws with in place of `texture`: a white copy keeping the
    // shape, so the outline shows its own colour.
    virtual const Texture* SilhouetteOf(const Texture* texture) { return texture; }

    // Set by the driving selectable (press and disabled colours); multiplies `color`.
    Color tint = Color::White();

  protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace engine
