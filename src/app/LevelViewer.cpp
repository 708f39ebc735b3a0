/*
 * Builds a small scene around the level loader, waits for the level to be ready, then fits the
 * camera to it once and draws its derived points as coloured outlines. Build_Scene creates the
 * loader before the viewer component, because Start looks the loader up to request the level.
 * Update polls until the level is ready and then hands over to Frame_Level. The drawing runs apart
 * from that, as an overlay callback that reads the loader's current data whenever it is called, so
 * nothing is copied into the viewer.
 */
#include "LevelViewer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/RenderSystem.h"
#include "game/combat/LevelLoaderSetup.h"
#include "game/level/CameraRoomController.h"
#include "game/level/LevelLoader.h"

namespace app {
namespace {

using engine::Color;
using engine::DebugOverlay;
using engine::Vector3;

const Color kFreeCell(0.3f, 1.0f, 0.4f, 0.9f);
const Color kStopPoint(1.0f, 0.85f, 0.1f, 1.0f);
const Color kEnemyPoint(1.0f, 0.25f, 0.2f, 1.0f);
const Color kHealthPoint(0.2f, 0.85f, 1.0f, 1.0f);
const Color kPlayerPoint(1.0f, 1.0f, 1.0f, 1.0f);
// Replaces the y of each marked point, so all marks lie in one horizontal plane whatever height
// the level data holds.
constexpr float kMarkHeight = 4.0f;

// The size is a half extent: 0.5 gives a cross one unit wide, centred on the point.
void Cross(DebugOverlay& overlay, const Vector3& at, float size, const Color& color) {
    const Vector3 p(at.x, kMarkHeight, at.z);
    overlay.Line(p + Vector3(-size, 0, -size), p + Vector3(size, 0, size), color);
    overlay.Line(p + Vector3(-size, 0, size), p + Vector3(size, 0, -size), color);
}

void Square(DebugOverlay& overlay, const Vector3& at, float size, const Color& color) {
    const Vector3 p(at.x, kMarkHeight, at.z);
    const Vector3 corners[] = {{-size, 0, -size}, {size, 0, -size}, {size, 0, size}, {-size, 0, size}};
    // The modulo closes the outline: at i = 3 the line runs from the last corner back to corner 0.
    for (int i = 0; i < 4; ++i)
        overlay.Line(p + corners[i], p + corners[(i + 1) % 4], color);
}

void Diamond(DebugOverlay& overlay, const Vector3& at, float size, const Color& color) {
    const Vector3 p(at.x, kMarkHeight, at.z);
    const Vector3 corners[] = {{0, 0, -size}, {size, 0, 0}, {0, 0, size}, {-size, 0, 0}};
    for (int i = 0; i < 4; ++i)
        overlay.Line(p + corners[i], p + corners[(i + 1) % 4], color);
}

void DrawLevel(DebugOverlay& overlay) {
    const game::LevelLoader* loader = game::LevelLoader::Inst();
    // The overlay source is registered before the level is requested, so this can be called while
    // there is nothing to draw yet.
    if (!loader || !loader->Is_Level_Ready()) return;
    for (const Vector3& cell : loader->BlankSpacePoint)
        Cross(overlay, cell, 0.5f, kFreeCell);
    for (const Vector3& point : loader->EnemyStopPoint)
        Diamond(overlay, point, 1.6f, kStopPoint);
    for (const Vector3& point : loader->_levelData.enemyPoints)
        Square(overlay, point, 1.1f, kEnemyPoint);
    // Health points get a square and a cross of the same size, which tells them from enemy points
    // by shape as well as colour.
    for (const Vector3& point : loader->_levelData.healthChestPoint) {
        Square(overlay, point, 0.8f, kHealthPoint);
        Cross(overlay, point, 0.8f, kHealthPoint);
    }
    Diamond(overlay, loader->_levelData.playerPoint, 1.2f, kPlayerPoint);
    Square(overlay, loader->_levelData.playerPoint, 0.6f, kPlayerPoint);
}

}  // namespace

void LevelViewer::Build_Scene(int levelNumber) {
    game::LevelLoaderSetup::Create_Level_Loader();

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({-60, 60, -20});
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = 80.0f;
    auto* follow = cameraObject->AddComponent<engine::CameraFollow>();
    auto* room = cameraObject->AddComponent<game::CameraRoomController>();
    room->cameraFollow = follow;

    // The number is assigned after AddComponent returns, so this relies on Start, which reads it,
    // running later.
    engine::GameObject::Create("LevelViewer")->AddComponent<LevelViewer>()->levelNumber = levelNumber;
}

void LevelViewer::Start() {
    if (auto* render = scene()->FindSystem<engine::RenderSystem>()) {
        render->debugOverlay().SetVisible(true);
        overlaySource_ = render->debugOverlay().AddSource(DrawLevel);
    }
    if (game::LevelLoader* loader = game::LevelLoader::Inst()) loader->SetUp_Level(levelNumber);
}

// The id kept from Start is what unregisters the callback; without this the overlay would keep
// calling DrawLevel after the viewer is gone.
void LevelViewer::OnDestroy() {
    if (auto* render = scene()->FindSystem<engine::RenderSystem>())
        render->debugOverlay().RemoveSource(overlaySource_);
}

void LevelViewer::Update() {
    const game::LevelLoader* loader = game::LevelLoader::Inst();
    if (!framed_ && loader && loader->Is_Level_Ready()) Frame_Level();
}

// Expects a ready level, which Update has checked, so the loader is used here without a null test.
void LevelViewer::Frame_Level() {
    framed_ = true;
    const game::LevelLoader* loader = game::LevelLoader::Inst();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The whole ring, outer wall included, with a little margin.
    const float west = -95.0f, south = -95.0f;
    // Each column adds 5 units: 20 columns put the east edge at 5 * 21 - 90 = 15, making the
    // framed width 110 from the west edge at -95.
    const float east = 5.0f * static_cast<float>(loader->_levelData.column + 1) - 90.0f;
    const float north = 5.0f * static_cast<float>(loader->_levelData.row + 1) - 90.0f;
    // The viewer shows the level still: the follow controller has nothing to follow here.
    if (auto* follow = camera->GetComponent<engine::CameraFollow>()) follow->SetEnabled(false);
    engine::Transform* t = camera->transform();
    // Only x and z move to the middle of the level; the camera keeps the height it was given.
    t->SetPosition({0.5f * (west + east), t->position().y, 0.5f * (south + north)});
    // Clamping both sides to 1 keeps the aspect above zero, so neither this division nor the one
    // by aspect below can divide by zero.
    const float aspect = static_cast<float>(std::max(1, camera->pixelWidth())) /
                         static_cast<float>(std::max(1, camera->pixelHeight()));
    const float halfHeight = 0.5f * (north - south);
    const float halfWidth = 0.5f * (east - west);
    // The size is half the visible height, so the half width is converted through the aspect and
    // the larger need wins. With both halves at 55 and an aspect of 2, that is max(55, 27.5) *
    // 1.03 = 56.65.
    camera->orthographicSize = 1.03f * std::max(halfHeight, halfWidth / aspect);
    engine::Log::Info("viewing a ", loader->_levelData.column, " x ", loader->_levelData.row,
                      " level: ", loader->BlankSpacePoint.size(), " free cells, ",
                      loader->EnemyStopPoint.size(), " stop points");
}

}  // namespace app
