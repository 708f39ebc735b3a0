/*
 * Keeps agents in slots that outlive the Detour crowd, so handles still work after the mesh is
 * rebuilt. A destination is planned at once and written straight into the agent's corridor; Update
 * then lets the crowd move everyone, puts owner-moved agents back and takes each agent from
 * following through braking to arrival. An agent's position lives in the crowd while it has a slot
 * there and in its own record otherwise. The route and point buffers belong to the mesh's Detour
 * data and are overwritten by later queries, so results are copied out at once.
 */
#include "engine/nav/NavCrowd.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshDetour.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// dtCrowd gives every corridor room for 256 polygons and setCorridor takes fewer than that. Longer
// routes are followed a stretch at a time: the crowd plans on when the agent nears the stretch's end.
constexpr int kCorridorPolygons = 255;
// Close enough to count as there; well under a voxel.
constexpr float kArrivalTolerance = 0.05f;

// Following and Braking count as having a path, Idle and Arrived do not. Braking returns to
// Following when the goal drops out of sight.
enum class Phase {
    Idle,
    Following,  // the crowd steers the agent along its corridor
    Braking,    // last straight stretch: the agent is driven by velocity and slows at its acceleration
    Arrived,
};

dtCrowdAgentParams ToDetour(const NavAgentParams& params) {
    // Zeroed so that queryFilterType is 0, which selects the filter OnMeshChanged sets up.
    // stoppingDistance and ownerMoves have no counterpart here; UpdateProgress and Update deal
    // with them.
    dtCrowdAgentParams p{};
    p.radius = params.radius;
    p.height = params.height;
    p.maxAcceleration = params.maxAcceleration;
    p.maxSpeed = params.maxSpeed;
    // Ranges as Detour's own tuning suggests them, in agent radii.
    p.collisionQueryRange = params.radius * 12.0f;
    p.pathOptimizationRange = params.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    return p;
}

// The states a request passes through inside the crowd before its new corridor is ready. Plan
// marks its own target valid at once, so these appear when the crowd replans by itself.
bool Replanning(const dtCrowdAgent& agent) {
    return agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float PathLength(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// Distance within which the crowd's own arrival slow-down (two radii, speed falling in proportion to the
// distance left, so the agent crawls the last stretch) would start, or in which the agent can brake
// from full speed, whichever is longer. Braking takes over before either matters.
float BrakingDistance(const NavAgentParams& params) {
    // From v * v / (2a): speed 10 and acceleration 8 need 100 / 16 = 6.25, which beats two radii
    // of 1. With no acceleration the distance is infinite, so braking starts as soon as the last
    // straight does.
    const float fromFullSpeed = params.maxAcceleration > 0.0f
                                    ? params.maxSpeed * params.maxSpeed / (2.0f * params.maxAcceleration)
                                    : std::numeric_limits<float>::infinity();
    return std::max(2.0f * params.radius, fromFullSpeed);
}

// Clears the actual, the avoidance-adjusted and the desired velocity together, so neither Velocity
// nor DesiredVelocity reports old motion after a stop.
void ZeroVelocity(dtCrowdAgent& agent) {
    dtVset(agent.vel, 0.0f, 0.0f, 0.0f);
    dtVset(agent.nvel, 0.0f, 0.0f, 0.0f);
    dtVset(agent.dvel, 0.0f, 0.0f, 0.0f);
}

}  // namespace

// Slots are reused but never erased, so an index keeps its meaning and the generation tells a
// slot's successive agents apart.
struct NavCrowd::Agent {
    std::uint32_t generation = 0;
    bool alive = false;
    NavAgentParams params;
    int crowdIndex = -1;  // slot in the Detour crowd; -1 while there is no mesh
    // Where the agent stands while it is outside a Detour crowd, and where the owner holds an
    // ownerMoves agent during an update.
    glm::vec3 position{0.0f};
    glm::vec3 nextPosition{0.0f};
    Phase phase = Phase::Idle;
    // Kept unsnapped because SetDestination compares new requests with it and a rebuilt mesh needs
    // it to snap afresh.
    glm::vec3 destination{0.0f};  // as asked for
    glm::vec3 goal{0.0f};         // snapped onto the mesh
    dtPolyRef goalRef = 0;
    // A cache that Corners fills on demand, mutable so that const queries can do so. Whatever
    // moves the agent or changes its route must clear this flag.
    mutable bool cornersValid = false;
    mutable std::vector<glm::vec3> corners;
};

void NavCrowd::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

NavCrowd::NavCrowd(NavMesh& mesh, const NavCrowdSettings& settings) : mesh_(&mesh), settings_(settings) {
    mesh_->Attach(this);
    OnMeshChanged();
}

NavCrowd::~NavCrowd() {
    // Null once the mesh has gone first, when there is nothing left to detach from.
    if (mesh_) mesh_->Detach(this);
}

NavAgentHandle NavCrowd::AddAgent(const glm::vec3& position, const NavAgentParams& params) {
    const auto live = std::count_if(agents_.begin(), agents_.end(), [](const Agent& a) { return a.alive; });
    // Counts live agents rather than slots, since removed agents leave free slots behind. The
    // limit also holds before a mesh exists, because the Detour crowd is later created for just
    // this many.
    if (live >= settings_.maxAgents) {
        Log::Error("Navigation crowd is full (", settings_.maxAgents, " agents)");
        return {};
    }
    if (params.radius > settings_.maxAgentRadius) {
        Log::Warning("Navigation agent radius ", params.radius, " exceeds the crowd's ",
                     settings_.maxAgentRadius);
    }
    auto slot = std::find_if(agents_.begin(), agents_.end(), [](const Agent& a) { return !a.alive; });
    // Growing the vector can move every Agent, so pointers from Find must not be held across
    // AddAgent.
    if (slot == agents_.end()) slot = agents_.insert(agents_.end(), Agent{});
    Agent& agent = *slot;
    agent.alive = true;
    agent.params = params;
    agent.position = agent.nextPosition = agent.destination = agent.goal = position;
    agent.phase = Phase::Idle;
    agent.cornersValid = false;
    // The handle is valid even if there is no mesh or Join fails; a Warp or the next rebuild tries
    // to place the agent again.
    if (crowd_) Join(agent);
    return {static_cast<std::uint32_t>(slot - agents_.begin()), agent.generation};
}

void NavCrowd::RemoveAgent(NavAgentHandle handle) {
    Agent* agent = Find(handle);
    if (!agent) return;
    // A crowdIndex of 0 or more implies that crowd_ exists, because OnMeshChanged clears the
    // indices before it frees the crowd.
    if (agent->crowdIndex >= 0) crowd_->removeAgent(agent->crowdIndex);
    agent->crowdIndex = -1;
    agent->alive = false;
    // Outdates existing handles at once: after slot 3 is removed at generation 0, its next agent
    // gets {3, 1} and {3, 0} finds nothing.
    ++agent->generation;
}

bool NavCrowd::Contains(NavAgentHandle handle) const {
    return Find(handle) != nullptr;
}

std::vector<NavAgentHandle> NavCrowd::Agents() const {
    std::vector<NavAgentHandle> handles;
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        if (agents_[i].alive) handles.push_back({static_cast<std::uint32_t>(i), agents_[i].generation});
    }
    return handles;
}

bool NavCrowd::SetDestination(NavAgentHandle handle, const glm::vec3& destination) {
    Agent* agent = Find(handle);
    if (!agent) return false;
    // Callers repeat their destination every step; planning again would only throw the corridor away.
    const bool following = agent->phase == Phase::Following || agent->phase == Phase::Braking;
    // The comparison is exact, so the smallest change plans again. An agent that has arrived is
    // not following, so the same destination is planned afresh for it.
    if (following && agent->destination == destination) return true;
    return Plan(*agent, destination);
}

void NavCrowd::ResetPath(NavAgentHandle handle) {
    Agent* agent = Find(handle);
    if (!agent) return;
    Stop(*agent);
    agent->phase = Phase::Idle;
}

bool NavCrowd::Warp(NavAgentHandle handle, const glm::vec3& position) {
    Agent* agent = Find(handle);
    if (!agent) return false;
    // Stored before the mesh is checked, so an agent without a crowd joins from here at the next
    // build.
    agent->position = agent->nextPosition = position;
    agent->phase = Phase::Idle;
    agent->cornersValid = false;
    if (!crowd_) return false;
    // Leaving and joining again gives the agent a fresh corridor at the new spot; sliding the old
    // one along the surface could not make a jump.
    if (agent->crowdIndex >= 0) crowd_->removeAgent(agent->crowdIndex);
    return Join(*agent);
}

glm::vec3 NavCrowd::SyncPosition(NavAgentHandle handle, const glm::vec3& position) {
    Agent* agent = Find(handle);
    if (!agent) return position;
    if (agent->crowdIndex < 0) {
        agent->position = agent->nextPosition = position;
        return position;
    }
    dtCrowdAgent* crowdAgent = crowd_->getEditableAgent(agent->crowdIndex);
    // An agent that is not on a polygon has no corridor to slide along, so it is placed anew,
    // which also drops its path.
    if (crowdAgent->state != DT_CROWDAGENT_STATE_WALKING) {
        Warp(handle, position);
        return Position(handle);
    }
    const NavMesh::Detour& detour = *mesh_->detour_;
    // Slides along the surface from the corridor's first polygon, so a position past a wall ends
    // at the wall. npos is then copied from the corridor because the two have to agree.
    crowdAgent->corridor.movePosition(NavFloats(position), detour.query.get(), &detour.filter);
    dtVcopy(crowdAgent->npos, crowdAgent->corridor.getPos());
    agent->position = agent->nextPosition = NavVec(crowdAgent->npos);
    agent->cornersValid = false;
    return agent->position;
}

void NavCrowd::SetSpeed(NavAgentHandle handle, float speed) {
    if (Agent* agent = Find(handle)) {
        agent->params.maxSpeed = speed;
        ApplyParams(*agent);
    }
}

void NavCrowd::SetAcceleration(NavAgentHandle handle, float acceleration) {
    if (Agent* agent = Find(handle)) {
        agent->params.maxAcceleration = acceleration;
        ApplyParams(*agent);
    }
}

void NavCrowd::SetStoppingDistance(NavAgentHandle handle, float distance) {
    // Detour knows nothing of this distance, so there is nothing to pass on; UpdateProgress reads
    // it at the next update.
    if (Agent* agent = Find(handle)) agent->params.stoppingDistance = distance;
}

NavAgentParams NavCrowd::Params(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    return agent ? agent->params : NavAgentParams{};
}

void NavCrowd::Update(float dt) {
    if (!crowd_ || dt <= 0.0f) return;
    // The crowd moves every walking agent in its update, so the places held by owners are saved
    // first and restored afterwards.
    for (Agent& agent : agents_) {
        if (agent.alive && agent.crowdIndex >= 0 && agent.params.ownerMoves) {
            agent.position = NavVec(crowd_->getAgent(agent.crowdIndex)->npos);
        }
    }
    crowd_->update(dt, nullptr);
    const NavMesh::Detour& detour = *mesh_->detour_;
    for (Agent& agent : agents_) {
        if (!agent.alive || agent.crowdIndex < 0) continue;
        dtCrowdAgent* crowdAgent = crowd_->getEditableAgent(agent.crowdIndex);
        // Read before the agent is put back: for an owner-moved agent this is the step the crowd
        // wanted, and NextPosition returns it.
        agent.nextPosition = NavVec(crowdAgent->npos);
        if (agent.params.ownerMoves && crowdAgent->state == DT_CROWDAGENT_STATE_WALKING) {
            // Moves the corridor back as well as npos, so that its first polygon, where later
            // queries start, matches where the agent stands.
            crowdAgent->corridor.movePosition(NavFloats(agent.position), detour.query.get(), &detour.filter);
            dtVcopy(crowdAgent->npos, crowdAgent->corridor.getPos());
        }
        agent.cornersValid = false;
        // Comes last so that distances are measured from the restored position, not from the
        // crowd's proposed one.
        UpdateProgress(agent);
    }
}

glm::vec3 NavCrowd::Position(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    if (!agent) return glm::vec3(0.0f);
    if (agent->crowdIndex < 0) return agent->position;
    return NavVec(crowd_->getAgent(agent->crowdIndex)->npos);
}

glm::vec3 NavCrowd::NextPosition(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    if (!agent) return glm::vec3(0.0f);
    return agent->params.ownerMoves || agent->crowdIndex < 0 ? agent->nextPosition : Position(handle);
}

glm::vec3 NavCrowd::Velocity(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    if (!agent || agent->crowdIndex < 0) return glm::vec3(0.0f);
    return NavVec(crowd_->getAgent(agent->crowdIndex)->vel);
}

glm::vec3 NavCrowd::DesiredVelocity(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    if (!agent || agent->crowdIndex < 0) return glm::vec3(0.0f);
    return NavVec(crowd_->getAgent(agent->crowdIndex)->dvel);
}

glm::vec3 NavCrowd::Destination(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    return agent ? agent->goal : glm::vec3(0.0f);
}

bool NavCrowd::IsOnMesh(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    return agent && agent->crowdIndex >= 0 &&
           crowd_->getAgent(agent->crowdIndex)->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavCrowd::HasPath(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    return agent && (agent->phase == Phase::Following || agent->phase == Phase::Braking);
}

bool NavCrowd::PathPending(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    // Following implies a crowd slot: Plan needs one to set that phase, and losing the slot resets
    // it. The index therefore needs no check here.
    return agent && agent->phase == Phase::Following && Replanning(*crowd_->getAgent(agent->crowdIndex));
}

bool NavCrowd::HasArrived(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    return agent && agent->phase == Phase::Arrived;
}

std::vector<glm::vec3> NavCrowd::PathCorners(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    return agent ? Corners(*agent) : std::vector<glm::vec3>{};
}

float NavCrowd::RemainingDistance(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    if (!agent || (agent->phase != Phase::Following && agent->phase != Phase::Braking)) return 0.0f;
    const std::vector<glm::vec3>& corners = Corners(*agent);
    // If the planned corners cover 200 and the goal lies 50 beyond the last one, the result is
    // 250, which is too low when the unplanned part bends.
    float remaining = PathLength(corners);
    // On a route longer than one corridor the rest is not planned yet; the straight line stands in.
    if (!corners.empty() && corners.back() != agent->goal)
        remaining += glm::distance(corners.back(), agent->goal);
    return remaining;
}

void NavCrowd::DebugDrawPaths(const NavDebugSink& sink) const {
    if (!sink.line) return;
    for (const Agent& agent : agents_) {
        if (!agent.alive) continue;
        // Runs a path query for each following agent whose cached corners are out of date.
        const std::vector<glm::vec3>& corners = Corners(agent);
        for (std::size_t i = 1; i < corners.size(); ++i)
            sink.line(corners[i - 1], corners[i], NavDebugLine::AgentPath);
    }
}

void NavCrowd::OnMeshChanged() {
    // This pass has to finish before the crowd is freed, since the positions of joined agents are
    // stored only there.
    for (Agent& agent : agents_) {
        if (agent.alive && agent.crowdIndex >= 0)
            agent.position = NavVec(crowd_->getAgent(agent.crowdIndex)->npos);
        agent.crowdIndex = -1;
        agent.cornersValid = false;
    }
    crowd_.reset();
    if (mesh_ && mesh_->IsBuilt()) {
        crowd_.reset(dtAllocCrowd());
        if (!crowd_ ||
            !crowd_->init(settings_.maxAgents, settings_.maxAgentRadius, mesh_->detour_->mesh.get())) {
            Log::Error("Navigation crowd could not be set up for ", settings_.maxAgents, " agents");
            crowd_.reset();
        } else {
            // Agents use filter 0, so this limits the crowd's own replanning to walkable polygons.
            crowd_->getEditableFilter(0)->setIncludeFlags(kNavWalkableFlag);
        }
    }
    for (Agent& agent : agents_) {
        if (!agent.alive) continue;
        // Noted before the phase is cleared. An agent that had arrived comes out Idle.
        const bool hadPath = agent.phase == Phase::Following || agent.phase == Phase::Braking;
        agent.phase = Phase::Idle;
        // The order matters: agents without a path must join too, so hadPath is tested only after
        // Join has run.
        if (!crowd_ || !Join(agent) || !hadPath) continue;
        // Uses the raw destination because goal and goalRef belong to the mesh that was replaced.
        if (!Plan(agent, agent.destination)) {
            Log::Debug("Navigation agent lost its destination in the rebuilt mesh");
        }
    }
}

void NavCrowd::OnMeshDestroyed() {
    // Cleared first so that OnMeshChanged saves the positions and frees the crowd without building
    // another.
    mesh_ = nullptr;
    OnMeshChanged();
}

NavCrowd::Agent* NavCrowd::Find(NavAgentHandle handle) {
    // Also catches an empty handle, whose index of UINT32_MAX lies beyond the slots.
    if (handle.index >= agents_.size()) return nullptr;
    Agent& agent = agents_[handle.index];
    return agent.alive && agent.generation == handle.generation ? &agent : nullptr;
}

const NavCrowd::Agent* NavCrowd::Find(NavAgentHandle handle) const {
    return const_cast<NavCrowd*>(this)->Find(handle);
}

// Needs crowd_. False can mean two things: the crowd gave no slot and crowdIndex is negative, or
// it gave one but found no polygon near the position, leaving the agent in a state other than
// walking.
bool NavCrowd::Join(Agent& agent) {
    const dtCrowdAgentParams params = ToDetour(agent.params);
    agent.crowdIndex = crowd_->addAgent(NavFloats(agent.position), &params);
    if (agent.crowdIndex < 0) {
        Log::Error("Navigation crowd refused an agent");
        return false;
    }
    const dtCrowdAgent* crowdAgent = crowd_->getAgent(agent.crowdIndex);
    agent.nextPosition = NavVec(crowdAgent->npos);
    return crowdAgent->state == DT_CROWDAGENT_STATE_WALKING;
}

// The route is planned here, in full, rather than by the crowd's queue: the caller learns at once
// whether the destination can be reached, and the path has corners before the next update.
bool NavCrowd::Plan(Agent& agent, const glm::vec3& destination) {
    // The agent is not touched until a complete route is known, so each early return leaves its
    // current path intact.
    if (agent.crowdIndex < 0) return false;
    dtCrowdAgent* crowdAgent = crowd_->getEditableAgent(agent.crowdIndex);
    if (crowdAgent->state != DT_CROWDAGENT_STATE_WALKING) return false;
    const NavMesh::Detour& detour = *mesh_->detour_;
    glm::vec3 goal{0.0f};
    const dtPolyRef goalRef = detour.NearestPolygon(destination, mesh_->Settings().queryHalfExtents, goal);
    if (goalRef == 0) return false;

    std::vector<dtPolyRef>& route = detour.pathPolygons;
    int routeLength = 0;
    const dtStatus status = detour.query->findPath(crowdAgent->corridor.getFirstPoly(), goalRef,
                                                   crowdAgent->npos, NavFloats(goal), &detour.filter,
                                                   route.data(), &routeLength, kNavMaxPathPolygons);
    // findPath also succeeds with a partial route that ends as near to the goal as it could get.
    // Only a last polygon equal to goalRef proves that the goal can be reached.
    if (dtStatusFailed(status) || routeLength == 0 || route[routeLength - 1] != goalRef) return false;

    glm::vec3 corridorEnd = goal;
    // With 256 polygons found, route[254] becomes the last one kept and the corridor aims at its
    // point closest to the goal. The crowd's target remains the real goal, so it knows the
    // corridor stops short.
    if (routeLength > kCorridorPolygons) {
        routeLength = kCorridorPolygons;
        float closest[3];
        detour.query->closestPointOnPoly(route[routeLength - 1], NavFloats(goal), closest, nullptr);
        corridorEnd = NavVec(closest);
    }
    // Hand the crowd a move request that is already answered: target set, corridor filled, valid.
    crowd_->requestMoveTarget(agent.crowdIndex, goalRef, NavFloats(goal));
    // Has to follow requestMoveTarget, which marks the target as requested. Without the valid
    // state set below, the crowd would plan the route a second time.
    crowdAgent->corridor.setCorridor(NavFloats(corridorEnd), route.data(), routeLength);
    // Drops the cached wall segments around the agent so that the crowd collects them again.
    crowdAgent->boundary.reset();
    crowdAgent->partial = false;
    crowdAgent->targetState = DT_CROWDAGENT_TARGET_VALID;
    crowdAgent->targetReplanTime = 0.0f;

    agent.destination = destination;
    agent.goal = goal;
    agent.goalRef = goalRef;
    agent.phase = Phase::Following;
    agent.cornersValid = false;
    return true;
}

// Leaves the phase alone; callers set it to Idle or Arrived themselves. Without a crowd slot there
// is no motion to stop.
void NavCrowd::Stop(Agent& agent) {
    agent.cornersValid = false;
    if (agent.crowdIndex < 0) return;
    crowd_->resetMoveTarget(agent.crowdIndex);
    ZeroVelocity(*crowd_->getEditableAgent(agent.crowdIndex));
}

void NavCrowd::UpdateProgress(Agent& agent) {
    const dtCrowdAgent& crowdAgent = *crowd_->getAgent(agent.crowdIndex);
    if (agent.phase != Phase::Following && agent.phase != Phase::Braking) return;
    if (crowdAgent.state != DT_CROWDAGENT_STATE_WALKING) {
        agent.phase = Phase::Idle;
        return;
    }
    const float stop = agent.params.stoppingDistance;
    if (agent.phase == Phase::Braking) {
        // The straight distance will do here, because braking covers only a stretch with the goal
        // in sight.
        const float distance = glm::distance(NavVec(crowdAgent.npos), agent.goal);
        // A stopping distance of 0 counts as reached within 0.05, one of 1.5 within 1.55.
        if (distance <= stop + kArrivalTolerance) {
            Stop(agent);
            agent.phase = Phase::Arrived;
        } else if (!GoalInSight(agent)) {
            // Pushed round a corner by other agents: go back to following a planned path.
            if (!Plan(agent, agent.destination)) {
                Stop(agent);
                agent.phase = Phase::Idle;
            }
        } else {
            SteerBraking(agent, distance);
        }
        return;
    }
    if (crowdAgent.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        Log::Debug("Navigation agent could not replan its path");
        Stop(agent);
        agent.phase = Phase::Idle;
        return;
    }
    // A corridor that ends on another polygon covers only part of the route, so nearing its end is
    // not arrival.
    if (Replanning(crowdAgent) || crowdAgent.corridor.getLastPoly() != agent.goalRef) return;
    // The crowd's own look-ahead of a few corners, found during its update, tells whether the goal is
    // near; the full path is only worked out when someone asks for it.
    const int lookAhead = crowdAgent.ncorners;
    // The last corner carries the end flag only when the look-ahead reaches the corridor's target;
    // otherwise more corners follow and the sum below would be too short.
    if (lookAhead > 0 && (crowdAgent.cornerFlags[lookAhead - 1] & DT_STRAIGHTPATH_END) == 0) return;
    glm::vec3 from = NavVec(crowdAgent.npos);
    // Detour prunes corners the agent practically stands on, so with none left the straight
    // distance to the goal is used.
    float remaining = lookAhead == 0 ? glm::distance(from, agent.goal) : 0.0f;
    for (int i = 0; i < lookAhead; ++i) {
        const glm::vec3 corner = NavVec(&crowdAgent.cornerVerts[i * 3]);
        // Adds up leg by leg: a corner 3 away and the goal 4 beyond it give 7.
        remaining += glm::distance(from, corner);
        from = corner;
    }
    if (remaining <= stop + kArrivalTolerance) {
        Stop(agent);
        agent.phase = Phase::Arrived;
    } else if (lookAhead <= 1 && remaining <= stop + BrakingDistance(agent.params)) {
        // Starts only with at most one corner left, because SteerBraking heads straight for the
        // goal and would cut any bend. With default parameters this happens 2 units from the goal.
        agent.phase = Phase::Braking;
        SteerBraking(agent, remaining);
    }
}

// Speed that still stops the agent at its stopping distance when it slows at its full acceleration.
void NavCrowd::SteerBraking(Agent& agent, float distance) {
    const dtCrowdAgent& crowdAgent = *crowd_->getAgent(agent.crowdIndex);
    const float room = std::max(distance - agent.params.stoppingDistance, 0.0f);
    // From v * v = 2 * a * room: at acceleration 8, a room of 0.25 allows a speed of 2, while a
    // room of 1 would allow 4 and is capped at the default maximum of 3.5.
    const float speed =
        std::min(agent.params.maxSpeed, std::sqrt(2.0f * agent.params.maxAcceleration * room));
    glm::vec3 direction = agent.goal - NavVec(crowdAgent.npos);
    // Steering is horizontal; keeping the height would take speed from the ground direction on
    // slopes. A goal directly above or below leaves length 0, hence the guard against dividing by
    // it.
    direction.y = 0.0f;
    const float length = glm::length(direction);
    const glm::vec3 velocity = length > 0.0f ? direction * (speed / length) : glm::vec3(0.0f);
    // Puts the agent under velocity control, so the crowd stops following corridor corners until
    // Plan sets a target again. Repeated on each braking update because the permitted speed falls
    // with the distance.
    crowd_->requestMoveVelocity(agent.crowdIndex, NavFloats(velocity));
    agent.cornersValid = false;
}

bool NavCrowd::GoalInSight(const Agent& agent) const {
    const dtCrowdAgent& crowdAgent = *crowd_->getAgent(agent.crowdIndex);
    const NavMesh::Detour& detour = *mesh_->detour_;
    float hit = 0.0f;
    float normal[3];
    dtPolyRef visited[32];
    int visitedCount = 0;
    const dtStatus status =
        detour.query->raycast(crowdAgent.corridor.getFirstPoly(), crowdAgent.npos, NavFloats(agent.goal),
                              &detour.filter, &hit, normal, visited, &visitedCount, 32);
    // hit is the fraction of the way to the first wall, and a very large value if there is none. A
    // hit of 0.4 means a wall 40 percent along.
    return dtStatusSucceed(status) && hit >= 1.0f;
}

void NavCrowd::ApplyParams(Agent& agent) {
    // Off the mesh the stored parameters are enough, since Join converts them when the agent
    // enters a crowd.
    if (agent.crowdIndex < 0) return;
    const dtCrowdAgentParams params = ToDetour(agent.params);
    crowd_->updateAgentParameters(agent.crowdIndex, &params);
}

const std::vector<glm::vec3>& NavCrowd::Corners(const Agent& agent) const {
    if (agent.cornersValid) return agent.corners;
    // Set before any work, so an empty result from a missing path or a failed query is cached too
    // and not retried until something clears the flag.
    agent.cornersValid = true;
    agent.corners.clear();
    if (agent.crowdIndex < 0) return agent.corners;
    const dtCrowdAgent& crowdAgent = *crowd_->getAgent(agent.crowdIndex);
    if (agent.phase == Phase::Braking) {
        // Under velocity control the corridor no longer leads the agent, so its path is the
        // straight line to the goal.
        agent.corners = {NavVec(crowdAgent.npos), agent.goal};
    } else if (agent.phase == Phase::Following && crowdAgent.corridor.getPathCount() > 0) {
        // This buffer is shared through the mesh, so the points are copied into the agent's own
        // list.
        std::vector<float>& points = mesh_->detour_->pathPoints;
        int count = 0;
        const dtStatus status = mesh_->detour_->query->findStraightPath(
            crowdAgent.npos, crowdAgent.corridor.getTarget(), crowdAgent.corridor.getPath(),
            crowdAgent.corridor.getPathCount(), points.data(), nullptr, nullptr, &count, kNavMaxPathPolygons);
        if (dtStatusSucceed(status)) {
            for (int i = 0; i < count; ++i)
                agent.corners.push_back(NavVec(&points[i * 3]));
        }
    }
    return agent.corners;
}

}  // namespace engine
