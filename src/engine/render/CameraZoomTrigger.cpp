/*
 * Checks each update whether the controller's target point lies in the zone and acts only when the
 * answer changes. Entering stores the camera's size and starts a zoom; leaving goes through
 * ZoomBack, which can also be called from outside.
 */
#include "engine/render/CameraZoomTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraZoomTrigger::Start() {
    if (!follow)
        if (Camera* camera = Camera::main()) follow = camera->GetComponent<CameraFollow>();
}

void CameraZoomTrigger::Update() {
    CameraFollow* controller = follow.Get();
    if (!controller) return;
    Vector2 point;
    const Vector3 centre = transform()->position();
    const bool inside = controller->TargetPoint(point) && std::abs(point.x - centre.x) <= 0.5f * zoneSize.x &&
                        std::abs(point.y - centre.z) <= 0.5f * zoneSize.y;
    if (inside == inside_) return;
    inside_ = inside;
    if (inside && !quiet_) {
        if (Camera* camera = controller->GetComponent<Camera>()) sizeBefore_ = camera->orthographicSize;
        zoomed_ = true;
        controller->ZoomTo(zoomSize, zoomDuration);
    } else if (!inside) {
        if (zoomed_) ZoomBack();
        quiet_ = false;
    }
}

void CameraZoomTrigger::ZoomBack(std::function<void()> onFinished) {
    CameraFollow* controller = follow.Get();
    quiet_ = inside_;
    // With nothing to undo the callback runs at once, so a caller waiting for it still continues.
    if (!controller || !zoomed_) {
        if (onFinished) onFinished();
        return;
    }
    // Cleared first so that leaving the zone later does not zoom back a second time.
    zoomed_ = false;
    controller->ZoomTo(sizeBefore_, zoomDuration, std::move(onFinished));
}

}  // namespace engine
