/*
 * Connects a game object to its slot in the scene's crowd. Enabling adds an agent and registers
 * with the navigation system, and disabling undoes both. In between, calls are forwarded through
 * Crowd() with the stored handle, and FollowCrowd carries the result back to the transform after a
 * crowd step. Outside the crowd, setters still store their value for the next enable, while
 * queries fall back to the object's own position, zero, false or an empty list.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Scene.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

// handle_ and joined_ are left out on purpose and keep their defaults, so the copy starts outside
// the crowd.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : ComponentOf<NavMeshAgent>(other),
      angularSpeed(other.angularSpeed),
      radius(other.radius),
      height(other.height),
      updatePosition(other.updatePosition),
      updateRotation(other.updateRotation),
      speed_(other.speed_),
      acceleration_(other.acceleration_),
      stoppingDistance_(other.stoppingDistance_) {}

// Looked up on every call instead of cached. A null result covers not joined, no scene and a
// handle the crowd no longer holds, so callers need just one check.
NavCrowd* NavMeshAgent::Crowd() const {
    Scene* owner = scene();
    if (!joined_ || !owner) return nullptr;
    NavCrowd& crowd = NavigationSystem::Of(*owner).crowd();
    return crowd.Contains(handle_) ? &crowd : nullptr;
}

NavAgentParams NavMeshAgent::Params() const {
    NavAgentParams params;
    params.radius = radius;
    params.height = height;
    params.maxSpeed = speed_;
    params.maxAcceleration = acceleration_;
    params.stoppingDistance = stoppingDistance_;
    // With updatePosition off, FollowCrowd feeds the transform into the crowd instead of reading
    // from it.
    params.ownerMoves = !updatePosition;
    return params;
}

void NavMeshAgent::OnEnable() {
    NavigationSystem& system = NavigationSystem::Of(*scene());
    // The parameters are copied at this moment. The setters pass later changes on, but this class
    // does not forward changes to radius, height or updatePosition while the agent stays enabled.
    handle_ = system.crowd().AddAgent(transform()->position(), Params());
    joined_ = true;
    system.Join(*this);
}

void NavMeshAgent::OnDisable() {
    NavigationSystem& system = NavigationSystem::Of(*scene());
    if (joined_) system.crowd().RemoveAgent(handle_);
    joined_ = false;
    system.Leave(*this);
}

void NavMeshAgent::SetSpeed(float value) {
    speed_ = value;
    if (NavCrowd* crowd = Crowd()) crowd->SetSpeed(handle_, value);
}

void NavMeshAgent::SetAcceleration(float value) {
    acceleration_ = value;
    if (NavCrowd* crowd = Crowd()) crowd->SetAcceleration(handle_, value);
}

void NavMeshAgent::SetStoppingDistance(float value) {
    stoppingDistance_ = value;
    if (NavCrowd* crowd = Crowd()) crowd->SetStoppingDistance(handle_, value);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    NavCrowd* crowd = Crowd();
    return crowd && crowd->SetDestination(handle_, target);
}

Vector3 NavMeshAgent::destination() const {
    NavCrowd* crowd = Crowd();
    return crowd ? crowd->Destination(handle_) : transform()->position();
}

void NavMeshAgent::ResetPath() {
    if (NavCrowd* crowd = Crowd()) crowd->ResetPath(handle_);
}

bool NavMeshAgent::hasPath() const {
    NavCrowd* crowd = Crowd();
    return crowd && crowd->HasPath(handle_);
}

bool NavMeshAgent::pathPending() const {
    NavCrowd* crowd = Crowd();
    return crowd && crowd->PathPending(handle_);
}

float NavMeshAgent::remainingDistance() const {
    NavCrowd* crowd = Crowd();
    return crowd ? crowd->RemainingDistance(handle_) : 0.0f;
}

std::vector<Vector3> NavMeshAgent::pathCorners() const {
    NavCrowd* crowd = Crowd();
    return crowd ? crowd->PathCorners(handle_) : std::vector<Vector3>{};
}

Vector3 NavMeshAgent::nextPosition() const {
    NavCrowd* crowd = Crowd();
    return crowd ? crowd->NextPosition(handle_) : transform()->position();
}

Vector3 NavMeshAgent::velocity() const {
    NavCrowd* crowd = Crowd();
    return crowd ? crowd->Velocity(handle_) : Vector3(0.0f);
}

Vector3 NavMeshAgent::desiredVelocity() const {
    NavCrowd* crowd = Crowd();
    return crowd ? crowd->DesiredVelocity(handle_) : Vector3(0.0f);
}

bool NavMeshAgent::isOnNavMesh() const {
    NavCrowd* crowd = Crowd();
    return crowd && crowd->IsOnMesh(handle_);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavCrowd* crowd = Crowd();
    if (!crowd || !crowd->Warp(handle_, position)) return false;
    // Reads the position back from the crowd, since the agent may have been placed at a different
    // point from the one asked for.
    transform()->SetPosition(crowd->Position(handle_));
    return true;
}

void NavMeshAgent::FollowCrowd(float dt) {
    NavCrowd* crowd = Crowd();
    if (!crowd) return;
    Transform* t = transform();
    if (updatePosition) {
        t->SetPosition(crowd->Position(handle_));
    } else {
        // The owner moves the object; the agent keeps planning from where it really is.
        crowd->SyncPosition(handle_, t->position());
    }
    if (!updateRotation) return;
    const Vector3 heading = math::Horizontal(crowd->Velocity(handle_));
    // Below this speed the heading is mostly noise, and at zero it gives no direction to look in,
    // so the object keeps its rotation.
    if (glm::length(heading) < 0.1f) return;
    // At 120 degrees per second and a dt of 0.02 the object turns by at most 2.4 degrees.
    t->SetRotation(math::RotateTowards(t->rotation(), math::LookRotation(heading), angularSpeed * dt));
}

}  // namespace engine
