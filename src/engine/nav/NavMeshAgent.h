#pragma once
// Walks its object along navigation-mesh paths. Joins the scene's crowd while enabled; a
// disabled agent leaves its object where it is and forgets its path. Turning towards the
// direction of travel (angularSpeed, degrees per second) is done here, not by the crowd.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavCrowd.h"

namespace engine {

class NavMeshAgent : public ComponentOf<NavMeshAgent> {
  public:
    NavMeshAgent() = default;
    // A copy is a new agent: it joins the crowd when enabled, never shares the original's slot.
    NavMeshAgent(const NavMeshAgent& other);

    float speed() const { return speed_; }
    void SetSpeed(float value);
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float value);
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float value);
    float angularSpeed = 120.0f;
    float radius = 1.0f;
    float height = 2.0f;
    bool updatePosition = true;
    bool updateRotation = true;

    // False when the point cannot be reached or the agent is not on the mesh.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const;
    void ResetPath();
    bool hasPath() const;
    bool pathPending() const;
    float remainingDistance() const;
    std::vector<Vector3> pathCorners() const;
    Vector3 nextPosition() const;
    Vector3 velocity() const;
    Vector3 desiredVelocity() const;
    bool isOnNavMesh() const;
    bool Warp(const Vector3& position);

    // Called by the navigation system after the crowd stepped.
    void FollowCrowd(float dt);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

  private:
    NavCrowd* Crowd() const;
    NavAgentParams Params() const;

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    NavAgentHandle handle_{};
    bool joined_ = false;
};

}  // namespace engine
