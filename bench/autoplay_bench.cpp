// The whole game played by the autoplay bot, headless and as fast as the machine goes: 30
// levels (or the number given) from a fresh in-memory save, no ads filling. Prints how many
// simulated seconds run per real second, the slowest frame and when it came, and the peak
// resident memory.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Autoplay.h"
#include "engine/assets/Resources.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/UiAnimationBindings.h"
#include "game/GameScene.h"
#include "game/core/GameStore.h"

namespace {

long Peak_Rss_Kilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

// The level count: the first argument (default 30). The assets folder: $ZANDREL_ASSETS, else
// ./assets (scripts/bench runs from the source tree).
int main(int argc, char** argv) {
    const int levels = argc > 1 ? std::atoi(argv[1]) : 30;
    if (levels < 1) {
        std::fprintf(stderr, "usage: autoplay_bench [LEVELS]\n");
        return 2;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* assets = std::getenv("ZANDREL_ASSETS");
    engine::Resources::SetRoot(assets ? assets : "assets");
    engine::Screen::SetSize(540, 960);
    engine::UiAnimationBindings::RegisterPresentationBindings();
    auto store = engine::KeyValueStore::OpenInMemory();
    game::GameStore::Attach(store.get());

    double simulated = 0.0;
    double real = 0.0;
    double slowestMs = 0.0;
    double slowestAt = 0.0;
    std::int64_t frames = 0;
    std::string summary;
    {
        engine::Scene scene;
        auto bot = std::make_shared<app::Autoplay>(app::Autoplay::Mode::Game, levels);
        scene.GetOrAddSystem<engine::InputSystem>(scene).AddSource(bot);
        game::GameScene::Build();
        engine::HeadlessRunner runner(scene);
        const auto begin = std::chrono::steady_clock::now();
        // The bot calls off a level that never ends by itself.
        while (!bot->finished()) {
            const auto before = std::chrono::steady_clock::now();
            runner.Frames(1);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
            if (ms > slowestMs) {
                slowestMs = ms;
                slowestAt = scene.clock().time;
            }
        }
        real = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        simulated = scene.clock().time;
        frames = runner.FramesRun();
        summary = bot->report().Summary_Line(simulated);
        scene.SendApplicationQuit();
    }
    engine::Resources::Unload();
    game::GameStore::Attach(nullptr);

    std::printf("autoplay: %d levels asked for, %lld frames\n", levels, static_cast<long long>(frames));
    std::printf("  %s\n", summary.c_str());
    std::printf("  %.1f simulated s in %.2f real s: %.1f simulated s per real s\n", simulated, real,
                real > 0.0 ? simulated / real : 0.0);
    std::printf("  %.3f ms per frame on average, slowest %.2f ms at %.2f s of game time\n",
                frames > 0 ? real * 1000.0 / static_cast<double>(frames) : 0.0, slowestMs, slowestAt);
    std::printf("  peak resident memory %.1f MB\n", static_cast<double>(Peak_Rss_Kilobytes()) / 1024.0);
    return 0;
}
