#pragma once
// Which of the 32 layers collide with which; symmetric, every pair colliding by default.
#include <array>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class LayerMatrix {
  public:
    LayerMatrix() { rows_.fill(kAllLayers); }

    void Set(int a, int b, bool collide) {
        if (collide) {
            rows_[a] |= LayerBit(b);
            rows_[b] |= LayerBit(a);
        } else {
            rows_[a] &= ~LayerBit(b);
            rows_[b] &= ~LayerBit(a);
        }
    }
    bool Collide(int a, int b) const { return (rows_[a] & LayerBit(b)) != 0; }
    // The layers that layer collides with: its Bullet filter mask.
    LayerMask Row(int layer) const { return rows_[layer]; }

  private:
    std::array<LayerMask, kLayerCount> rows_;
};

}  // namespace engine
