#include "engine/nav/NavigationSystem.h"

#include <algorithm>

#include "engine/nav/NavMeshAgent.h"

namespace engine {

NavigationSystem::NavigationSystem() : crowd_(mesh_) {}

void NavigationSystem::Join(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavigationSystem::Leave(NavMeshAgent& agent) {
    std::erase(agents_, &agent);
}

void NavigationSystem::AfterUpdate(float dt) {
    crowd_.Update(dt);
    // Copied: following may disable an agent (a trigger reacting to the move, say).
    const std::vector<NavMeshAgent*> agents = agents_;
    for (NavMeshAgent* agent : agents)
        agent->FollowCrowd(dt);
}

}  // namespace engine
