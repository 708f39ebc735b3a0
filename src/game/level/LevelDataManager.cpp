/*
 * Supplies a level by number and orientation. Mirrored orientations have no asset of their own:
 * Get_Level loads the unmirrored one and Mirror_Level flips it across the middle column.
 * Read_Level takes an asset through loading, key lookup, decryption and parsing, and any failure
 * there leads to the fallback level. The result is empty only when the fallback fails too.
 */
#include "game/level/LevelDataManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/level/EncrypterDecrypter.h"

namespace game {
namespace {

// Must stay the ending that OrientationName gives to both mirrored values.
constexpr std::string_view kMirrorSuffix = "Mirror";

bool Contains(const std::string& text, std::string_view fragment) {
    return text.find(fragment) != std::string::npos;
}

// The search resumes after the inserted text, so a replacement that contains the fragment is not
// replaced again. The fragment must not be empty, as it would match without end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// Shared by all calls: each Mirror_Level overwrites it with the middle of its own level.
float LevelDataManager::_middleXPos = 0.0f;

// These names are part of the asset paths, so changing one means renaming the assets.
std::string_view LevelDataManager::OrientationName(LevelOrientation levelOrientation) {
    switch (levelOrientation) {
        case LevelOrientation::Default:
            return "Default";
        case LevelOrientation::Reverse:
            return "Reverse";
        case LevelOrientation::DefaultMirror:
            return "DefaultMirror";
        case LevelOrientation::ReverseMirror:
            return "ReverseMirror";
    }
    return "Default";
}

// Level 3 in Reverse gives "Data/Level/Level_3_Reverse".
std::string LevelDataManager::AssetPath(int levelNumber, std::string_view storedOrientationName) {
    return "Data/Level/Level_" + std::to_string(levelNumber) + "_" + std::string(storedOrientationName);
}

std::optional<LevelData> LevelDataManager::Get_Level(int levelNumber, LevelOrientation levelOrientation) {
    std::string name(OrientationName(levelOrientation));
    // Tested before the suffix is cut off, since ReverseMirror and Reverse share one asset name
    // afterwards.
    const bool mirrored = Contains(name, kMirrorSuffix);
    if (mirrored) name = ReplaceAll(name, kMirrorSuffix, "");

    const std::string path = AssetPath(levelNumber, name);
    std::string failure;
    if (auto level = Read_Level(path, failure)) return mirrored ? Mirror_Level(*level) : *level;

    engine::Log::Warning("level ", path, " unusable (", failure, "); playing ", kFallbackLevelPath);
    std::string fallbackFailure;
    // The fallback is returned as stored, even when a mirrored orientation was asked for.
    auto fallback = Read_Level(kFallbackLevelPath, fallbackFailure);
    if (!fallback) engine::Log::Error("fallback level ", kFallbackLevelPath, " unusable: ", fallbackFailure);
    return fallback;
}

// Sets the failure text on each path that returns empty and leaves it alone on success.
std::optional<LevelData> LevelDataManager::Read_Level(const std::string& path, std::string& failure) {
    const auto asset = engine::Resources::LoadText(path);
    if (!asset) {
        failure = "no text asset";
        return std::nullopt;
    }
    const auto key = EncrypterDecrypter::Key();
    if (!key) {
        failure = "no level asset key";
        return std::nullopt;
    }
    const auto json = EncrypterDecrypter::Decrypt(asset->text, *key);
    if (!json) {
        failure = "not Base64 of ciphertext under the level key";
        return std::nullopt;
    }
    try {
        // Syntax errors and wrongly typed values both throw, so a level is never returned half
        // filled.
        return nlohmann::json::parse(*json).get<LevelData>();
    } catch (const nlohmann::json::exception& e) {
        failure = e.what();
        return std::nullopt;
    }
}

LevelData LevelDataManager::Mirror_Level(const LevelData& levelData) {
    LevelData mirrored;
    mirrored.row = levelData.row;
    mirrored.column = levelData.column;

    // Midway between the first and last column centres; a cell centre in column c lands on the
    // centre of column (column + 1 - c).
    _middleXPos = ((5.0f * static_cast<float>(levelData.column) - 92.5f) + 87.5f) * 0.5f - 87.5f;
    const float middle = _middleXPos;
    // With 12 columns the middle is -60, so a point in column 3 at x = -77.5 lands on -42.5, the
    // centre of column 10. Only x passes through float; y and z are copied exactly.
    const auto mirrorPoint = [middle](const VectorClass& point) {
        return VectorClass{static_cast<double>(middle - (static_cast<float>(point.x) - middle)), point.y,
                           point.z};
    };

    mirrored.obstacle.reserve(levelData.obstacle.size());
    for (const auto& obstacle : levelData.obstacle) {
        const auto yaw = static_cast<float>(obstacle.rotation.y);
        // The turn is looked up under the old name, before Get_New_Name may change it. The sum is
        // not wrapped: a V2_MID piece at 270 ends up at 450.
        const float turn = Get_Rotation_For_Mirror(obstacle.name, yaw);
        mirrored.obstacle.push_back(
            ObstacleData{Get_New_Name(obstacle.name), mirrorPoint(obstacle.position),
                         VectorClass{obstacle.rotation.x, obstacle.rotation.y + turn, obstacle.rotation.z}});
    }
    mirrored.floor.reserve(levelData.floor.size());
    // Floor pieces carry no rotation, so moving their centre is enough.
    for (const auto& floor : levelData.floor)
        mirrored.floor.push_back(FloorData{floor.name, mirrorPoint(floor.position), floor.scale});
    for (const auto& point : levelData.stopPoints)
        mirrored.stopPoints.push_back(mirrorPoint(point));
    for (const auto& point : levelData.enemyPoints)
        mirrored.enemyPoints.push_back(mirrorPoint(point));
    for (const auto& point : levelData.healthChestPoint)
        mirrored.healthChestPoint.push_back(mirrorPoint(point));
    mirrored.playerPoint = mirrorPoint(levelData.playerPoint);
    return mirrored;
}

// Gives the yaw to add, not the final yaw. The comparisons are exact, so a piece at 45 degrees
// matches neither axis. The first matching name decides.
float LevelDataManager::Get_Rotation_For_Mirror(const std::string& name, float yRot) {
    const bool alongX = yRot == 0.0f || yRot == 180.0f;
    const bool alongZ = yRot == 90.0f || yRot == 270.0f;
    if (Contains(name, "2BOX") && alongX) return 180.0f;
    if (Contains(name, "V1_END") && alongX) return 180.0f;
    if (Contains(name, "V2_MID") && alongZ) return 180.0f;
    if (Contains(name, "V2_END") && alongZ) return 180.0f;
    // Corners swap in pairs: 0 becomes 90 and 90 becomes 0, 180 becomes 270 and 270 becomes 180.
    // Mirroring twice therefore restores them.
    if (Contains(name, "V1_CORNER") || Contains(name, "V2_CORNER")) return alongX ? 90.0f : -90.0f;
    return 0.0f;
}

// Swaps END1 and END2 on V2_END pieces. One replacement is made per call, because running both in
// a row would undo the first.
std::string LevelDataManager::Get_New_Name(const std::string& name) {
    if (!Contains(name, "V2_END")) return name;
    if (Contains(name, "END1")) return ReplaceAll(name, "END1", "END2");
    return ReplaceAll(name, "END2", "END1");
}

}  // namespace game
