/*
 * Draws an enemy's field of view as one or two flat fans cut short by obstacles. Update keeps the
 * object at the owner's eye each frame, but recasts only once refresh_rate has passed, and
 * destroys the object when the owner is gone. Rebuild turns the angles into world directions,
 * casts them in one batch and gives the distances to the mesh builders. Angles, directions and
 * hits share one index order, which the builders rely on.
 */
#include "game/combat/VisionCone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyVision.h"

namespace game {
namespace {

using engine::Vector3;
namespace math = engine::math;

engine::MeshRenderer* AddConeRenderer(engine::GameObject& object, const engine::Color& color, int order) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->color = color;
    renderer->sortingOrder = order;
    return renderer;
}

}  // namespace

std::vector<float> VisionCone::Fan_Angles(float vision_angle, int precision) {
    // Rounded to a whole degree: an angle of 45 gives 22.5, which becomes 22 in the default
    // rounding mode, so the fan starts at -22.
    const float half = std::nearbyint(vision_angle / 2.0f);
    const float raw = precision != 0 ? vision_angle / static_cast<float>(precision) : half;
    // The lower bound rules out division by zero, and the upper one keeps a coarse fan at three
    // directions. An angle of 30 with precision 60 gives half 15, step 0.5 and 61 directions from
    // -15 to 15.
    const float step = std::min(std::max(raw, 0.01f), std::max(half, 0.01f));
    std::vector<float> angles;
    // Counting steps instead of adding them keeps the last direction on the edge despite rounding.
    const int count = static_cast<int>(std::floor((2.0f * half) / step + 1e-4f));
    for (int i = 0; i <= count; ++i)
        angles.push_back(-half + static_cast<float>(i) * step);
    return angles;
}

Vector3 VisionCone::Fan_Direction(float degrees) {
    const float radians = glm::radians(degrees + 90.0f);
    // cos(a + 90) along x and sin(a + 90) along z: a = 0 looks along +z; positive a turns
    // towards -x, the fan's other edge towards +x.
    return Vector3(std::cos(radians), 0.0f, std::sin(radians));
}

void VisionCone::Awake() {
    nearRenderer = AddConeRenderer(*gameObject(), cone_material, sort_order);
    // Set show_two_levels before Awake, as the far band's renderer is made here.
    if (show_two_levels) {
        engine::GameObject* far = engine::GameObject::Create(kFarConeName, transform());
        farRenderer = AddConeRenderer(*far, cone_far_material, sort_order);
    }
}

void VisionCone::Start() {
    Rebuild();
}

void VisionCone::Update() {
    timer += engine::Time::deltaTime();
    EnemyVision* owner = target.Get();
    if (!owner) {
        scene()->Destroy(gameObject());
        return;
    }
    // Placed before any rebuild, so the rays start from the current pose. Between rebuilds the
    // last outline moves along with the eye.
    transform()->SetPositionAndRotation(owner->GetEye(), owner->transform()->rotation());
    if (timer > refresh_rate) {
        timer = 0.0f;
        Rebuild();
    }
}

// Rebuild compares these values to decide whether the old meshes still hold, so a new setting that
// shapes the fan belongs here too. The LayerChanges value lets a cone that has not moved be cast
// again.
VisionCone::FanInputs VisionCone::Current_Inputs() const {
    return FanInputs{transform()->position(), transform()->rotation(), vision_angle, vision_range,
                     vision_near_range, precision, show_two_levels, obstacle_mask,
                     engine::Physics::LayerChanges(obstacle_mask)};
}

void VisionCone::Rebuild() {
    const FanInputs inputs = Current_Inputs();
    if (reuseUnchanged && cast_ == inputs) return;
    cast_ = inputs;
    // One ray per direction, as long as the whole cone, serves both meshes: the near fan stops
    // at the first obstacle within its radius, the far band's outer edge at the first one
    // beyond the near range, and both are the same first hit.
    const std::vector<float> angles = Fan_Angles(vision_angle, precision);
    // With near range 5 and full range 12 the rays are 12 long. A hit at 8 puts the near rim at 5
    // and the far band from 5 to 8; a hit at 3 puts the rim at 3 and leaves the band no width.
    const float nearRadius = show_two_levels ? vision_near_range : vision_range;
    const float length = show_two_levels ? std::max(vision_range, nearRadius) : nearRadius;
    std::vector<Vector3> directions;
    directions.reserve(angles.size());
    // Rays need world directions, while the builders use the unrotated ones, since the object's
    // transform already turns the mesh.
    for (float angle : angles)
        directions.push_back(inputs.rotation * Fan_Direction(angle));
    std::vector<float> hits;
    engine::Physics::RaycastFan(inputs.position, directions, length, obstacle_mask, false, hits);
    if (engine::MeshRenderer* renderer = nearRenderer.Get())
        Build_Near(*renderer->mesh, angles, hits, nearRadius);
    if (show_two_levels)
        if (engine::MeshRenderer* renderer = farRenderer.Get()) Build_Far(*renderer->mesh, angles, hits);
}

void VisionCone::Build_Near(engine::Mesh& mesh, const std::vector<float>& angles,
                            const std::vector<float>& hits, float radius) const {
    mesh.Clear();
    mesh.vertices.push_back(Vector3(0.0f));
    for (std::size_t i = 0; i < angles.size(); ++i)
        mesh.vertices.push_back(Fan_Direction(angles[i]) * std::min(hits[i], radius));
    // Vertex 0 is the eye and the rest form the rim, so four directions give five vertices and
    // three triangles.
    const int rim = static_cast<int>(mesh.vertices.size()) - 1;
    for (int i = 1; i < rim; ++i)
        mesh.triangles.insert(mesh.triangles.end(), {0, i, i + 1});
}

void VisionCone::Build_Far(engine::Mesh& mesh, const std::vector<float>& angles,
                           const std::vector<float>& hits) const {
    mesh.Clear();
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const Vector3 direction = Fan_Direction(angles[i]);
        mesh.vertices.push_back(direction * vision_near_range);
        mesh.vertices.push_back(direction * std::max(hits[i], vision_near_range));
    }
    const int directions = static_cast<int>(mesh.vertices.size()) / 2;
    for (int i = 0; i + 1 < directions; ++i) {
        // Each direction owns an inner vertex at 2i and an outer one at 2i + 1. Two neighbours
        // form a quad of two triangles, (0, 1, 3) and (0, 3, 2) for the first; a single direction
        // draws nothing.
        const int a = 2 * i;
        mesh.triangles.insert(mesh.triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

}  // namespace game
