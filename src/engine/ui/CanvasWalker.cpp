/*
 * Produces the back-to-front sequence of UI elements that a visitor sees, with the state collected
 * on the way down. RootCanvasesInOrder picks and sorts the canvases to start from, and Walk then
 * recurses depth first through one of them. Nested canvases are left out of the roots and are met
 * as ordinary nodes of the outer walk, so they are visited once.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {

// Passed down by value, so what a node changes reaches its own subtree but not its siblings.
struct Inherited {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
};

void WalkNode(GameObject& object, const RectPlacement& placement, Inherited inherited, Canvas& canvas,
              const std::function<void(const UiVisit&)>& visit) {
    // Applied before the visit, so a group affects its own object too. A group of alpha 0.5 under
    // one of 0.8 yields 0.4, or 0.5 if it ignores its parents.
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        inherited.alpha = (group->ignoreParentGroups ? 1.0f : inherited.alpha) * group->alpha;
        inherited.blocksRaycasts =
            (group->ignoreParentGroups || inherited.blocksRaycasts) && group->blocksRaycasts;
    }
    if (const auto* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        const Rect bounds = placement.CanvasBounds();
        // Nested masks can only narrow the clip; the first one on a branch sets it.
        inherited.clip = inherited.clip ? inherited.clip->Intersect(bounds) : bounds;
    }
    auto* rectTransform = object.GetComponent<RectTransform>();
    visit(UiVisit{object, *rectTransform, placement, canvas, inherited.alpha, inherited.blocksRaycasts,
                  inherited.clip});
    // Copied: a visit may reparent or create objects.
    const std::vector<Transform*> children = object.transform()->children();
    for (Transform* child : children) {
        GameObject& childObject = *child->gameObject();
        if (!childObject.activeInHierarchy() || childObject.IsMarkedForDestroy()) continue;
        const auto* childRect = childObject.GetComponent<RectTransform>();
        if (!childRect) continue;
        WalkNode(childObject, childRect->PlaceIn(placement), inherited, canvas, visit);
    }
}

}  // namespace

const std::vector<Ref<Canvas>>& CanvasList::Live() {
    // After this no entry is null, which is why RootCanvasesInOrder uses each pointer unchecked.
    std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
    return canvases_;
}

std::vector<Canvas*> CanvasWalker::RootCanvasesInOrder(const Scene& scene) {
    std::vector<Canvas*> roots;
    CanvasList* list = scene.FindSystem<CanvasList>();
    if (!list) return roots;
    for (const Ref<Canvas>& ref : list->Live()) {
        Canvas* canvas = ref.Get();
        const GameObject* object = canvas->gameObject();
        if (!object->activeInHierarchy() || object->IsMarkedForDestroy()) continue;
        if (canvas->enabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    }
    // Ties keep the order the scene holds its objects in, as a search of the scene meets them.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        // The scene index as second key makes the order definite, since std::sort does not keep
        // equal elements in place.
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->gameObject()->sceneIndex() < b->gameObject()->sceneIndex();
    });
    return roots;
}

void CanvasWalker::Walk(Canvas& canvas, const std::function<void(const UiVisit&)>& visit) {
    GameObject& root = *canvas.gameObject();
    if (!root.activeInHierarchy() || !root.GetComponent<RectTransform>()) return;
    WalkNode(root, canvas.RootPlacement(), Inherited{}, canvas, visit);
}

}  // namespace engine
