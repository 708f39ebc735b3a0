// The whole game played by the autoplay bot, headless and as fast as the machine goes, twice:
// the early levels from a fresh in-memory save, then a few levels from a save at level 300,
// where the mixed levels are the largest and the enemies the most. No ads fill. Prints for each
// how many simulated seconds run per real second and the slowest frame, and the peak resident
// memory of the process.
// Targets: at level 300, at least 25 simulated seconds per real second and a peak under 150 MB.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Autoplay.h"
#include "HeadlessGame.h"
#include "engine/assets/Resources.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/KeyValueStore.h"
#include "game/GameScene.h"
#include "game/core/GameStore.h"

namespace {

constexpr int kLateLevel = 300;

long Peak_Rss_Kilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct RunFigures {
    double simulated = 0.0;
    double real = 0.0;
    double slowestMs = 0.0;
    double slowestAt = 0.0;
    std::int64_t frames = 0;
    std::string summary;
};

// The bot plays `levels` levels from a save whose current level is `firstLevel`.
RunFigures Play(int firstLevel, int levels) {
    RunFigures figures;
    auto store = engine::KeyValueStore::OpenInMemory();
    if (firstLevel > 1)
        store->SetString("GameData", "{\"currentLevelNumber\":" + std::to_string(firstLevel) + "}");
    game::GameStore::Attach(store.get());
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
            if (ms > figures.slowestMs) {
                figures.slowestMs = ms;
                figures.slowestAt = scene.clock().time;
            }
        }
        figures.real = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        figures.simulated = scene.clock().time;
        figures.frames = runner.FramesRun();
        figures.summary = bot->report().Summary_Line(figures.simulated);
        scene.SendApplicationQuit();
    }
    engine::Resources::Unload();
    game::GameStore::Attach(nullptr);
    return figures;
}

void Print(const char* what, const RunFigures& f, const char* target) {
    std::printf("%s: %lld frames\n", what, static_cast<long long>(f.frames));
    std::printf("  %s\n", f.summary.c_str());
    std::printf("  %.1f simulated s in %.2f real s: %.1f simulated s per real s%s\n", f.simulated, f.real,
                f.real > 0.0 ? f.simulated / f.real : 0.0, target);
    std::printf("  %.3f ms per frame on average, slowest %.2f ms at %.2f s of game time\n",
                f.frames > 0 ? f.real * 1000.0 / static_cast<double>(f.frames) : 0.0, f.slowestMs,
                f.slowestAt);
    std::printf("  peak resident memory so far %.1f MB%s\n",
                static_cast<double>(Peak_Rss_Kilobytes()) / 1024.0, *target ? " (target < 150 MB)" : "");
}

}  // namespace

// The level counts: the first argument for the early run from level 1 (default 5), the second
// for the run from the level-300 save (default 3). The assets folder: $ZANDREL_ASSETS, else
// ./assets (scripts/bench runs from the source tree).
int main(int argc, char** argv) {
    const int early = argc > 1 ? std::atoi(argv[1]) : 5;
    const int late = argc > 2 ? std::atoi(argv[2]) : 3;
    if (early < 0 || late < 0 || early + late < 1) {
        std::fprintf(stderr, "usage: autoplay_bench [EARLY_LEVELS [LEVELS_FROM_300]]\n");
        return 2;
    }
    bench::Set_Up_Headless_Game(540, 960);

    if (early > 0) {
        const std::string what = "autoplay levels 1-" + std::to_string(early) + " from a fresh save";
        Print(what.c_str(), Play(1, early), "");
    }
    if (late > 0) {
        const std::string what = "autoplay " + std::to_string(late) + " level(s) from a save at level " +
                                 std::to_string(kLateLevel);
        Print(what.c_str(), Play(kLateLevel, late), " (target >= 25)");
    }
    return 0;
}
