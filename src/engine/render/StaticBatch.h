#pragma once
// Marks an object and everything under it as scenery that never moves (floors, walls): its
// renderers are drawn once into a cached layer and the layer is reused while the view stays
// put. Changing such scenery needs RenderSystem::InvalidateStaticLayers().
#include "engine/core/Component.h"

namespace engine {

class StaticBatch final : public ComponentOf<StaticBatch> {
  protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace engine
