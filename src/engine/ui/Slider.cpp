/*
 * Holds a value within its limits and shows it through the anchors of the fill and the handle.
 * Pointer input becomes a share of the track, then a value, and goes through SetValue, which
 * notifies listeners; SetValueWithoutNotify changes the value and the look silently.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float Slider::Constrain(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float constrained = Constrain(v);
    // Compared after constraining, so with whole numbers a move from 7 to 7.4 raises no event.
    if (constrained == value_) return;
    SetValueWithoutNotify(constrained);
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below. Swapped limits work: from 10 to 0, a value of 2.5
    // gives 0.75.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::SetFromPointer(const Vector2& screenPosition) {
    // The track is the fill's parent (the fill area), or the slider itself.
    const RectTransform* track = GetComponent<RectTransform>();
    // The fill's own rectangle changes with the value, so it can't serve as the measure.
    if (fillRect && fillRect->transform()->parent())
        if (auto* area = fillRect->transform()->parent()->gameObject()->GetComponent<RectTransform>())
            track = area;
    Vector2 local;
    if (!track || !track->ScreenToLocal(screenPosition, local)) return;
    const Rect r = track->rect();
    const int axis = horizontal() ? 0 : 1;
    const float length = r.size()[axis];
    if (length <= 0.0f) return;
    // On a track 200 long with a centred pivot, local 50 gives (50 + 100) / 200 = 0.75, or 0.25
    // when reversed.
    float t = std::clamp((local[axis] - r.min()[axis]) / length, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // Catches a value that no longer fits, for example after a limit changed, and notifies
    // listeners of the new one.
    if (Constrain(value_) != value_) SetValue(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int axis = horizontal() ? 0 : 1;
    if (fillRect) {
        // Across the axis the fill spans the whole track. At 0.25 it runs from 0 to 0.25 along it,
        // or from 0.75 to 1 when reversed.
        Vector2 lo{0.0f}, hi{1.0f};
        if (reversed())
            lo[axis] = 1.0f - n;
        else
            hi[axis] = n;
        fillRect->anchorMin = lo;
        fillRect->anchorMax = hi;
    }
    if (handleRect) {
        Vector2 lo{0.0f}, hi{1.0f};
        lo[axis] = hi[axis] = reversed() ? 1.0f - n : n;
        handleRect->anchorMin = lo;
        handleRect->anchorMax = hi;
    }
}

}  // namespace engine
