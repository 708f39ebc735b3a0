#pragma once
// The object templates of the level pieces, built from the shared piece vocabulary
// (ObstaclePieces): "Prefab/Floor/<name>", "Prefab/Obstacle/<name>", "Prefab/OuterWall" and
// "Prefab/OuterCorner". Each piece carries one box collider and one navigation source per
// footprint box and its pictures lying flat, sorted floor < shadow < wall.
//
// The outer wall fills its ring cell and is tagged "OuterWall" (patrol rays treat it like a
// wall, bullets match "Wall" in it). The free-cell scan looks down on the ring too, and counts a
// cell as free unless the first thing it meets is tagged "Wall"; so every outer piece also
// carries a thin cap on top tagged "Wall". Both collider objects are named "SURROUND_...", which
// the seam rule looks for from above.
#include <string>
#include <string_view>

namespace game {

class LevelPieceTemplates {
  public:
    static constexpr const char* kOuterWallPath = "Prefab/OuterWall";
    static constexpr const char* kOuterCornerPath = "Prefab/OuterCorner";
    static constexpr float kOuterWallHeight = 3.0f;
    static constexpr float kOuterCapThickness = 0.2f;

    // Registers every piece template and names the level layers; later calls do nothing.
    static void RegisterAll();

    static std::string FloorPath(std::string_view name);
    static std::string ObstaclePath(std::string_view name);
};

}  // namespace game
