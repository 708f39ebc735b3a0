#pragma once
// Draws the graphic's shape four more times behind it, shifted by effectDistance in each
// diagonal, in effectColor: a rim that keeps texts readable on busy backgrounds.
#include "engine/ui/MeshModifier.h"

namespace engine {

class Outline final : public ComponentOf<Outline, MeshModifier> {
  public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};

    void ModifyMesh(UiMesh& mesh, Graphic& graphic, const Rect& rect) override;
};

}  // namespace engine
