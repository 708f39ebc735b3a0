#pragma once
// Reworks the mesh of the graphic on the same object before it is drawn (outline,
// gradient); modifiers apply in the order they were added.
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

class MeshModifier : public Component {
  public:
    virtual void ModifyMesh(UiMesh& mesh, Graphic& graphic, const Rect& rect) = 0;

  protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace engine
