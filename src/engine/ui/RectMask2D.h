#pragma once
// Clips everything below it to its rectangle, for drawing and for the pointer alike
// (scroll views put one on their viewport).
#include "engine/core/Component.h"

namespace engine {

class RectMask2D final : public ComponentOf<RectMask2D> {
  protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace engine
