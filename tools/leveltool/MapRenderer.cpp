/*
 * Measures the level's outer edges from its cell counts, sizes the screen and a software device to
 * match, and puts a camera over the middle. The scene then runs for two frames and the device's
 * contents are written to the file.
 */
#include "MapRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderDevice.h"

namespace leveltool {

bool MapRenderer::WritePng(engine::Scene& scene, const game::LevelLoader& loader,
                           const std::filesystem::path& file) {
    const float west = -95.0f, south = -95.0f;
    // For 12 columns and 28 rows east is -25 and north is 55, so the area is 70 by 150 units and
    // the picture 420 by 900 pixels.
    const float east = 5.0f * static_cast<float>(loader._levelData.column + 1) - 90.0f;
    const float north = 5.0f * static_cast<float>(loader._levelData.row + 1) - 90.0f;
    const int width = static_cast<int>(std::lround((east - west) * kPixelsPerUnit));
    const int height = static_cast<int>(std::lround((north - south) * kPixelsPerUnit));
    engine::Screen::SetSize(width, height);

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0.5f * (west + east), 60.0f, 0.5f * (south + north)});
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = 0.5f * (north - south);

    engine::SoftwareRenderDevice device(width, height);
    auto& render = scene.GetOrAddSystem<engine::RenderSystem>();
    render.SetDevice(&device);
    engine::HeadlessRunner runner(scene);
    // One frame lets the floor pieces lay their tiles, the next draws them.
    runner.Frames(2);
    const bool written = engine::Screenshot::Write(device, file.string());
    // The device is a local while the scene lives on in the caller, so the render system must let
    // go of it before returning.
    render.SetDevice(nullptr);
    return written;
}

}  // namespace leveltool
