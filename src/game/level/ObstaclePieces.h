#pragma once
// The piece vocabulary shared by the level tool (placing pieces on the grid), the piece
// templates (colliders and sprites) and the navigation mesh (carving): every obstacle and floor
// name a map may use, with the solid boxes it occupies.
//
// Obstacles stand on cell centres and stay inside their own 5 x 5 cell, and every obstacle
// covers its cell centre, so a cell is either blocked (the downward ray at its centre meets
// a "Wall" collider) or entirely free. A wall is solid exactly where it is drawn, so that
// cones, sight, shots and feet all stop at the face the player sees: the first style's stone
// blocks fill their whole cell, the second style's brick band is 3 units wide, centred on the
// wall's line through the cell centre.
//
// Local frame: +x is the piece's right, +z its front; a positive yaw turns +z towards +x, so at
// yaw 90 local +x points to world -z. The shapes are chosen so that reflecting a map across a
// vertical line, with the yaw corrections of LevelDataManager::Get_Rotation_For_Mirror and the
// END1/END2 swap of Get_New_Name, gives the exact mirror image:
//   - symmetric about both local axes (every piece of the first style, "V2_MID", squares,
//     crates): any yaw works;
//   - symmetric about local x only ("2BOX", extending along +x): turned 180 at yaw 0/180;
//   - corners (arms +x and -z) are symmetric about their bisector: turned +90 / -90;
//   - "V2_END1" and "V2_END2" are each other's reflection and swap names.
// T-junctions and crossings are a MID plus an END, or two MIDs, on the same cell.
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A solid box in the piece's local frame (unrotated and, for floors, at scale 1).
struct FootprintBox {
    float centreX = 0.0f;
    float centreZ = 0.0f;
    float halfX = 0.0f;
    float halfZ = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
};

// A footprint box placed in the world: centre, half extents along its own axes, and its yaw.
struct WorldBox {
    float centreX = 0.0f;
    float centreZ = 0.0f;
    float halfX = 0.0f;
    float halfZ = 0.0f;
    float yawDegrees = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;

    bool Contains(float x, float z) const;
};

enum class PieceKind { Wall, Cover, Floor };

struct PieceShape {
    std::string name;
    PieceKind kind = PieceKind::Wall;
    std::vector<FootprintBox> boxes;
};

class ObstaclePieces {
  public:
    static constexpr float kCellSize = 5.0f;
    // The second style's brick band, across its length.
    static constexpr float kBandWidth = 3.0f;
    static constexpr float kWallHeight = 3.0f;
    static constexpr float kCoverHeight = 1.6f;
    static constexpr float kFloorThickness = 0.2f;

    // Template names, for code that places pieces by role.
    static constexpr const char* kV1Mid = "WALL_V1_MID";
    static constexpr const char* kV1End = "WALL_V1_END";
    static constexpr const char* kV1Corner = "WALL_V1_CORNER";
    static constexpr const char* kV1Square = "WALL_V1_SQUARE";
    static constexpr const char* kV2Mid = "WALL_V2_MID";
    static constexpr const char* kV2End1 = "WALL_V2_END1";
    static constexpr const char* kV2End2 = "WALL_V2_END2";
    static constexpr const char* kV2Corner = "WALL_V2_CORNER";
    static constexpr const char* kV2Square = "WALL_V2_SQUARE";
    static constexpr const char* kCrate = "BOX_CRATE";
    static constexpr const char* kTwoCrates = "BOX_2BOX";
    static constexpr const char* kLongCrate = "BOX_LONG";

    // Obstacles under "Prefab/Obstacle/", floors under "Prefab/Floor/".
    static const std::vector<PieceShape>& Obstacles();
    // One floor piece covers one cell at scale 1; a map scales it (x, 1, z) over a rectangle
    // of cells. Its top is at y = 0.
    static const std::vector<PieceShape>& Floors();

    static const PieceShape* FindObstacle(std::string_view name);
    static const PieceShape* FindFloor(std::string_view name);

    // The boxes of a piece placed at (x, z) with the given yaw (obstacles) or scale (floors).
    static std::vector<WorldBox> PlaceObstacle(const PieceShape& shape, float x, float z, float yawDegrees);
    static std::vector<WorldBox> PlaceFloor(const PieceShape& shape, float x, float z, float scaleX,
                                            float scaleZ);
};

}  // namespace game
