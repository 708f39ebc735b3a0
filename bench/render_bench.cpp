// One frame of a real level at 540 x 960: the game is built as it starts, the autoplay bot taps
// its way into a level from a save on that level number (by default 300, which plays the largest
// mixed level, 25 x 28) and plays it, and every frame of the fight the whole picture - floor,
// walls with their shadows, the hero, enemies with their vision cones, bullets, path line, the
// gameplay overlay - is drawn once more onto the device being measured, timed on its own.
// Prints milliseconds per frame for the software device (the CPU rasterizer behind headless
// frames and the window's fallback), and for SDL's accelerated renderer when a display offers
// it (run under xvfb-run for that).
// Target: the software frame under 4 ms.
//
//   render_bench [LEVEL] [--frames DIR]
//
// --frames writes every 50th software frame as DIR/frame_NNN.png (after its timing), so two
// builds of the rasterizer can be compared pixel by pixel on the same fight.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Autoplay.h"
#include "HeadlessGame.h"
#include "engine/assets/Resources.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "game/GameScene.h"
#include "game/combat/Enemy.h"
#include "game/combat/PlayerController.h"
#include "game/combat/VisionCone.h"
#include "game/core/GameStore.h"
#include "game/level/LevelLoader.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
// Level 300 plays two maps side by side with a seam between: the largest mixed level, 25 x 28,
// with the most enemies.
constexpr int kDefaultLevel = 300;
constexpr int kFrames = 300;
// The loading overlay fades and the fight gets going before the frames are timed.
constexpr float kSettleSeconds = 3.0f;
constexpr int kSavedFrameInterval = 50;

struct FrameTimes {
    double mean = 0.0, median = 0.0, p95 = 0.0;
    int drawCalls = 0;
    int sceneryRedraws = 0;  // frames that redrew the cached scenery layers
};

struct LevelShape {
    int rows = 0, columns = 0, enemies = 0, cones = 0;
};

// Plays into the level, then draws each of kFrames frames once more onto the device, timed.
// `saveTo`, when not empty, is the folder every kSavedFrameInterval-th frame is written to.
bool Measure(int level, engine::RenderDevice& device, FrameTimes& times, LevelShape& shape,
             const std::string& saveTo) {
    auto store = engine::KeyValueStore::OpenInMemory();
    store->SetString("GameData", "{\"currentLevelNumber\":" + std::to_string(level) + "}");
    game::GameStore::Attach(store.get());
    bool ok = false;
    {
        engine::Scene scene;
        auto bot = std::make_shared<app::Autoplay>(app::Autoplay::Mode::Game, 1);
        scene.GetOrAddSystem<engine::InputSystem>(scene).AddSource(bot);
        game::GameScene::Build();
        engine::HeadlessRunner runner(scene);
        auto inLevel = [] {
            const game::LevelLoader* loader = game::LevelLoader::Inst();
            return loader && loader->Is_Level_Ready() && engine::FindObjectOfType<game::PlayerController>();
        };
        if (runner.RunUntil(inLevel, 60 * 60)) {
            runner.Seconds(kSettleSeconds);
            engine::RenderSystem& render = scene.GetOrAddSystem<engine::RenderSystem>();
            const game::LevelLoader* loader = game::LevelLoader::Inst();
            shape = {loader->_levelData.row, loader->_levelData.column,
                     static_cast<int>(engine::FindObjectsOfType<game::Enemy>().size()),
                     static_cast<int>(engine::FindObjectsOfType<game::VisionCone>().size())};
            std::vector<double> ms;
            for (int i = 0; i < kFrames && !bot->finished(); ++i) {
                runner.Frames(1);
                const auto begin = std::chrono::steady_clock::now();
                render.RenderFrame(device);
                device.Present();
                ms.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
                times.sceneryRedraws += render.lastFrame().staticRedrawn;
                if (!saveTo.empty() && i % kSavedFrameInterval == 0) {
                    char name[32];
                    std::snprintf(name, sizeof name, "/frame_%03d.png", i);
                    engine::Screenshot::Write(device, saveTo + name);
                }
            }
            times.drawCalls = render.lastFrame().drawCalls;
            if (!ms.empty()) {
                double total = 0.0;
                for (double t : ms)
                    total += t;
                times.mean = total / static_cast<double>(ms.size());
                std::sort(ms.begin(), ms.end());
                times.median = ms[ms.size() / 2];
                times.p95 = ms[ms.size() * 95 / 100];
                ok = true;
            }
        }
        scene.SendApplicationQuit();
    }
    engine::Resources::Unload();
    game::GameStore::Attach(nullptr);
    return ok;
}

void Report(const char* name, int level, engine::RenderDevice& device, const char* target,
            const std::string& saveTo = {}) {
    FrameTimes times;
    LevelShape shape;
    if (!Measure(level, device, times, shape, saveTo)) {
        std::printf("%s: the level did not start\n", name);
        return;
    }
    std::printf("%s\n", name);
    std::printf("  level %d: %d x %d cells, %d enemies, %d vision cones, %d draw calls in the last frame\n",
                level, shape.columns, shape.rows, shape.enemies, shape.cones, times.drawCalls);
    std::printf("  %.2f ms per frame (median %.2f, p95 %.2f)%s\n", times.mean, times.median, times.p95, target);
    std::printf("  cached scenery redrawn in %d of the frames\n", times.sceneryRedraws);
}

}  // namespace

// The assets folder: $ZANDREL_ASSETS, else ./assets (scripts/bench runs from the source tree).
int main(int argc, char** argv) {
    int level = kDefaultLevel;
    std::string saveTo;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc)
            saveTo = argv[++i];
        else
            level = std::atoi(argv[i]);
    }
    if (level < 1) {
        std::fprintf(stderr, "usage: render_bench [LEVEL] [--frames DIR]\n");
        return 2;
    }
    bench::Set_Up_Headless_Game(kWidth, kHeight);
    std::printf("render_bench: one frame of a real level at %d x %d\n", kWidth, kHeight);
    {
        engine::SoftwareRenderDevice software(kWidth, kHeight);
        Report("software device (offscreen):", level, software, " (target < 4 ms)", saveTo);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::printf("accelerated renderer: no display (%s)\n", SDL_GetError());
        return 0;
    }
    SDL_Window* window = SDL_CreateWindow("render_bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    auto accelerated = window ? engine::SdlRenderDevice::ForWindow(window, engine::SdlRenderDevice::Kind::Accelerated,
                                                                   false)
                              : nullptr;
    if (accelerated && accelerated->accelerated()) {
        Report(("accelerated renderer (" + accelerated->rendererName() + "):").c_str(), level, *accelerated, "");
    } else {
        std::printf("accelerated renderer: none on this display\n");
    }
    accelerated.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
