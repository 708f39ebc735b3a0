#pragma once
// Routes the primary pointer to the UI once per frame, before Update: it reads Input,
// finds the top-most raycast target under the pointer (the last one drawn), and sends
// press, release, click and drag to the handlers on and above it. Game code asks
// IsPointerOverUI() to ignore taps that landed on the UI. The back key is not routed: the
// game reads KeyCode::Escape itself.
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class EventSystem final : public SceneSystem {
  public:
    // Movement (output pixels) after which a press on a draggable element turns into a drag.
    static constexpr float kDragThresholdPixels = 10.0f;
    // Right after the platform's input feed, before any component's Update.
    static constexpr int kInputOrder = 100;

    explicit EventSystem(Scene& scene) : scene_(scene) {}

    // The current scene's answer: is the pointer over a raycast target this frame?
    static bool IsPointerOverUI();
    bool pointerOverUI() const { return pointerOverUI_; }

    int Order() const override { return kInputOrder; }
    void Input() override;

    // The same routing, fed directly (positions in output pixels, bottom-left origin).
    void PointerDown(const Vector2& position);
    void PointerMove(const Vector2& position);
    void PointerUp(const Vector2& position);

    // The top-most raycast target at a point, or null.
    GameObject* Raycast(const Vector2& position) const;

  private:
    PointerEvent MakeEvent(const Vector2& position, GameObject* hit) const;

    Scene& scene_;
    bool pointerOverUI_ = false;
    bool pressed_ = false;
    bool dragging_ = false;
    Vector2 pressPosition_{0.0f};
    Vector2 lastPosition_{0.0f};
    Ref<GameObject> pressTarget_;
    Ref<GameObject> clickTarget_;
    Ref<GameObject> dragTarget_;
};

}  // namespace engine
