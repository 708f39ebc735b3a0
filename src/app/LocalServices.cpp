#include "LocalServices.h"

#include <cstdint>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/platform/ads/AdSimulation.h"
#include "engine/platform/purchases/LocalPurchaseStore.h"

namespace app {

// The desktop's two simulated ad networks, answering as --ads says. The second one is
// slower, so the fallback paths see a network that behaves differently.
void InstallLocalAdNetworks(engine::Scene& scene, const Options& options) {
    auto settingsFor = [&](std::uint32_t seed) {
        engine::LocalAdSettings settings = options.ads == AdsMode::None ? engine::LocalAdSettings::NoFill()
                                           : options.ads == AdsMode::Flaky
                                               ? engine::LocalAdSettings::Flaky()
                                               : engine::LocalAdSettings::AlwaysFill();
        settings.seed = seed;
        return settings;
    };
    auto& ads = scene.GetOrAddSystem<engine::AdSimulation>(scene);
    ads.Install(engine::AdNetworkRole::Primary, "Primary", settingsFor(options.seed));
    engine::LocalAdSettings secondary = settingsFor(options.seed + 1);
    secondary.minLatencySeconds *= 2.0f;
    secondary.maxLatencySeconds *= 2.0f;
    ads.Install(engine::AdNetworkRole::Secondary, "Secondary", secondary);
}

// The desktop's local purchase store, answering as --store says, with the listings a store
// console would hold. The account it keeps lives in a file beside the saved game.
void InstallLocalStore(engine::Scene& scene, const Options& options, engine::KeyValueStore& install) {
    engine::LocalStoreSettings settings =
        options.store == StoreMode::Fail     ? engine::LocalStoreSettings::Declining()
        : options.store == StoreMode::Cancel ? engine::LocalStoreSettings::Cancelling()
        : options.store == StoreMode::Slow   ? engine::LocalStoreSettings::Slow()
                                             : engine::LocalStoreSettings{};
    if (const auto listings = engine::Resources::LoadText("Config/StoreListings"))
        settings.listings = engine::LocalStoreSettings::ParseListings(listings->text);
    const auto account =
        engine::KeyValueStore::ResolveDataDir(options.dataDir) / engine::LocalPurchaseStore::kAccountFileName;
    scene.GetOrAddSystem<engine::LocalPurchaseStore>(scene, install, account, std::move(settings));
}

}  // namespace app
