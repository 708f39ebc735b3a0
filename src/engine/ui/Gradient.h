#pragma once
// Shades the graphic from topColor at its top edge to bottomColor at its bottom edge,
// multiplied with its own colours.
#include "engine/ui/MeshModifier.h"

namespace engine {

class Gradient final : public ComponentOf<Gradient, MeshModifier> {
  public:
    Color topColor = Color::White();
    Color bottomColor = Color::Black();

    void ModifyMesh(UiMesh& mesh, Graphic& graphic, const Rect& rect) override;
};

}  // namespace engine
