#pragma once
// Path-following agents on a NavMesh, steered by a DetourCrowd (avoidance between agents, corridor
// upkeep, replanning when the corridor breaks).
//
// On top of the crowd this layer adds what the game's agents expect:
// - SetDestination plans the whole route at once, so the path, its corners and the remaining distance
//   are known as soon as it returns, and it answers false when the destination cannot be reached.
// - Arrival: the agent brakes at its acceleration on the last straight stretch, stops within its
//   stopping distance, drops its path and reports HasArrived.
// - Rebuilding the mesh keeps every agent: each is placed again where it stood and its destination is
//   planned again on the new mesh (dropped if it is no longer reachable). Agents added before the first
//   build wait off the mesh and join when it is built.
// Handles carry a generation: a handle to a removed agent stays harmless and never reaches a newer one.
#include "engine/nav/NavDebugDraw.h"
#include "engine/nav/NavMesh.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class dtCrowd;

namespace engine {

struct NavAgentHandle {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;

    friend bool operator==(const NavAgentHandle&, const NavAgentHandle&) = default;
};

struct NavAgentParams {
    float radius = 1.0f;  // avoidance radius between agents; walls keep the mesh's build radius
    float height = 2.0f;
    float maxSpeed = 3.5f;
    float maxAcceleration = 8.0f;
    float stoppingDistance = 0.0f;
    // The owner moves its object itself (for example through a physics body, from Velocity or
    // NextPosition) and reports where it got to with SyncPosition. Update then steers the agent but
    // leaves it where the owner put it.
    bool ownerMoves = false;
};

struct NavCrowdSettings {
    // The largest fights put four dozen enemies and the hero on one level.
    int maxAgents = 64;
    float maxAgentRadius = 2.0f;  // the crowd's neighbour search is sized for agents up to this radius
};

class NavCrowd {
  public:
    // The crowd follows every rebuild of mesh. Should the mesh go first, the agents stay, off any mesh.
    explicit NavCrowd(NavMesh& mesh, const NavCrowdSettings& settings = {});
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // An empty handle when the crowd is full. The agent is snapped onto the mesh if one is built.
    NavAgentHandle AddAgent(const glm::vec3& position, const NavAgentParams& params);
    void RemoveAgent(NavAgentHandle agent);
    bool Contains(NavAgentHandle agent) const;
    std::vector<NavAgentHandle> Agents() const;

    // False, leaving the current path as it is, when the agent is off the mesh, the destination is
    // too far from the mesh or no route leads there. Asking again for the current destination keeps
    // the path that is being followed.
    bool SetDestination(NavAgentHandle agent, const glm::vec3& destination);
    // Drops the path and stops the agent where it is.
    void ResetPath(NavAgentHandle agent);
    // Puts the agent at position (snapped onto the mesh) and drops its path; false when off the mesh.
    bool Warp(NavAgentHandle agent, const glm::vec3& position);
    // Moves the agent along the mesh towards position, as the owner of an ownerMoves agent does after
    // moving its object; returns where the agent ended up. Meant for short steps: use Warp for jumps.
    glm::vec3 SyncPosition(NavAgentHandle agent, const glm::vec3& position);

    void SetSpeed(NavAgentHandle agent, float speed);
    void SetAcceleration(NavAgentHandle agent, float acceleration);
    void SetStoppingDistance(NavAgentHandle agent, float distance);
    NavAgentParams Params(NavAgentHandle agent) const;

    void Update(float dt);

    glm::vec3 Position(NavAgentHandle agent) const;
    // Where the last Update would have moved the agent; the same as Position unless the owner moves it.
    glm::vec3 NextPosition(NavAgentHandle agent) const;
    glm::vec3 Velocity(NavAgentHandle agent) const;
    // The velocity the path asks for, before avoidance and acceleration limits.
    glm::vec3 DesiredVelocity(NavAgentHandle agent) const;
    // The destination snapped onto the mesh; the agent's position until one is set.
    glm::vec3 Destination(NavAgentHandle agent) const;
    bool IsOnMesh(NavAgentHandle agent) const;
    bool HasPath(NavAgentHandle agent) const;
    // True while the crowd is replanning a path it found broken; the agent keeps its old corners meanwhile.
    bool PathPending(NavAgentHandle agent) const;
    bool HasArrived(NavAgentHandle agent) const;
    // Corners from the agent's position to its destination, both included; empty without a path.
    std::vector<glm::vec3> PathCorners(NavAgentHandle agent) const;
    // Along the path to the destination; 0 without a path.
    float RemainingDistance(NavAgentHandle agent) const;

    // Hands the path of every agent that has one to the sink as line segments.
    void DebugDrawPaths(const NavDebugSink& sink) const;

  private:
    friend class NavMesh;
    struct Agent;
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };

    void OnMeshChanged();
    void OnMeshDestroyed();
    Agent* Find(NavAgentHandle handle);
    const Agent* Find(NavAgentHandle handle) const;
    bool Join(Agent& agent);
    bool Plan(Agent& agent, const glm::vec3& destination);
    void Stop(Agent& agent);
    void UpdateProgress(Agent& agent);
    void SteerBraking(Agent& agent, float distance);
    bool GoalInSight(const Agent& agent) const;
    void ApplyParams(Agent& agent);
    const std::vector<glm::vec3>& Corners(const Agent& agent) const;

    NavMesh* mesh_;  // dereferenced only while crowd_ exists, or to detach
    NavCrowdSettings settings_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::vector<Agent> agents_;
};

}  // namespace engine
