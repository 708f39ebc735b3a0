/*
 * Derives everything from the current output size on each call: the scale factor, from it the
 * canvas area, and from that the root placement the tree is laid out in. Nothing is cached, so a
 * resized window takes effect at the next call. Waking in a live scene also registers the canvas
 * for drawing and input.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

Vector2 Canvas::OutputSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::ScaleFactor() const {
    const Vector2 output = OutputSize();
    // The smaller ratio keeps both reference sides visible: 1080x2400 output against 1080x1920
    // gives min(1, 1.25) = 1, so size() is 1080x2400.
    return std::min(output.x / referenceResolution.x, output.y / referenceResolution.y);
}

Vector2 Canvas::size() const {
    return OutputSize() / ScaleFactor();
}

RectPlacement Canvas::RootPlacement() const {
    const RectTransform* own = GetComponent<RectTransform>();
    const Vector2 pivot = own ? own->pivot : Vector2(0.5f);
    const Vector2 area = size();
    RectPlacement root;
    root.toCanvas[2] = glm::vec3(area * pivot, 1.0f);
    root.rect = {-area.x * pivot.x, -area.y * pivot.y, area.x, area.y};
    return root;
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform()->parent();
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
}

void Canvas::Awake() {
    // CanvasWalker::Walk skips a canvas without a RectTransform, so one is added here.
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    // Any scene with a canvas gets the UI's input routing and drawing without further setup.
    if (Scene* owner = scene(); owner && owner->IsLive()) {
        owner->GetOrAddSystem<EventSystem>(*owner);
        owner->GetOrAddSystem<UiRenderer>(*owner);
        owner->GetOrAddSystem<CanvasList>().Add(*this);
    }
}

}  // namespace engine
