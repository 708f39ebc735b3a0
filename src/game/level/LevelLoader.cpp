/*
 * Builds a level in the scene as a coroutine, step by step over several frames. Run_Build clears
 * the old level, loads the data into _jsonData, converts it into _levelData, then places
 * obstacles, floor, seam pieces and the outer ring. Later steps find walls and floor by casting
 * rays down on what earlier steps placed, so the order of the steps is part of the logic. A piece
 * without a template sets _missingPiece, which ends the build with the level not ready. Population
 * comes last, once free cells, navigation mesh and stop points exist.
 */
#include "game/level/LevelLoader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/StaticBatch.h"
#include "game/core/GameManager.h"
#include "game/level/CameraRoomController.h"
#include "game/level/LevelPieceTemplates.h"
#include "game/level/MapDecider.h"

namespace game {
namespace {

using engine::Vector3;

constexpr float kCell = 5.0f;
constexpr float kFirstCentre = -92.5f;
const Vector3 kDown(0.0f, -1.0f, 0.0f);

// Serves x and z alike. Index 0 is the line of the west or south outer wall, 1 up to the column or
// row count are the level's own cells, and the count plus one is the opposite wall. Index 13 gives
// 5 * 13 - 92.5 = -27.5.
float CellCentre(int index) {
    return kCell * static_cast<float>(index) + kFirstCentre;
}

// Equal up to a millionth of the larger magnitude (and never closer than the float grain).
bool Approximately(float a, float b) {
    // The second term keeps the tolerance above zero; without it two zeros would be tested as 0 <
    // 0 and count as different.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::abs(a - b) < tolerance;
}

// Plain equality is enough here: cell centres are multiples of 2.5, which a float holds without
// rounding, so a point plus one step has the very value stored for its neighbour.
bool ContainsExactly(const std::vector<Vector3>& points, const Vector3& point) {
    for (const Vector3& p : points)
        if (p == point) return true;
    return false;
}

engine::Quaternion Yaw(float degrees) {
    return engine::math::Euler(0.0f, degrees, 0.0f);
}

}  // namespace

void LevelLoader::SetUp_Level(int levelNumber) {
    StartCoroutine(Build_Level(levelNumber));
}

engine::Routine LevelLoader::Build_Level(int levelNumber) {
    return Run_Build(true, levelNumber);
}

engine::Routine LevelLoader::Build_Chosen_Level(int levelNumber) {
    return Run_Build(false, levelNumber);
}

// Each early co_return leaves _isLevelReady false, so whoever polls it never takes a half-built
// level for a finished one. With decide false, the map choice already in the fields is built as it
// stands.
engine::Routine LevelLoader::Run_Build(bool decide, int levelNumber) {
    _isLevelReady = false;
    _missingPiece = false;
    if (GameManager* manager = GameManager::Inst())
        if (engine::GameObject* loading = manager->loadingScreen.Get()) loading->SetActive(true);
    if (decide) MapDecider::Decide_Map(levelNumber);
    StartCoroutine(Clear_Level(nullptr));
    // Clear_Level has to lower this flag before the first test of it, because a true left from an
    // earlier clear would let the build start in the middle of the teardown.
    co_await engine::WaitUntil([this] { return _isClearLevel; });

    auto json = Get_Json_Data();
    if (!json) {
        engine::Log::Error("level build stopped: the fallback level ", LevelDataManager::kFallbackLevelPath,
                           " cannot be read");
        co_return;
    }
    _jsonData = std::move(*json);
    Convert_Data();
    co_await engine::WaitForEndOfFrame();

    if (CameraRoomController* room = CameraRoomController::inst.Get())
        room->Set_Room_Size(_levelData.column, _levelData.row);
    // Obstacles and floor must both stand before the seam steps, whose rays ask where the two maps
    // have floor and which piece lies next to a seam point.
    Set_Obstacle();
    if (_missingPiece) co_return;
    co_await engine::WaitForEndOfFrame();

    Set_Plane();
    if (_missingPiece) co_return;
    co_await engine::WaitForEndOfFrame();

    if (CurrentLevelType == LevelType::Mix) {
        // More columns than one map has means the maps lie side by side along x; more rows means
        // they are stacked along z. The walls go up first, since the dead openings closed below
        // are the gaps these walls leave.
        if (_jsonData.column > MixLevelDataGenerate::kSingleColumns)
            Middle_Line_For_Column(_levelData.row, _levelData.column);
        if (_jsonData.row >= MixLevelDataGenerate::kSingleRows + 1)
            Middle_Line_For_Row(_jsonData.column, true);
        Set_Seam_Floor();
        Close_Dead_Seam_Openings();
        // The seam steps carry on past a piece that has no template, so one test after all of them
        // is enough.
        if (_missingPiece) co_return;
        co_await engine::WaitForEndOfFrame();
    }

    Set_Around_Wall();
    if (_missingPiece) co_return;
    co_await engine::WaitForSeconds(0.1f);

    Set_Blank_Space_Point();
    co_await engine::WaitForEndOfFrame();

    // The mesh has to wait for the last wall and the seam floor, and has to exist before
    // population sets down the enemies that walk on it.
    if (engine::NavMeshSurface* surface = surfaces.Get()) surface->BuildNavMesh();
    co_await engine::WaitForSeconds(0.1f);

    Set_Stop_Points();
    co_await engine::WaitForEndOfFrame();

    if (CameraRoomController* room = CameraRoomController::inst.Get()) room->Set_Boundary();
    if (populate) Set_GunsList();
    co_await engine::WaitForEndOfFrame();

    // Without a population step the build still ends ready, with geometry alone. A step that
    // returns false ends it with the geometry standing and the level not ready.
    if (populate) {
        if (!populate(levelNumber)) co_return;
        co_await engine::WaitForSeconds(0.1f);
        Record_Level_Start(levelNumber);
    }
    _isLevelReady = true;
}

// Takes the old level down over five frame waits instead of in one go. The containers are reached
// through the references the build steps stored, so an object that is in none of them, nor under
// the fog object, survives the clear.
engine::Routine LevelLoader::Clear_Level(std::function<void()> oncomplete) {
    _isClearLevel = false;
    _isLevelReady = false;
    engine::Destroy(_outerWallContainer.Get());
    co_await engine::WaitForEndOfFrame();
    engine::Destroy(_floorContainer.Get());
    co_await engine::WaitForEndOfFrame();
    engine::Destroy(_obstacleContainer.Get());
    co_await engine::WaitForEndOfFrame();
    engine::Destroy(_pathDrawer.Get());
    engine::Destroy(_enemyContainer.Get());
    co_await engine::WaitForEndOfFrame();
    engine::Destroy(_player.Get());
    engine::Destroy(_healthKitContainer.Get());
    co_await engine::WaitForEndOfFrame();
    Clear_Fog();
    // Raised before the half-second pause, so a waiting build goes on at once while oncomplete
    // runs only after the pause.
    _isClearLevel = true;
    co_await engine::WaitForSeconds(0.5f);
    if (oncomplete) oncomplete();
}

std::optional<LevelData> LevelLoader::Get_Json_Data() {
    if (CurrentLevelType == LevelType::Mix) {
        // A mixed level without a generator yields nothing and so ends the build, whereas an
        // unreadable single map is replaced by the fallback inside Get_Level.
        if (MixLevelDataGenerate* generator = mixLevelGenerater.Get()) return generator->Get_Mix_Level_Data();
        engine::Log::Error("mixed level asked for, but the level loader has no mixed-level generator");
        return std::nullopt;
    }
    if (CurrentLevelType == LevelType::Single)
        return LevelDataManager::Get_Level(SingleMapNumber, SingleMapOrientation);
    return LevelDataManager::Get_Level(1, LevelDataManager::LevelOrientation::Default);
}

// Fills a local copy and moves it in at the end, which replaces all the lists of the previous
// level together. The row and column counts are the same in _jsonData and _levelData afterwards,
// so the build steps may read either.
void LevelLoader::Convert_Data() {
    Converted_Data_Class converted;
    converted.row = _jsonData.row;
    converted.column = _jsonData.column;
    converted.playerPoint = Get_Vector(_jsonData.playerPoint);
    converted.obstacle.reserve(_jsonData.obstacle.size());
    for (const auto& obstacle : _jsonData.obstacle)
        converted.obstacle.push_back(
            {obstacle.name, Get_Vector(obstacle.position), Get_Vector(obstacle.rotation)});
    converted.floor.reserve(_jsonData.floor.size());
    for (const auto& floor : _jsonData.floor)
        converted.floor.push_back({floor.name, Get_Vector(floor.position), Get_Vector(floor.scale)});
    for (const auto& point : _jsonData.stopPoints)
        converted.stopPoints.push_back(Get_Vector(point));
    for (const auto& point : _jsonData.enemyPoints)
        converted.enemyPoints.push_back(Get_Vector(point));
    for (const auto& point : _jsonData.healthChestPoint)
        converted.healthChestPoint.push_back(Get_Vector(point));
    _levelData = std::move(converted);
}

engine::Vector3 LevelLoader::Get_Vector(const VectorClass& vectorClass) {
    return {static_cast<float>(vectorClass.x), static_cast<float>(vectorClass.y),
            static_cast<float>(vectorClass.z)};
}

engine::GameObject* LevelLoader::Generate_New_Object(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent);
}

// The one place where a missing template is noticed: a null original is logged under the name in
// what, sets _missingPiece and gives null. The flag stays set until the next Run_Build, so callers
// may ignore the result if they have nothing more to do with the piece. A null container places
// the copy without a parent.
engine::GameObject* LevelLoader::Place_Copy(const engine::GameObject* original, std::string_view what,
                                            const Vector3& position, const engine::Quaternion& rotation,
                                            engine::GameObject* container) {
    if (!original) {
        engine::Log::Error("level build stopped: no piece template ", what);
        _missingPiece = true;
        return nullptr;
    }
    return engine::Instantiate(original, position, rotation, container ? container->transform() : nullptr);
}

engine::GameObject* LevelLoader::Place_Piece(std::string_view path, const Vector3& position, float yaw,
                                             engine::GameObject* container) {
    // Asking HasTemplate first turns an unknown path into a null original, which Place_Copy then
    // reports.
    const engine::GameObject* original =
        engine::Resources::HasTemplate(path) ? engine::Resources::Load(path) : nullptr;
    return Place_Copy(original, path, position, Yaw(yaw), container);
}

void LevelLoader::Set_Obstacle() {
    engine::GameObject* container = Generate_New_Object("Obstacle", transform());
    container->AddComponent<engine::StaticBatch>();
    // Stored before the loop, so that after a missing piece the next clear still finds the partly
    // filled container. The seam walls are added to the same container later.
    _obstacleContainer = container;
    for (const auto& obstacle : _levelData.obstacle) {
        const std::string path = LevelPieceTemplates::ObstaclePath(obstacle.name);
        const engine::GameObject* original =
            engine::Resources::HasTemplate(path) ? engine::Resources::Load(path) : nullptr;
        if (!Place_Copy(original, path, obstacle.position, engine::math::Euler(obstacle.rotation), container))
            return;
    }
}

void LevelLoader::Set_Plane() {
    engine::GameObject* container = Generate_New_Object("Floor", transform());
    container->tag = "Floor";
    container->AddComponent<engine::StaticBatch>();
    _floorContainer = container;
    for (const auto& floor : _levelData.floor) {
        const std::string path = LevelPieceTemplates::FloorPath(floor.name);
        const engine::GameObject* original =
            engine::Resources::HasTemplate(path) ? engine::Resources::Load(path) : nullptr;
        engine::GameObject* piece =
            Place_Copy(original, path, floor.position, engine::math::Identity(), container);
        if (!piece) return;
        // The data gives floor pieces a scale but no rotation, so one piece can be stretched over
        // many cells.
        piece->transform()->SetLocalScale(floor.scale);
    }
}

// Sets one straight piece per row on the west and east sides, one per column on the north and
// south sides, and four corners, all just outside the level's own cells. With 12 columns the east
// side stands at index 13, x = -27.5. The yaws turn each side a quarter further, from 0 on the
// north side to 90 on the east.
void LevelLoader::Set_Around_Wall() {
    engine::GameObject* container = Generate_New_Object("OuterWall", transform());
    container->AddComponent<engine::StaticBatch>();
    _outerWallContainer = container;
    const float east = CellCentre(_levelData.column + 1);
    const float north = CellCentre(_levelData.row + 1);
    const engine::GameObject* straight = outerWallTemplate.Get();
    const engine::GameObject* corner = outerCornerTemplate.Get();
    const auto place = [&](const engine::GameObject* original, float x, float z, float yaw) {
        return Place_Copy(original, original == corner ? "outer corner" : "outer wall", {x, 0.0f, z},
                          Yaw(yaw), container) != nullptr;
    };
    for (int i = 1; i <= _levelData.row; ++i)
        if (!place(straight, kFirstCentre, CellCentre(i), -90.0f)) return;
    for (int i = 1; i <= _levelData.row; ++i)
        if (!place(straight, east, CellCentre(i), 90.0f)) return;
    for (int k = 1; k <= _levelData.column; ++k)
        if (!place(straight, CellCentre(k), north, 0.0f)) return;
    for (int k = 1; k <= _levelData.column; ++k)
        if (!place(straight, CellCentre(k), kFirstCentre, 180.0f)) return;
    if (!place(corner, kFirstCentre, kFirstCentre, 180.0f)) return;
    if (!place(corner, kFirstCentre, north, -90.0f)) return;
    if (!place(corner, east, north, 0.0f)) return;
    // Needs no test of its own, as nothing follows it and Run_Build reads _missingPiece next.
    place(corner, east, kFirstCentre, 90.0f);
}

void LevelLoader::Set_Seam_Floor() {
    // Without floor on the seam line the two maps' navigation meshes would not meet, and its
    // free cells (patrol destinations) could never be reached.
    engine::GameObject* container = _floorContainer.Get();
    const std::string path = LevelPieceTemplates::FloorPath(kSeamFloorName);
    const auto lay = [&](const Vector3& centre, const Vector3& scale) {
        const engine::GameObject* original =
            engine::Resources::HasTemplate(path) ? engine::Resources::Load(path) : nullptr;
        if (engine::GameObject* piece =
                Place_Copy(original, path, centre, engine::math::Identity(), container))
            piece->transform()->SetLocalScale(scale);
    };
    const auto column = static_cast<float>(_levelData.column);
    const auto row = static_cast<float>(_levelData.row);
    if (_jsonData.column > MixLevelDataGenerate::kSingleColumns) {
        // One piece is stretched along the whole seam, and its centre is the midpoint between the
        // first and last row. For 12 rows that is -92.5 + 2.5 * 13 = -60, halfway between -87.5
        // and -32.5.
        const float seamX = CellCentre(MixLevelDataGenerate::kSingleColumns + 1);
        lay({seamX, 0.0f, kFirstCentre + 0.5f * kCell * (row + 1.0f)}, {1.0f, 1.0f, row});
    }
    if (_jsonData.row >= MixLevelDataGenerate::kSingleRows + 1) {
        const float seamZ = CellCentre(MixLevelDataGenerate::kSingleRows + 1);
        lay({kFirstCentre + 0.5f * kCell * (column + 1.0f), 0.0f, seamZ}, {column, 1.0f, 1.0f});
    }
}

// Walls are solid across their whole drawn cell, so a seam opening whose cells across the
// seam are a wall or crate of either map, on both sides, is a pocket no one can walk into.
// Left open, its free cells would be patrol destinations and tap targets that can never be
// reached; a pillar closes each such run of openings, as the seam's own pieces would.
void LevelLoader::Close_Dead_Seam_Openings() {
    if (_jsonData.column > MixLevelDataGenerate::kSingleColumns)
        Close_Dead_Openings_Along({CellCentre(MixLevelDataGenerate::kSingleColumns + 1), 0.0f, CellCentre(1)},
                                  {0.0f, 0.0f, kCell}, {kCell, 0.0f, 0.0f}, _levelData.row);
    if (_jsonData.row >= MixLevelDataGenerate::kSingleRows + 1)
        Close_Dead_Openings_Along({CellCentre(1), 0.0f, CellCentre(MixLevelDataGenerate::kSingleRows + 1)},
                                  {kCell, 0.0f, 0.0f}, {0.0f, 0.0f, kCell}, _levelData.column);
}

// Walks the seam cell by cell and gathers neighbouring open cells into a run. One open cell on
// either side of the seam, next to any cell of the run, keeps the whole run open; otherwise each
// of its cells gets a pillar. If cells 1 and 2 are open between blocked cells 0 and 3 and have
// only walls beside them, both are filled on reaching cell 3.
void LevelLoader::Close_Dead_Openings_Along(const Vector3& first, const Vector3& step, const Vector3& across,
                                            int count) {
    std::vector<Vector3> run;
    bool leadsSomewhere = false;
    const auto closeRun = [&] {
        if (!leadsSomewhere)
            for (const Vector3& cell : run)
                Instantiate_Wall_V1_Square(cell);
        run.clear();
        leadsSomewhere = false;
    };
    for (int i = 0; i < count; ++i) {
        const Vector3 cell = first + step * static_cast<float>(i);
        if (Cell_Blocked(cell.x, cell.z)) {
            closeRun();
            continue;
        }
        run.push_back(cell);
        for (const Vector3& side : {cell + across, cell - across})
            if (!Cell_Blocked(side.x, side.z)) leadsSomewhere = true;
    }
    // Settles a run that reaches the far end of the seam, where no blocked cell follows to close
    // it.
    closeRun();
}

// Only the first thing under the ray counts, so a wall hides the floor it stands on. Where the ray
// meets nothing, the cell counts as not blocked.
bool LevelLoader::Cell_Blocked(float x, float z) {
    engine::PhysicsHit hit;
    return engine::Physics::Raycast({x, 10.0f, z}, kDown, hit) && hit.gameObject() &&
           hit.gameObject()->CompareTag("Wall");
}

// Erasing moves the rest down by one, so the step of k then skips a point. From a b c d e it
// erases a, c and e and leaves b d; a single point leaves an empty list.
void LevelLoader::Remove_Every_Other(std::vector<Vector3>& points) {
    for (std::size_t k = 0; k < points.size(); ++k)
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(k));
}

// The half is rounded down: of 7 points the first 3 go and the last 4 stay.
void LevelLoader::Remove_First_Half(std::vector<Vector3>& points) {
    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(points.size() / 2));
}

// Puts walls on the seam that runs along z. A seam point is taken where the cell to its east or
// west has floor, then the points are thinned so that openings remain between the walls.
void LevelLoader::Middle_Line_For_Column(int row, int column) {
    _roomBox.clear();
    std::vector<Vector3> seam;
    const std::size_t maps = mixLevelGenerater ? mixLevelGenerater->LevelsToCombine.size() : 0;
    for (std::size_t i = 0; i < maps / 2; ++i) {
        // Two maps give one line at 65 - 92.5 = -27.5. Only points on that line are thinned; those
        // of further lines go to _roomBox as they are.
        const float lineX = 65.0f * static_cast<float>(i + 1) + kFirstCentre;
        std::vector<Vector3>& target = Approximately(lineX, -27.5f) ? seam : _roomBox;
        // All points with floor to the east come first, then those with floor to the west alone.
        // The thinning goes by this list order, not by z.
        for (const float side : {kCell, -kCell})
            for (int r = 0; r <= row + 1; ++r) {
                const float z = CellCentre(r);
                if (Is_In_Room({lineX + side, 0.0f, z}) && !ContainsVector3(lineX, z, target))
                    target.push_back({lineX, 0.0f, z});
            }
    }
    const std::size_t collected = seam.size();
    Remove_Every_Other(seam);
    // The lower bound of 0 keeps a negative column count from turning into a huge unsigned number.
    if (collected >= static_cast<std::size_t>(std::max(column, 0))) Remove_First_Half(seam);
    _roomBox.insert(_roomBox.end(), seam.begin(), seam.end());
    // Starts only when _roomBox is complete, because Fill_The_Room looks up each point's
    // neighbours in it to choose the piece.
    for (const Vector3& point : _roomBox)
        Fill_The_Room(point, true);
}

// Does the same for the seam that runs along x. With floor in columns 1 to 12 on both sides, the
// upper pass takes indexes 1 to 12 and the lower pass, which records one cell west of the cell it
// tests, adds index 0. Those 13 points thin to 2, 4, 6, 8, 10, 12, and as 13 is at least 12 the
// first half goes too, leaving 8, 10 and 12.
bool LevelLoader::Middle_Line_For_Row(int column, bool reverse) {
    _roomBox.clear();
    std::vector<Vector3> seam;
    const float seamZ = CellCentre(MixLevelDataGenerate::kSingleRows + 1);
    const float upperFirstRow = seamZ + kCell;
    const float lowerLastRow = seamZ - kCell;
    for (int c = 0; c <= column + 1; ++c) {
        const float x = CellCentre(c);
        if (Is_In_Room({x, 0.0f, upperFirstRow}) && !ContainsVector3(x, seamZ, seam))
            seam.push_back({x, 0.0f, seamZ});
    }
    for (int c = 0; c <= column + 1; ++c) {
        const float x = CellCentre(c);
        if (Is_In_Room({x, 0.0f, lowerLastRow}) && !ContainsVector3(x - kCell, seamZ, seam))
            seam.push_back({x - kCell, 0.0f, seamZ});
    }
    const std::size_t collected = seam.size();
    Remove_Every_Other(seam);
    if (collected >= static_cast<std::size_t>(std::max(column, 0))) {
        // With reverse false a seam this full gets no walls at all, and _roomBox is left empty.
        if (!reverse) return false;
        Remove_First_Half(seam);
    }
    _roomBox.insert(_roomBox.end(), seam.begin(), seam.end());
    for (const Vector3& point : _roomBox)
        Fill_The_Room(point, false);
    return true;
}

// Chooses the wall piece by which neighbours along the seam are in _roomBox. forHorizontal means
// the seam that runs along z. Two points at z = -82.5 and -77.5 with nothing beside them become
// two ends, yawed 270 and 90 so that they face opposite ways.
void LevelLoader::Fill_The_Room(const Vector3& pos, bool forHorizontal) {
    const Vector3 step = forHorizontal ? Vector3(0.0f, 0.0f, kCell) : Vector3(kCell, 0.0f, 0.0f);
    const Vector3 a = pos + step;
    const Vector3 b = pos - step;
    const bool hasA = ContainsExactly(_roomBox, a);
    const bool hasB = ContainsExactly(_roomBox, b);
    // A SURROUND piece next to the point counts as a wall to join on to, so even a lone point then
    // gets the middle piece.
    if ((hasA && hasB) || Surround_Below(a) || Surround_Below(b)) {
        Instantiate_Wall_V1_Mid(pos, forHorizontal);
    } else if (!hasA && !hasB) {
        Instantiate_Wall_V1_Square(pos);
    } else if (!hasB) {
        Instantiate_Wall_V1_End(pos, false, forHorizontal);
    } else {
        Instantiate_Wall_V1_End(pos, true, forHorizontal);
    }
}

// Tests only the first object hit, within 20 units from 10 above the point, and accepts SURROUND
// anywhere in its name.
bool LevelLoader::Surround_Below(const Vector3& pos) {
    engine::PhysicsHit hit;
    if (!engine::Physics::Raycast(pos + Vector3(0.0f, 10.0f, 0.0f), kDown, hit, 20.0f)) return false;
    const engine::GameObject* object = hit.gameObject();
    return object && object->name.find("SURROUND") != std::string::npos;
}

void LevelLoader::Instantiate_Wall_V1_Mid(const Vector3& pos, bool isHorizontal) {
    Place_Piece(kSeamMidPath, pos, isHorizontal ? 90.0f : 0.0f, _obstacleContainer.Get());
}

void LevelLoader::Instantiate_Wall_V1_Square(const Vector3& pos) {
    Place_Piece(kSeamSquarePath, pos, 0.0f, _obstacleContainer.Get());
}

// upOrLeft is true when the only neighbour lies on the lower z or x side, and it turns the end
// piece by half a circle.
void LevelLoader::Instantiate_Wall_V1_End(const Vector3& pos, bool upOrLeft, bool isHorizontal) {
    const float yaw = isHorizontal ? (upOrLeft ? 90.0f : 270.0f) : (upOrLeft ? 180.0f : 0.0f);
    Place_Piece(kSeamEndPath, pos, yaw, _obstacleContainer.Get());
}

// Looks through everything under the ray, unlike Cell_Blocked, so floor beneath a wall or crate
// still counts as room.
bool LevelLoader::Is_In_Room(const Vector3& pos) {
    for (const engine::PhysicsHit& hit : engine::Physics::RaycastAll({pos.x, 10.0f, pos.z}, kDown, 25.0f))
        if (const engine::GameObject* object = hit.gameObject(); object && object->CompareTag("Floor"))
            return true;
    return false;
}

// Compares x and z only, so points at different heights count as the same one.
bool LevelLoader::ContainsVector3(float x, float z, const std::vector<Vector3>& roomBoxes) {
    for (const Vector3& point : roomBoxes)
        if (Approximately(point.x, x) && Approximately(point.z, z)) return true;
    return false;
}

// Lists the points column by column, each from south to north. It can only see walls, crates and
// seam pillars that already stand, so it has to follow all the placing steps.
void LevelLoader::Set_Blank_Space_Point() {
    BlankSpacePoint.clear();
    for (int c = 0; c <= _levelData.column; ++c)
        for (int r = 0; r <= _levelData.row; ++r) {
            const float x = CellCentre(c);
            const float z = CellCentre(r);
            if (!Cell_Blocked(x, z)) BlankSpacePoint.push_back({x, 0.0f, z});
        }
}

void LevelLoader::Set_Stop_Points() {
    EnemyStopPoint.clear();
    EnemyStopPoint.insert(EnemyStopPoint.end(), _levelData.stopPoints.begin(), _levelData.stopPoints.end());
}

// Removes the puffs under the fog object but keeps the object itself for the next level.
void LevelLoader::Clear_Fog() {
    engine::GameObject* fog = bulletImpactFog.Get();
    if (!fog) return;
    for (engine::Transform* child : fog->transform()->children())
        engine::Destroy(child->gameObject());
}

// Drops the spaces and splits at the first dash, so "1 - 10" gives 1 and 10, while a range that
// starts with a minus has an empty first part and gives nothing. The order is not checked: "5-2"
// reads well but covers no level.
std::optional<std::pair<int, int>> LevelLoader::Read_Level_Range(std::string_view range) {
    std::string compact;
    for (const char c : range)
        if (c != ' ') compact += c;
    const std::size_t dash = compact.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const auto whole = [](std::string_view text) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end test refuses trailing text such as "10x", and a number too large for int comes
        // back as an error.
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    };
    const auto first = whole(std::string_view(compact).substr(0, dash));
    const auto last = whole(std::string_view(compact).substr(dash + 1));
    if (!first || !last) return std::nullopt;
    return std::pair{*first, *last};
}

// The first row whose range covers the level wins. Rows are read only up to that one, so an
// unreadable range stops the search when it stands before the match and goes unnoticed after it.
std::optional<LevelLoader::Level_Wise_Props> LevelLoader::Get_Enemy_Data_For_Level(int levelNumber) const {
    if (levelNumber > kLastTableLevel) {
        Level_Wise_Props props;
        props.enemies = Add_EnemyType_Randomly();
        // A level joined from several maps has room for as many more.
        int maps = 1;
        if (CurrentLevelType == LevelType::Mix && mixLevelGenerater)
            maps = static_cast<int>(mixLevelGenerater->LevelsToCombine.size());
        // The upper bounds are left out of the draw, so one map gets 4 to 6 enemies and 1 or 2
        // kits. Two maps double the drawn number, giving 8, 10 or 12 enemies.
        props.enemyCount = maps * engine::Random::Range(4, 7);
        props.healthKit = maps * engine::Random::Range(1, 3);
        return props;
    }
    if (level_Wise_Data.empty()) {
        engine::Log::Error("the enemy table is empty");
        return std::nullopt;
    }
    for (const Level_Wise_Props& row : level_Wise_Data) {
        const auto range = Read_Level_Range(row.Level);
        if (!range) {
            engine::Log::Error("enemy table range \"", row.Level, "\" is not two whole numbers joined by -");
            return std::nullopt;
        }
        if (range->first <= levelNumber && levelNumber <= range->second) return row;
    }
    // A level that falls in no range, such as one in a gap between rows, is served by the first
    // row.
    return level_Wise_Data.front();
}

// Takes entries from the front of a shuffled list of type numbers, so no type comes up twice.
std::vector<std::string> LevelLoader::Add_EnemyType_Randomly() {
    const std::vector<int> order =
        GameManager::GenerateRandomNumberList(kRandomFirstType, kRandomLastType + 1);
    std::vector<std::string> types;
    // The bound is drawn anew before every entry, so three types are likelier than five.
    std::size_t index = 0;
    // The draw is 3, 4 or 5, so the first three entries always pass, the fourth passes on 4 or 5
    // and the fifth only on 5. With even draws that makes three types in 3 of 9 cases, four in 4
    // and five in 2.
    while (index < order.size() && static_cast<int>(index) < engine::Random::Range(3, 6)) {
        types.push_back("Enemy" + std::to_string(order[index]));
        ++index;
    }
    return types;
}

}  // namespace game
