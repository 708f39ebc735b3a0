#pragma once
// The hero's path line: the navigation path from the hero to where it walks, drawn on the
// floor as a curve rounded at every corner, its chevrons scrolling towards the end, with an
// arrow lying at the end along the last stretch. It goes, arrow and all, when the hero
// arrives.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"

namespace game {

class CurvedLineRenderer : public engine::ComponentOf<CurvedLineRenderer> {
  public:
    // atan2 in radians to the arrow's degrees.
    static constexpr float kDegreesPerRadian = 57.29578f;

    int smoothness = 20;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::LineRenderer> lineRenderer;
    float arrowAngle = 0.0f;
    engine::Ref<engine::GameObject> arrowPrefab;
    engine::Ref<engine::GameObject> arrow;
    float scrollSpeed = 5.0f;
    float offset = 0.0f;
    std::vector<engine::Vector3> smoothedPoints;

    void SetPointsToLine();
    // The agent's position, `smoothness` points of a curve round each inner corner, and the
    // agent's destination; a path of one or two corners gives the two ends only.
    std::vector<engine::Vector3> Generate_Points(const std::vector<engine::Vector3>& keyPoints) const;

  protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void Place_Arrow();
};

}  // namespace game
