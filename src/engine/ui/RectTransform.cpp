/*
 * Works out where an element lies by walking up to the topmost rectangle and placing each level
 * inside its parent on the way back. Nothing is cached: rect, canvasRect and ScreenToLocal all go
 * through placement, so they see changed anchors or sizes at once, at the price of a walk per
 * call.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

glm::mat3 Translation(const Vector2& t) {
    glm::mat3 m(1.0f);
    // glm matrices are column-major, so the third column holds the translation.
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

glm::mat3 RotationScale(float degrees, const Vector2& scale) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians), s = std::sin(radians);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
    return m;
}

}  // namespace

Rect RectPlacement::CanvasBounds() const {
    // All four corners are needed, because under rotation any of them can be the outermost.
    const Vector2 corners[4] = {ToCanvas(rect.min()), ToCanvas({rect.xMax(), rect.yMin()}),
                                ToCanvas(rect.max()), ToCanvas({rect.xMin(), rect.yMax()})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return Rect::FromMinMax(lo, hi);
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* parent = parentRect();
    const float parentSize = parent ? parent->rect().size()[i] : 0.0f;
    // The anchor box already supplies part of the size. With a parent 400 wide and anchors 0 to 1,
    // a size of 300 needs a sizeDelta of -100.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform() ? transform()->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

RectPlacement RectTransform::PlaceIn(const RectPlacement& parent) const {
    const Rect& p = parent.rect;
    const Vector2 boxMin = p.min() + p.size() * anchorMin;
    const Vector2 boxMax = p.min() + p.size() * anchorMax;
    const Vector2 size = boxMax - boxMin + sizeDelta;
    const Vector2 pivotPoint = boxMin + (boxMax - boxMin) * pivot + anchoredPosition;

    Vector2 scale{feedbackScale};
    float degrees = 0.0f;
    if (const Transform* t = transform()) {
        scale *= Vector2(t->localScale());
        degrees = t->localEulerAngles().z;
    }
    RectPlacement placed;
    // Read right to left: a local point is scaled, rotated about the pivot, moved to the pivot's
    // place in the parent, then mapped by the parent.
    placed.toCanvas = parent.toCanvas * Translation(pivotPoint) * RotationScale(degrees, scale);
    // The pivot is the local origin: 100 wide with pivot 0.5 runs from -50 to 50.
    placed.rect = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    return placed;
}

RectPlacement RectTransform::placement() const {
    // The parent is asked first, so a canvas nested under another rectangle is placed like any
    // element; only a topmost one uses its root placement.
    if (const RectTransform* parent = parentRect()) return PlaceIn(parent->placement());
    if (const Canvas* own = gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr)
        return own->RootPlacement();
    // With neither a parent rectangle nor a canvas, the reference size stands in for the parent.
    RectPlacement reference;
    reference.rect = {0.0f, 0.0f, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    return PlaceIn(reference);
}

Rect RectTransform::rect() const {
    return placement().rect;
}

bool RectTransform::ScreenToLocal(const Vector2& screenPixels, Vector2& local) const {
    const Canvas* owner = canvas();
    const float scale = owner ? owner->ScaleFactor() : 1.0f;
    if (scale <= 0.0f) return false;
    local = placement().ToLocal(screenPixels / scale);
    return true;
}

}  // namespace engine
