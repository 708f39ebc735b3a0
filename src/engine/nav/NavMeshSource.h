#pragma once
// Marks what a level piece gives the navigation mesh: walkable floor (a rectangle in the
// object's local x–z plane) or a solid obstacle (a box). Level piece templates carry these next
// to their colliders, so the mesh is built from the same shapes the pieces are made of.
#include "engine/core/GameObject.h"

namespace engine {

class NavMeshSource : public ComponentOf<NavMeshSource> {
  public:
    enum class Kind { Floor, Obstacle };
    Kind kind = Kind::Obstacle;
    Vector3 center{0.0f};  // local
    Vector3 size{1.0f};    // local, full extents (a floor uses x and z)

  protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace engine
