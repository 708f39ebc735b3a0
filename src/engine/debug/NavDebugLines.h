#pragma once
// The scene's navigation mesh and its agents' paths on the debug overlay: polygon edges
// faint, the walkable boundary bright, paths in yellow.
#include "engine/core/Math.h"
#include "engine/nav/NavDebugDraw.h"

namespace engine {

class DebugOverlay;
class NavigationSystem;
class Scene;

class NavDebugLines {
  public:
    static Color ColorOf(NavDebugLine kind);
    // Draws the mesh edges and the crowd's current paths of `navigation` onto `overlay`.
    static void Draw(DebugOverlay& overlay, NavigationSystem& navigation);
    // A source that draws the scene's navigation, if it has any, while the overlay shows;
    // returns the source id.
    static int AddTo(DebugOverlay& overlay, Scene& scene);
};

}  // namespace engine
