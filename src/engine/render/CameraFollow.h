#pragma once
// Moves the camera it sits on after all frame updates: towards the influence-weighted point
// of its targets (plus their offsets), kept inside the room holding that point and inside
// the numeric boundaries so the view never shows beyond them, and zooms by changing the
// camera's orthographic size over time. Transitions fade a target's weight in or out. A
// window shape whose view is wider or taller than a pair of boundaries shows less: the size
// shrinks until the view fits between them, so nothing past them ever shows.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraRect.h"

namespace engine {

class Camera;

struct CameraTarget {
    Ref<Transform> target;
    float influenceH = 1.0f;  // share in the followed x
    float influenceV = 1.0f;  // share in the followed z
    Vector2 offset{0.0f};     // added to the target's x, z
    float weight = 1.0f;      // 0..1 while a transition runs
    float transition = 0.0f;  // seconds for the whole fade; 0 = at once
    bool leaving = false;
};

// The rooms extension: while the followed point is inside a room the view stays inside it.
struct CameraRooms {
    std::vector<CameraRect> rooms;
};

// Bands of the output, in pixels, that the UI covers along the top and bottom edges. The view
// counts only the area between them: the followed point sits in its middle and the rooms and
// boundaries keep that area (not the covered bands) inside them.
struct ViewInsets {
    float top = 0.0f;
    float bottom = 0.0f;
};

// The numeric-boundaries extension: sides switched on keep the view inside them (x for
// left/right, z for top/bottom). A boundary pair closer than the view shrinks the view to fit.
struct NumericBoundaries {
    bool useTopBoundary = false;
    float topBoundary = 0.0f;
    bool useBottomBoundary = false;
    float bottomBoundary = 0.0f;
    bool useLeftBoundary = false;
    float leftBoundary = 0.0f;
    bool useRightBoundary = false;
    float rightBoundary = 0.0f;
};

class CameraFollow final : public ComponentOf<CameraFollow> {
  public:
    // Seconds the camera takes to close most of the gap to its target point; 0 = locked on.
    float followSmoothness = 0.15f;
    // The view spans at least this many world units across (0: no minimum): a narrow window
    // gets a deeper view rather than a narrower one. The boundaries still have the last word.
    float minViewWidth = 0.0f;
    ViewInsets viewInsets;

    void AddCameraTarget(Transform* target, float influenceH = 1.0f, float influenceV = 1.0f,
                         float duration = 0.0f, const Vector2& offset = Vector2(0.0f));
    void RemoveCameraTarget(Transform* target, float duration = 0.0f);
    void RemoveAllCameraTargets(float duration = 0.0f);
    const std::vector<CameraTarget>& CameraTargets() const { return targets_; }

    CameraRooms& rooms() { return rooms_; }
    NumericBoundaries& numericBoundaries() { return boundaries_; }

    // Changes the orthographic size to `size` over `duration` seconds; `onFinished` runs when
    // it is reached. A new zoom replaces a running one (whose callback does not run).
    void ZoomTo(float size, float duration, std::function<void()> onFinished = {});
    bool isZooming() const { return zoomDuration_ >= 0.0f; }
    // The size the camera had when this controller started.
    float startSize() const { return startSize_; }

    // centerOnTargets: jump onto the target point; resetSize: back to the start size;
    // resetExtensions: stop zooming and forget rooms and boundaries.
    void Reset(bool centerOnTargets, bool resetSize, bool resetExtensions);

    // The point the targets ask for (x, z), before rooms and boundaries; false without targets.
    bool TargetPoint(Vector2& point) const;
    // The camera position (x, z) that shows `desired` in the middle of the uncovered area,
    // within rooms and boundaries.
    Vector2 Limit(const Vector2& desired) const;
    // The size the camera shows for an asked `size`: widened to minViewWidth for the window's
    // shape, then the largest whose uncovered area fits between the boundary pairs switched on.
    float FitSize(float size) const;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    Camera* FindCamera();
    void Step(float dt);
    void MoveTo(const Vector2& point);
    // The middle of the uncovered area kept within rooms and boundaries.
    Vector2 LimitVisible(const Vector2& desired) const;
    // Share of the output's height left uncovered by the insets.
    float VisibleShare() const;
    // How far (world z) the middle of the uncovered area lies above the camera's centre.
    float VisibleCentreShift() const;

    std::vector<CameraTarget> targets_;
    CameraRooms rooms_;
    NumericBoundaries boundaries_;
    float startSize_ = -1.0f;
    // The size the start or the zoom asks for; the camera shows FitSize of it.
    float askedSize_ = -1.0f;
    float zoomFrom_ = 0.0f;
    float zoomTo_ = 0.0f;
    float zoomElapsed_ = 0.0f;
    float zoomDuration_ = -1.0f;  // negative: no zoom running
    std::function<void()> zoomFinished_;
};

}  // namespace engine
