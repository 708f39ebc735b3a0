#include "game/level/CameraRoomController.h"

namespace game {

void CameraRoomController::Awake() {
    inst = this;
}

void CameraRoomController::Set_Room_Size(int column, int row) {
    // Single maps are 12 x 28; a mix adds one map (and its seam) along one axis.
    const auto c = static_cast<float>(column % 12);
    const auto r = static_cast<float>(row % 28);
    engine::CameraRect room;
    engine::CameraFollow* follow = cameraFollow.Get();
    if (follow && !follow->rooms().rooms.empty()) room = follow->rooms().rooms.front();
    // Across, the room runs between the side walls' centres; along the depth it runs to the
    // far faces of the top and bottom walls, so the overlay's top row and the bottom controls
    // cover wall, never the play area. Nothing of the level lies further out: a taller room
    // showed a band of empty space past both walls.
    room.width = 65.0f * c + 65.0f;
    room.height = 145.0f * r + 150.0f;
    room.center = {30.0f * c - 60.0f + 2.5f * c, 70.0f * r - 20.0f + 2.5f * r};
    if (follow) {
        auto& rooms = follow->rooms().rooms;
        if (rooms.empty()) {
            rooms.push_back(room);
        } else {
            rooms.front() = room;
        }
    }
    currentRoom = room;
    if (engine::Transform* top = topBoundary.Get()) {
        engine::Vector3 at = top->position();
        at.z = (145.0f * r + 145.0f) / 2.0f + room.center.y - 2.5f;
        top->SetPosition(at);
    }
}

void CameraRoomController::Set_Boundary() {
    engine::CameraFollow* follow = cameraFollow.Get();
    if (!follow) return;
    engine::NumericBoundaries& bounds = follow->numericBoundaries();
    bounds.useTopBoundary = bounds.useBottomBoundary = bounds.useLeftBoundary = bounds.useRightBoundary =
        true;
    bounds.topBoundary = currentRoom.top();
    bounds.bottomBoundary = currentRoom.bottom();
    bounds.leftBoundary = currentRoom.left();
    bounds.rightBoundary = currentRoom.right();
}

void CameraRoomController::Set_Covered_Bands(float topPixels, float bottomPixels) {
    if (engine::CameraFollow* follow = cameraFollow.Get()) follow->viewInsets = {topPixels, bottomPixels};
}

void CameraRoomController::Reset_Camera() {
    if (engine::CameraFollow* follow = cameraFollow.Get()) follow->Reset(true, true, true);
}

}  // namespace game
