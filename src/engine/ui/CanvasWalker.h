#pragma once
// Walks UI trees in drawing order, the one order both drawing and the pointer rely on:
// root canvases by sortingOrder (ties in creation order), each tree parent before
// children, siblings in order. What the canvas groups and masks above an element mean for
// it travels along.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;

struct UiVisit {
    GameObject& object;
    RectTransform& rectTransform;
    const RectPlacement& placement;
    Canvas& canvas;
    float alpha;               // product of the canvas groups above
    bool blocksRaycasts;       // false when a group above lets the pointer through
    std::optional<Rect> clip;  // canvas units
};

// The scene's canvases, each added when it wakes: finding them needs no search of every
// component of the scene, twice a frame (drawing and the pointer).
class CanvasList : public SceneSystem {
  public:
    void Add(Canvas& canvas) { canvases_.emplace_back(&canvas); }
    // Drops the destroyed ones.
    const std::vector<Ref<Canvas>>& Live();

  private:
    std::vector<Ref<Canvas>> canvases_;
};

class CanvasWalker {
  public:
    // Active root canvases in drawing order.
    static std::vector<Canvas*> RootCanvasesInOrder(const Scene& scene);
    // Visits the canvas and every active element below it; an object without a
    // RectTransform ends its branch.
    static void Walk(Canvas& canvas, const std::function<void(const UiVisit&)>& visit);
};

}  // namespace engine
