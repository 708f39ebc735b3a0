/*
 * Covers a stretched floor piece with child sprites, one per cell, once at start. The piece's
 * scale gives the number of cells, and each child divides that scale out again to keep its own
 * size and place.
 */
#include "game/level/FloorTileSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/ObstaclePieces.h"

namespace game {

void FloorTileSprites::Start() {
    if (variants.empty()) return;
    const engine::Vector3 scale = transform()->localScale();
    // Both values are divisors below.
    if (scale.x == 0.0f || scale.z == 0.0f) return;
    // A scale of 2.98 counts as 3 cells, and the sign is dropped; anything under half a cell still
    // gets one.
    const int across = std::max(1, static_cast<int>(std::lround(std::abs(scale.x))));
    const int deep = std::max(1, static_cast<int>(std::lround(std::abs(scale.z))));
    constexpr float kCell = ObstaclePieces::kCellSize;
    const engine::Vector3 origin = transform()->position();
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < deep; ++j) {
            // Offsets in world units from the piece centre, then brought into the scaled frame.
            const float dx = (static_cast<float>(i) - 0.5f * static_cast<float>(across - 1)) * kCell;
            // The row is centred on the piece: 3 cells sit at -1, 0 and 1 cell sizes, 2 cells at
            // -0.5 and 0.5.
            const float dz = (static_cast<float>(j) - 0.5f * static_cast<float>(deep - 1)) * kCell;
            engine::GameObject* tile = engine::GameObject::Create("Tile", transform());
            tile->transform()->SetLocalPosition({dx / scale.x, 0.0f, dz / scale.z});
            tile->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
            // Lying flat, the picture's y runs along the world's z.
            tile->transform()->SetLocalScale({1.0f / scale.x, 1.0f / scale.z, 1.0f});
            auto* renderer = tile->AddComponent<engine::SpriteRenderer>();
            const auto cellX = static_cast<long>(std::lround((origin.x + dx) / kCell));
            const auto cellZ = static_cast<long>(std::lround((origin.z + dz) / kCell));
            // The choice depends on the world cell alone, so a map looks the same on each load.
            // With 4 variants, cell (2, -3) gives 14 - 9 = 5 and picks variant 1. The absolute
            // value keeps negative cells from wrapping when made unsigned.
            const auto pick = static_cast<std::size_t>(std::abs(cellX * 7 + cellZ * 3)) % variants.size();
            renderer->sprite = variants[pick];
            renderer->color = tint;
            renderer->sortingOrder = 0;
        }
    }
}

}  // namespace game
