/*
 * Chooses where a walker goes next by casting rays along its four quarter turns and settling the
 * result on one of the level loader's blank cells. Get_Next_Point squares the yaw, probes the
 * sides in random order and hands the chosen point to Find_Nearest_Position. The probe direction
 * and the last ahead point live in the statics numb and destination, shared by all callers.
 * Get_Target_Dir therefore has to run right after the Get_Direction_Point call it answers for.
 */
#include "game/level/PathPointDecider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/level/LevelLoader.h"

namespace game {
namespace {

using engine::Vector3;

const std::vector<Vector3>& FreeCells() {
    // A static empty list gives the returned reference something to point at when there is no
    // loader; the nearest-cell search then yields the origin.
    static const std::vector<Vector3> none;
    LevelLoader* loader = LevelLoader::Inst();
    return loader ? loader->BlankSpacePoint : none;
}

bool IsWall(const engine::GameObject* object) {
    return object && (object->CompareTag("Wall") || object->CompareTag("OuterWall"));
}

}  // namespace

Vector3 PathPointDecider::Get_Next_Point(engine::Transform* transform, engine::LayerMask obstacles) {
    const Vector3 euler = transform->eulerAngles();
    // The yaw read back from the rotation carries float noise (45 comes back as 45.00001):
    // settle it to a thousandth of a degree first, so that halves really are halves, which
    // nearbyint then sends to the even quarter turn.
    const float yaw = std::round(euler.y * 1000.0f) / 1000.0f;
    // A yaw of 135 gives 1.5, which goes to 2 and so to 180, while 45 gives 0.5, which goes to 0.
    const float snapped = 90.0f * std::nearbyint(yaw / 90.0f);
    transform->SetEulerAngles({euler.x, snapped, euler.z});

    // Only the first three entries are shuffled and copied back, so 3 (back) stays last and the
    // walker turns round only when ahead, right and left have all been refused.
    std::array<int, 4> order = {0, 1, 2, 3};
    std::vector<int> sides = {0, 1, 2};
    engine::Random::Shuffle(sides);
    std::copy(sides.begin(), sides.end(), order.begin());

    const Vector3 position = transform->position();
    for (int direction : order) {
        const Vector3 along = Get_Direction_Point(direction, transform);
        engine::PhysicsHit hit;
        if (!engine::Physics::Raycast(position, along, hit, kRayLength, obstacles, false)) {
            // The angle comes from numb, which the probe above has just set, and the length is a
            // multiple of the 5 unit cell size.
            const float angle = Get_Target_Dir();
            const float length = 5.0f * static_cast<float>(engine::Random::Range(2, 6));
            return Find_Nearest_Position(Get_Ahed_Point(angle, length, transform));
        }
        // Anything but a wall is accepted at any distance. A wall counts only if the free cell
        // nearest the hit is more than kTooCloseToWall away; otherwise the next side is tried.
        if (!IsWall(hit.gameObject())) return Find_Nearest_Position(hit.point);
        const Vector3 cell = Find_Nearest_Position(hit.point);
        if (engine::math::Distance(cell, position) > kTooCloseToWall) return cell;
    }
    // All four sides ended at walls too close by: aim 30 units behind and let the search pull that
    // point back to a free cell.
    return Find_Nearest_Position(Get_Ahed_Point(180.0f, kRayLength, transform));
}

Vector3 PathPointDecider::Get_Ahed_Point(float degrees, float distance, engine::Transform* transform) {
    const Vector3 position = transform->position();
    const Vector3 forward = transform->forward();
    // The try count bounds the loop, so the last candidate is returned even if it is nearer than
    // kMinAheadDistance.
    for (int i = 0; i < kAheadTries; ++i) {
        destination = position + engine::math::AngleAxis(degrees, engine::math::Up()) * forward * distance;
        if (engine::math::Distance(destination, position) >= kMinAheadDistance) break;
        degrees += 10.0f;
    }
    return destination;
}

Vector3 PathPointDecider::Get_Direction_Point(int direction, engine::Transform* transform) {
    numb = direction;
    switch (direction) {
        case 0:
            return transform->forward();
        case 1:
            return transform->right();
        case 2:
            return -transform->right();
        default:
            return -transform->forward();
    }
}

float PathPointDecider::Get_Target_Dir() {
    // These angles are relative to the transform's own forward, so Get_Ahed_Point turns them back
    // into the direction just probed.
    switch (numb) {
        case 0:
            return 0.0f;
        case 1:
            return 90.0f;
        case 2:
            return 270.0f;
        default:
            return 180.0f;
    }
}

Vector3 PathPointDecider::Find_Nearest_Position(const Vector3& pos) {
    return Find_Nearest_Position(pos, {});
}

Vector3 PathPointDecider::Find_Nearest_Position(const Vector3& pos,
                                                const std::vector<Vector3>& ignorePosition) {
    Vector3 nearest(0.0f);
    float best = 0.0f;
    bool found = false;
    for (const Vector3& cell : FreeCells()) {
        if (std::find(ignorePosition.begin(), ignorePosition.end(), cell) != ignorePosition.end()) continue;
        const float distance = engine::math::Distance(cell, pos);
        // The found flag lets the first cell in whatever its distance, since best starts at 0 and
        // no distance is below that.
        if (!found || distance < best) {
            nearest = cell;
            best = distance;
            found = true;
        }
    }
    return nearest;
}

}  // namespace game
