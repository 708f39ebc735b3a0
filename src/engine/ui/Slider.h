#pragma once
// A value between minValue and maxValue shown by a fill rectangle (and an optional handle);
// the player sets it by pressing or dragging along it while it is interactable. The launch
// screen's progress bar is a slider that only shows.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider final : public ComponentOf<Slider, Selectable>, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

  protected:
    // Also catches range changes made straight on the fields.
    void LateUpdate() override;
    void OnEnable() override { UpdateVisuals(); }

  private:
    float Constrain(float value) const;
    void SetFromPointer(const Vector2& screenPosition);
    void UpdateVisuals();
    bool horizontal() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float value_ = 0.0f;
};

}  // namespace engine
