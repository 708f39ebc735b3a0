/*
 * Turns the footprint shapes of floors, obstacles and the outer ring into builder callbacks and
 * registers them with the resource system by path. A builder gets a root object, sets its tag and
 * layer, adds colliders and navigation sources, and then adds pictures or, for floors, a tile
 * component. Positions are local to that root, with x and z across the ground and y up. Wall
 * pictures are looked up by name in one table, while floor pictures are chosen by a chain of name
 * tests with a default. RegisterAll ties it together and has to run before a piece is loaded by
 * its path.
 */
#include "game/level/LevelPieceTemplates.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/FloorTileSprites.h"
#include "game/level/LevelLayers.h"
#include "game/level/ObstaclePieces.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// The scales below divide by this because a wall picture at scale 1 is taken to cover one cell.
constexpr float kCell = ObstaclePieces::kCellSize;
constexpr int kShadowOrder = 1;
constexpr int kWallOrder = 2;
// Light from the north-west: shadows fall a little to the south-east.
const Vector3 kShadowOffset(0.35f, 0.02f, -0.35f);

// What a piece looks like: one picture over the whole cell, or (for crates) one crate picture
// over each footprint box. yawOffset turns the picture against the footprint where the art
// was drawn facing another way.
struct PieceArt {
    // A name under "Sprites/Level/Wall/"; the shadow is looked up as the same name with "_Shadow"
    // added, so both pictures must exist.
    const char* picture = nullptr;
    float yawOffset = 0.0f;
    bool perBox = false;
};

// The keys must equal the shape names, since BuildObstacle looks its art up by shape.name. The
// table is built on the first call and then shared, so the returned reference stays valid.
const std::map<std::string, PieceArt, std::less<>>& ObstacleArt() {
    static const std::map<std::string, PieceArt, std::less<>> art = {
        {ObstaclePieces::kV1Mid, {"WALL_V1_MID"}},
        {ObstaclePieces::kV1End, {"WALL_V1_END"}},
        // The picture joins north and west, the footprint's arms run east and south.
        {ObstaclePieces::kV1Corner, {"WALL_V1_CORNER", 180.0f}},
        {ObstaclePieces::kV1Square, {"WALL_V1_SQUARE"}},
        {ObstaclePieces::kV2Mid, {"WALL_V2_MID"}},
        {ObstaclePieces::kV2End1, {"WALL_V2_END1"}},
        {ObstaclePieces::kV2End2, {"WALL_V2_END2"}},
        {ObstaclePieces::kV2Corner, {"WALL_V2_CORNER"}},
        {ObstaclePieces::kV2Square, {"WALL_V2_SQUARE"}},
        {ObstaclePieces::kCrate, {"1BOX", 0.0f, true}},
        {ObstaclePieces::kTwoCrates, {"1BOX", 0.0f, true}},
        {ObstaclePieces::kLongCrate, {"2BOX", 0.0f, false}},
    };
    return art;
}

// The pictures are interchangeable variants of one floor, and the tint is handed on to the tile
// component with them.
struct FloorArt {
    std::vector<const char*> pictures;
    engine::Color tint = engine::Color::White();
};

// A floor name not tested for here gets the three concrete pictures with a white tint, so a new
// floor shape still has art before it is given its own.
FloorArt FloorArtFor(std::string_view name) {
    if (name == "FLOOR_TILE") return {{"Tiles1", "Tiles2"}};
    if (name == "FLOOR_METAL") return {{"Metal1", "Metal2"}};
    // No wood planks among the floor pictures: warm concrete stands in.
    if (name == "FLOOR_WOOD") return {{"Concrete2", "Concrete3"}, engine::Color(0.92f, 0.78f, 0.62f, 1.0f)};
    return {{"Concrete1", "Concrete2", "Concrete3"}};
}

engine::SpriteRef WallPicture(std::string_view name) {
    return engine::Sprites::Load("Sprites/Level/Wall/" + std::string(name));
}

// The yaw is in degrees and the position is relative to the parent, so the picture follows the
// piece when that is moved or turned.
engine::SpriteRenderer* AddPicture(GameObject& parent, const char* objectName, engine::SpriteRef sprite,
                                   const Vector3& position, float yaw, const Vector3& scale, int order) {
    GameObject* object = GameObject::Create(objectName, parent.transform());
    object->transform()->SetLocalPosition(position);
    // The 90 degree pitch lays the upright sprite flat on the ground plane; after that, a scale's
    // x and y run along the ground, which is why callers put the footprint's z extent into y.
    object->transform()->SetLocalEulerAngles({90.0f, yaw, 0.0f});
    object->transform()->SetLocalScale(scale);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

// Converts half extents and a bottom and top height into the centre and full size the components
// take: a box from 0 to 3 gets centre height 1.5 and size 3. The navigation source copies the
// collider's values, so paths avoid the same volume that physics blocks.
void AddSolidBox(GameObject& object, const FootprintBox& box) {
    auto* collider = object.AddComponent<engine::BoxCollider>();
    collider->center = {box.centreX, 0.5f * (box.bottom + box.top), box.centreZ};
    collider->size = {2.0f * box.halfX, box.top - box.bottom, 2.0f * box.halfZ};
    auto* source = object.AddComponent<engine::NavMeshSource>();
    source->kind = engine::NavMeshSource::Kind::Obstacle;
    source->center = collider->center;
    source->size = collider->size;
}

void BuildObstacle(GameObject& root, const PieceShape& shape) {
    root.tag = "Wall";
    // Cover and walls share the "Wall" tag and differ only by layer, so code that has to tell them
    // apart must test the layer.
    root.layer = shape.kind == PieceKind::Cover ? LevelLayers::kCover : LevelLayers::kWall;
    float top = 0.0f;
    for (const auto& box : shape.boxes) {
        AddSolidBox(root, box);
        // Remembers the highest box, because a picture covering the whole cell is laid at that
        // height.
        top = std::max(top, box.top);
    }
    const auto found = ObstacleArt().find(shape.name);
    // A shape with no entry in the art table still blocks movement and navigation, but has no
    // picture.
    if (found == ObstacleArt().end()) return;
    const PieceArt& art = found->second;
    if (art.perBox) {
        // The crate picture leaves a margin round the crate; stretch it a little past the box.
        constexpr float kCrateFill = 1.12f;
        for (const auto& box : shape.boxes) {
            // A box half a cell wide has halfX = kCell / 4, which gives 0.5 and, with the fill
            // factor, a scale of 0.56.
            const Vector3 size(2.0f * box.halfX / kCell * kCrateFill, 2.0f * box.halfZ / kCell * kCrateFill,
                               1);
            const Vector3 at(box.centreX, 0.0f, box.centreZ);
            // The shadow stays near the ground while the crate picture goes up to its own box's
            // top, so crates of different heights in one piece each get the right level.
            AddPicture(root, "Shadow", WallPicture(std::string(art.picture) + "_Shadow"), at + kShadowOffset,
                       0, size, kShadowOrder);
            AddPicture(root, "Sprite", WallPicture(art.picture), at + Vector3(0, box.top, 0), 0, size,
                       kWallOrder);
        }
        return;
    }
    if (shape.name == ObstaclePieces::kLongCrate) {
        // The two-crate picture is two cells wide with its pivot in the western cell; fitted
        // over the long crate's box, its middle sits a quarter of the width east of the pivot.
        const FootprintBox& box = shape.boxes.front();
        // The width is divided by two cells because the picture spans two at scale 1: a box two
        // cells long gets 1.1, a slight stretch past its edges.
        const Vector3 size(2.0f * box.halfX / (2.0f * kCell) * 1.1f, 2.0f * box.halfZ / kCell * 1.1f, 1);
        // The picture's scaled width is 2 * kCell * size.x, so a quarter of it moves the middle
        // back onto the root. At scale 1.1 the shift is 0.55 cells west. The box's own centre is
        // not used, so the footprint has to be centred on the root.
        const float pivotShift = -0.25f * 2.0f * kCell * size.x;
        AddPicture(root, "Shadow", WallPicture("2BOX_Shadow"), Vector3(pivotShift, 0, 0) + kShadowOffset, 0,
                   size, kShadowOrder);
        AddPicture(root, "Sprite", WallPicture("2BOX"), Vector3(pivotShift, box.top, 0), 0, size, kWallOrder);
        return;
    }
    // Shadow and sprite take the same yaw offset, otherwise the shadow would not match the turned
    // picture.
    AddPicture(root, "Shadow", WallPicture(std::string(art.picture) + "_Shadow"), kShadowOffset,
               art.yawOffset, Vector3(1.0f), kShadowOrder);
    AddPicture(root, "Sprite", WallPicture(art.picture), Vector3(0, top, 0), art.yawOffset, Vector3(1.0f),
               kWallOrder);
}

// Unlike an obstacle, a floor gives navigation a surface to walk on instead of a volume to avoid.
void BuildFloor(GameObject& root, const PieceShape& shape) {
    root.tag = "Floor";
    root.layer = LevelLayers::kFloor;
    for (const auto& box : shape.boxes) {
        auto* collider = root.AddComponent<engine::BoxCollider>();
        collider->center = {box.centreX, 0.5f * (box.bottom + box.top), box.centreZ};
        collider->size = {2.0f * box.halfX, box.top - box.bottom, 2.0f * box.halfZ};
        auto* source = root.AddComponent<engine::NavMeshSource>();
        source->kind = engine::NavMeshSource::Kind::Floor;
        // The source is a flat sheet of zero height at the box's top, where feet stand, while the
        // collider keeps the full thickness.
        source->center = {box.centreX, box.top, box.centreZ};
        source->size = {2.0f * box.halfX, 0.0f, 2.0f * box.halfZ};
    }
    const FloorArt art = FloorArtFor(shape.name);
    auto* tiles = root.AddComponent<FloorTileSprites>();
    tiles->tint = art.tint;
    // A picture that fails to load is left out, so the list of variants can be shorter than the
    // art list or even empty.
    for (const char* picture : art.pictures)
        if (auto sprite = engine::Sprites::Load("Sprites/Level/Floor/" + std::string(picture)))
            tiles->variants.push_back(std::move(sprite));
}

// One outer ring cell: a solid block tagged "OuterWall" and a cap on it tagged "Wall".
void BuildOuterPiece(GameObject& root, const char* picture) {
    root.tag = "OuterWall";
    root.layer = LevelLayers::kWall;
    // Each part is its own child object because an object has one tag and one name, and wall and
    // cap need different tags. Both boxes fill the whole cell, leaving no gap between neighbouring
    // ring pieces.
    const auto addPart = [&root](const char* name, const char* tag, float bottom, float top) {
        GameObject* part = GameObject::Create(name, root.transform());
        part->tag = tag;
        part->layer = LevelLayers::kWall;
        AddSolidBox(*part, FootprintBox{0, 0, 0.5f * kCell, 0.5f * kCell, bottom, top});
    };
    // The wall runs from height 0 to 3 and the cap from 3 to 3.2, so a ray from above meets the
    // cap first.
    addPart("SURROUND_Wall", "OuterWall", 0.0f, LevelPieceTemplates::kOuterWallHeight);
    addPart("SURROUND_Top", "Wall", LevelPieceTemplates::kOuterWallHeight,
            LevelPieceTemplates::kOuterWallHeight + LevelPieceTemplates::kOuterCapThickness);
    AddPicture(root, "Shadow", WallPicture(std::string(picture) + "_Shadow"), kShadowOffset, 0, Vector3(1.0f),
               kShadowOrder);
    // Lies on top of the cap, at 3.2.
    AddPicture(root, "Sprite", WallPicture(picture),
               Vector3(0, LevelPieceTemplates::kOuterWallHeight + LevelPieceTemplates::kOuterCapThickness, 0),
               0, Vector3(1.0f), kWallOrder);
}

}  // namespace

// Registration and loading must both build the path here, or the template will not be found under
// its name.
std::string LevelPieceTemplates::FloorPath(std::string_view name) {
    return "Prefab/Floor/" + std::string(name);
}

std::string LevelPieceTemplates::ObstaclePath(std::string_view name) {
    return "Prefab/Obstacle/" + std::string(name);
}

void LevelPieceTemplates::RegisterAll() {
    LevelLayers::Register_Names();
    // The outer wall stands for the whole set: it is registered after the obstacles and floors, so
    // finding it means they are present too. Keep that order when adding pieces. The layer names
    // above are registered on each call regardless.
    if (engine::Resources::HasTemplate(kOuterWallPath)) return;
    // The callbacks hold a reference to the shape and not a copy, so the shape lists must stay
    // alive and unmoved for as long as templates can be built.
    for (const PieceShape& shape : ObstaclePieces::Obstacles())
        engine::Resources::RegisterTemplate(ObstaclePath(shape.name),
                                            [&shape](GameObject& root) { BuildObstacle(root, shape); });
    for (const PieceShape& shape : ObstaclePieces::Floors())
        engine::Resources::RegisterTemplate(FloorPath(shape.name),
                                            [&shape](GameObject& root) { BuildFloor(root, shape); });
    engine::Resources::RegisterTemplate(kOuterWallPath,
                                        [](GameObject& root) { BuildOuterPiece(root, "OuterWall"); });
    engine::Resources::RegisterTemplate(kOuterCornerPath,
                                        [](GameObject& root) { BuildOuterPiece(root, "OuterCorner"); });
}

}  // namespace game
