/*
 * Turns the agent's path corners into a rounded line with an arrow at its end, rebuilt from
 * scratch each frame. Update only scrolls the texture; LateUpdate then fetches the corners,
 * smooths them, hands them to the line renderer and places the arrow from the same points. Without
 * a path the line is switched off and the arrow destroyed.
 */
#include "game/level/CurvedLineRenderer.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace game {

void CurvedLineRenderer::Start() {
    lineRenderer = GetComponent<engine::LineRenderer>();
}

void CurvedLineRenderer::Update() {
    // At the default speed of 5 this adds 0.5 to the offset per second.
    offset += engine::Time::deltaTime() * scrollSpeed / 10.0f;
    // The texture moves against its own u so the chevrons run towards the path's end.
    if (engine::LineRenderer* line = lineRenderer.Get())
        line->material().SetTextureOffset(engine::Material::kMainTexture, {-offset, 0.0f});
}

void CurvedLineRenderer::LateUpdate() {
    SetPointsToLine();
}

void CurvedLineRenderer::SetPointsToLine() {
    engine::NavMeshAgent* walker = agent.Get();
    if (!walker) return;
    engine::LineRenderer* line = lineRenderer.Get();
    if (!walker->hasPath()) {
        if (line) line->SetEnabled(false);
        if (engine::GameObject* shown = arrow.Get()) engine::Destroy(shown);
        // Cleared so that Place_Arrow makes a new arrow when the next path appears.
        arrow = nullptr;
        return;
    }
    smoothedPoints = Generate_Points(walker->pathCorners());
    // A straight line of two points has no middle for the texture to run through.
    if (smoothedPoints.size() == 2)
        smoothedPoints.insert(smoothedPoints.begin() + 1, 0.5f * (smoothedPoints[0] + smoothedPoints[1]));
    if (line) {
        line->SetPositions(smoothedPoints);
        line->SetEnabled(true);
    }
    Place_Arrow();
}

void CurvedLineRenderer::Place_Arrow() {
    if (!arrow) {
        const engine::GameObject* prototype = arrowPrefab.Get();
        if (!prototype) return;
        arrow = engine::Instantiate(prototype, transform());
    }
    // Reading the last two points needs at least two of them; Generate_Points adds both ends even
    // for an empty path.
    const engine::Vector3& last = smoothedPoints.back();
    const engine::Vector3& previous = smoothedPoints[smoothedPoints.size() - 2];
    // The angle is measured from the x axis towards z: a last step of (0, 0, 1) gives 90 degrees,
    // and two coinciding points give 0.
    arrowAngle = std::atan2(last.z - previous.z, last.x - previous.x) * kDegreesPerRadian;
    arrow->transform()->SetPosition(last);
    arrow->transform()->SetEulerAngles({90.0f, 0.0f, arrowAngle});
}

std::vector<engine::Vector3> CurvedLineRenderer::Generate_Points(
    const std::vector<engine::Vector3>& keyPoints) const {
    std::vector<engine::Vector3> points;
    const engine::NavMeshAgent* walker = agent.Get();
    points.push_back(walker ? walker->transform()->position()
                            : (keyPoints.empty() ? engine::Vector3(0.0f) : keyPoints.front()));
    const int steps = smoothness;
    // Writing the test as i + 2 keeps the unsigned size from wrapping below zero on short paths.
    for (std::size_t i = 0; i + 2 < keyPoints.size(); ++i) {
        // Each inner corner is rounded by a quadratic curve from the middle of the stretch before
        // it to the middle of the stretch after it.
        const engine::Vector3 a = 0.5f * (keyPoints[i] + keyPoints[i + 1]);
        const engine::Vector3& b = keyPoints[i + 1];
        const engine::Vector3 c = 0.5f * (keyPoints[i + 1] + keyPoints[i + 2]);
        // t stops short of 1 because c is also where the next corner's curve starts, so no point
        // is doubled. For corners (0, 0), (10, 0), (10, 10) in x and z, a is (5, 0), c is (10, 5),
        // and t = 0.5 gives (8.75, 1.25).
        for (int j = 0; j < steps; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(steps);
            const float u = 1.0f - t;
            points.push_back(u * u * a + 2.0f * t * u * b + t * t * c);
        }
    }
    points.push_back(walker ? walker->destination()
                            : (keyPoints.empty() ? engine::Vector3(0.0f) : keyPoints.back()));
    return points;
}

}  // namespace game
