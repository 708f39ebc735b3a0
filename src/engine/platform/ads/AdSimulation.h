#pragma once
// Owns the scene's local ad networks and hands them their frame: each network's due
// callbacks run right after the components' Update, on the game thread. The networks live
// as long as the scene and are uninstalled from their roles when it closes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/ads/LocalAdNetwork.h"

namespace engine {

class AdSimulation final : public SceneSystem {
  public:
    explicit AdSimulation(Scene& scene);
    ~AdSimulation() override;

    LocalAdNetwork& Add(std::string name, LocalAdSettings settings);
    // Adds a network and installs it as the network of `role`.
    LocalAdNetwork& Install(AdNetworkRole role, std::string name, LocalAdSettings settings);
    // Null when no network of that name was added.
    LocalAdNetwork* Find(const std::string& name) const;

    void AfterUpdate(float dt) override;
    void SceneClosing() override;

  private:
    Scene& scene_;
    std::vector<std::unique_ptr<LocalAdNetwork>> networks_;
};

}  // namespace engine
