#pragma once
// The simulated ad networks and the local purchase store, answering as the flags say; shared
// by the desktop's and the browser's main so both stand up the same services.
#include "CommandLine.h"
#include "engine/core/Scene.h"
#include "engine/platform/KeyValueStore.h"

namespace app {

void InstallLocalAdNetworks(engine::Scene& scene, const Options& options);
// The account the store keeps lives in a file beside the saved game.
void InstallLocalStore(engine::Scene& scene, const Options& options, engine::KeyValueStore& install);

}  // namespace app
