/*
 * Keeps a shared list of enabled cameras, in the order they were enabled, and maps between world
 * positions and output pixels. Both point conversions read the transform and the screen size at
 * call time and are inverses of each other, so nothing is cached between calls. View builds the
 * same mapping for a size the caller chooses.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    const auto& cameras = EnabledCameras();
    for (Camera* camera : cameras)
        if (camera->CompareTag("MainCamera")) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    // A camera enabled while its scene is not live stays out of the list, so main() cannot return
    // it.
    if (scene() && scene()->IsLive()) EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = EnabledCameras();
    // Erasing by value also copes with a camera that was never registered.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::pixelsPerUnit() const {
    // A 1080 pixel output with size 5 shows 10 units, so 108 pixels per unit. The floor keeps a
    // zero or negative size from dividing by zero.
    return static_cast<float>(pixelHeight()) / (2.0f * std::max(orthographicSize, 1e-4f));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 eye = transform()->position();
    const float ppu = pixelsPerUnit();
    return {0.5f * static_cast<float>(pixelWidth()) + (world.x - eye.x) * ppu,
            0.5f * static_cast<float>(pixelHeight()) + (world.z - eye.z) * ppu, eye.y - world.y};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector3 eye = transform()->position();
    const float ppu = pixelsPerUnit();
    return {eye.x + (screen.x - 0.5f * static_cast<float>(pixelWidth())) / ppu, eye.y - screen.z,
            eye.z + (screen.y - 0.5f * static_cast<float>(pixelHeight())) / ppu};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return {ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f)), Vector3(0.0f, -1.0f, 0.0f)};
}

WorldView Camera::View(int width, int height) const {
    const Vector3 eye = transform()->position();
    WorldView view;
    view.center = {eye.x, eye.z};
    view.width = width;
    view.height = height;
    // Scales by the given height, which may differ from the screen height pixelsPerUnit() uses.
    view.pixelsPerUnit = static_cast<float>(height) / (2.0f * std::max(orthographicSize, 1e-4f));
    return view;
}

}  // namespace engine
