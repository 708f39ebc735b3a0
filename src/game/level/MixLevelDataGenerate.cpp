/*
 * Joins two stored maps into one level by copying the first and appending the second's contents,
 * shifted along the chosen axis. Get_Mix_Level_Data drives it all: it reloads the maps, sets the
 * joined size, tells the camera room about it and then moves the points across. LevelsToCombine
 * and LevelMixAxis must be set before the call, and the members holding loaded and joined data are
 * rebuilt from them.
 */
#include "game/level/MixLevelDataGenerate.h"

#include "game/level/CameraRoomController.h"

namespace game {

// Maps that cannot be loaded are skipped, so positions in _levelData need not match those in
// LevelsToCombine.
void MixLevelDataGenerate::Add_Level_Data() {
    _levelData.clear();
    for (const Level& level : LevelsToCombine)
        if (auto loaded = LevelDataManager::Get_Level(level.levelNumber, level.levelOrientation))
            _levelData.push_back(std::move(*loaded));
}

std::optional<LevelData> MixLevelDataGenerate::Get_Mix_Level_Data() {
    Add_Level_Data();
    // With fewer than two loaded maps there is nothing to join, so map 1 is played alone and the
    // camera room is not resized here.
    if (_levelData.size() < 2)
        return LevelDataManager::Get_Level(1, LevelDataManager::LevelOrientation::Default);
    if (_levelData.size() % 2 == 1) _levelData.pop_back();

    // The first map's points stay where they are; its size is replaced next, before the camera
    // room reads it.
    _mixLevelData = _levelData.front();
    Set_Row_Column();
    if (CameraRoomController* room = CameraRoomController::inst.Get())
        room->Set_Room_Size(_mixLevelData.column, _mixLevelData.row);

    const LevelData& second = _levelData[1];
    const auto moved = [this](const VectorClass& point) {
        return Get_Class(Get_New_Position_For_Mix(1, Get_Vector(point)));
    };
    // Only positions are shifted; names, rotations and floor scales carry over because the second
    // map is moved without being turned.
    for (const auto& obstacle : second.obstacle)
        _mixLevelData.obstacle.push_back(
            ObstacleData{obstacle.name, moved(obstacle.position), obstacle.rotation});
    for (const auto& floor : second.floor)
        _mixLevelData.floor.push_back(FloorData{floor.name, moved(floor.position), floor.scale});
    for (const auto& point : second.stopPoints)
        _mixLevelData.stopPoints.push_back(moved(point));
    for (const auto& point : second.enemyPoints)
        _mixLevelData.enemyPoints.push_back(moved(point));
    for (const auto& point : second.healthChestPoint)
        _mixLevelData.healthChestPoint.push_back(moved(point));
    return _mixLevelData;
}

void MixLevelDataGenerate::Set_Row_Column() {
    if (_levelData.size() != 2) return;
    if (LevelMixAxis == Axis::Horizontal) {
        // The extra 1 is the seam line: two maps of 12 columns by 28 rows become 25 by 28 side by
        // side, or 12 by 57 end to end.
        _mixLevelData.column = 2 * kSingleColumns + 1;
        _mixLevelData.row = kSingleRows;
    } else {
        _mixLevelData.column = kSingleColumns;
        _mixLevelData.row = 2 * kSingleRows + 1;
    }
}

engine::Vector3 MixLevelDataGenerate::Get_New_Position_For_Mix(int indexInArray,
                                                               const engine::Vector3& position) const {
    // One map plus the seam line further on: 12 columns of 5 units (60) or 28 rows (140), plus 5.
    const auto index = static_cast<float>(indexInArray);
    // For index 1, the value used here, a point at x = 10 moves to 75, and one at z = 10 on the
    // vertical axis moves to 155.
    if (LevelMixAxis == Axis::Horizontal) return {position.x + index * 60.0f + 5.0f, position.y, position.z};
    return {position.x, position.y, position.z + index * 140.0f + 5.0f};
}

// Stored points use doubles and engine vectors floats, so a shifted coordinate passes through
// float precision before Get_Class widens it again.
engine::Vector3 MixLevelDataGenerate::Get_Vector(const VectorClass& vectorClass) {
    return {static_cast<float>(vectorClass.x), static_cast<float>(vectorClass.y),
            static_cast<float>(vectorClass.z)};
}

VectorClass MixLevelDataGenerate::Get_Class(const engine::Vector3& vector) {
    return {static_cast<double>(vector.x), static_cast<double>(vector.y), static_cast<double>(vector.z)};
}

}  // namespace game
