#pragma once
// The root of a UI tree. Its layout space is the reference resolution (portrait phone),
// scaled uniformly to fit the output so the whole reference area stays visible; the spare
// length on the longer side widens (or heightens) the canvas instead of cropping it.
// Canvases draw after the world, lower sortingOrder first; canvases nested inside another
// draw in their place in the hierarchy.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas final : public ComponentOf<Canvas> {
  public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    Vector2 referenceResolution{kReferenceWidth, kReferenceHeight};
    int sortingOrder = 0;

    // The output in pixels (the window or the headless frame), which every canvas fills.
    static Vector2 OutputSize();
    // Output pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas area in canvas units (at least the reference resolution on both sides).
    Vector2 size() const;
    RectPlacement RootPlacement() const;
    bool isRootCanvas() const;
    Vector2 ScreenToCanvas(const Vector2& screenPixels) const { return screenPixels / ScaleFactor(); }

  protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace engine
