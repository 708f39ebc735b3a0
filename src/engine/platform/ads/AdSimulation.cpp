#include "engine/platform/ads/AdSimulation.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

AdSimulation::AdSimulation(Scene& scene) : scene_(scene) {
    // Test ads open canvases from inside this system's frame call, and a canvas adds the UI's
    // systems when they are missing; adding systems while the scene walks them is not safe.
    scene.GetOrAddSystem<EventSystem>(scene);
    scene.GetOrAddSystem<UiRenderer>(scene);
}

AdSimulation::~AdSimulation() {
    for (AdNetworkRole role : {AdNetworkRole::Primary, AdNetworkRole::Secondary})
        for (const auto& network : networks_)
            if (AdNetwork::Get(role) == network.get()) AdNetwork::Install(role, nullptr);
}

LocalAdNetwork& AdSimulation::Add(std::string name, LocalAdSettings settings) {
    networks_.push_back(std::make_unique<LocalAdNetwork>(scene_, std::move(name), std::move(settings)));
    return *networks_.back();
}

LocalAdNetwork& AdSimulation::Install(AdNetworkRole role, std::string name, LocalAdSettings settings) {
    LocalAdNetwork& network = Add(std::move(name), std::move(settings));
    AdNetwork::Install(role, &network);
    return network;
}

LocalAdNetwork* AdSimulation::Find(const std::string& name) const {
    for (const auto& network : networks_)
        if (network->name() == name) return network.get();
    return nullptr;
}

void AdSimulation::AfterUpdate(float) {
    // By index: a callback may add a network.
    for (std::size_t i = 0; i < networks_.size(); ++i)
        networks_[i]->Pump();
}

void AdSimulation::SceneClosing() {
    for (const auto& network : networks_)
        network->DropPending();
}

}  // namespace engine
